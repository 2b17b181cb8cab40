// The plain rules behind the level HUD and the result screen: time text and colour band,
// progress widths and mark positions, the video multiplier, key gains and the key award.
#pragma once

#include <string>
#include <vector>

namespace ct {

// "m:ss" of whole seconds left (95 -> "1:35", 8 -> "0:08").
std::string LevelTimeText(float seconds);

enum class TimeBand { None, Green, Orange, DullRed, Red };
// The band of the time bar for time left of the full time; None for a negative time.
TimeBand TimeBandFor(float time, float fullTime);
const char* TimeBandColor(TimeBand band);  // "#6DD74F", ... ; "" for None
// The time text pulses in (30, 31], (15, 16] and (0, 11].
bool TimePulses(float time);

// Gold bar width: current / last key value of the field width, clamped to 0..w.
float GoldBarWidth(float current, float lastKey, float fieldWidth);
// Guest bar width: clamp(current / target, 0, 1) of the field width.
float GuestBarWidth(int current, int target, float fieldWidth);
// x of a mark on a bar field centred at 0: -w/2 + w * value / lastKey.
float MarkX(float value, float lastKey, float fieldWidth);
// The row of each mark on a bar, so marks closer than gap (a mark's width) never draw over each
// other while each keeps the x of its value: 0 on the bar, 1 above it, 2 below it. Marks are
// taken in order of x (equal x in the order given), each in the first row where it fits.
std::vector<int> MarkRows(const std::vector<float>& xs, float gap);

// The video multiplier after a win; resets winCounter to 0 when it gives 3.
int VideoTimes(int playerGold, int& winCounter);

// Food sales and tips of a level's whole gold.
struct GoldSplit {
    int sales = 0, tips = 0;
};
GoldSplit SplitLevelGold(int gold);

// Keys this win adds to the player's level keys: k when the level has no record
// (recorded == 0), else max(0, k - (recorded - 1)).
int NewLevelKeys(int k, int recorded);

// What the key award does for a level's record g (GetLevelKeyCount) and keys earned k.
struct KeyAward {
    int addKeys = 0;              // level keys to add
    bool reduceLevelKey = false;  // lower the level's own count by 1 (the replay case)
};
KeyAward KeyAwardFor(int recorded, int k);

// The level index after a win of `played` while `levelIndex` is the highest unlocked one;
// moved on only for a new level, clamped to 1..levelCount.
int NextLevelIndex(int played, int levelIndex, int levelCount);

}  // namespace ct
