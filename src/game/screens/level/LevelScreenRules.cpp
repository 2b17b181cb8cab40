/*
 * Turns plain numbers from a level into what the HUD and the result screen show or pay: time text,
 * colour bands, bar geometry, gold splits and key counts. The functions keep no state between
 * calls, and VideoTimes alone writes through an argument. A zero target or last key value is
 * caught before it can become a divisor.
 */
#include "game/screens/level/LevelScreenRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ct {

std::string LevelTimeText(float seconds) {
    // The cast drops the fraction, so 95.9 gives 95, and the clamp turns a negative time into
    // 0:00.
    int s = std::max(0, static_cast<int>(seconds));
    int m = s / 60;
    int rest = s % 60;
    return std::to_string(m) + ":" + std::to_string(rest / 10) + std::to_string(rest % 10);
}

TimeBand TimeBandFor(float time, float full) {
    if (time < 0) return TimeBand::None;
    // Tested from the highest share down, so the first match wins: 40 of 100 misses the half and
    // lands on Orange.
    if (time >= 0.5f * full) return TimeBand::Green;
    if (time >= 0.3f * full) return TimeBand::Orange;
    if (time >= 0.1f * full) return TimeBand::DullRed;
    return TimeBand::Red;
}

const char* TimeBandColor(TimeBand band) {
    switch (band) {
        case TimeBand::Green:
            return "#6DD74F";
        case TimeBand::Orange:
            return "#D97D19";
        case TimeBand::DullRed:
            return "#BC2935";
        case TimeBand::Red:
            return "#FE1600";
        case TimeBand::None:
            break;
    }
    return "";
}

bool TimePulses(float t) {
    return (t > 30 && t <= 31) || (t > 15 && t <= 16) || (t > 0 && t <= 11);
}

float GoldBarWidth(float current, float lastKey, float w) {
    if (lastKey <= 0) return 0;
    return std::clamp(current / lastKey * w, 0.0f, w);
}

float GuestBarWidth(int current, int target, float w) {
    if (target <= 0) return 0;
    return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f) * w;
}

float MarkX(float value, float lastKey, float w) {
    if (lastKey <= 0) return -w / 2;
    return -w / 2 + w * value / lastKey;
}

// Works greedily from left to right: with gap 5, xs {10, 12, 30} give rows 0, 1, 0, since 12 is
// too near 10 while 30 is clear of it.
std::vector<int> MarkRows(const std::vector<float>& xs, float gap) {
    std::vector<size_t> order(xs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return xs[a] < xs[b]; });
    constexpr int kRows = 3;
    std::vector<int> rows(xs.size(), 0);
    std::optional<float> last[kRows];
    for (size_t i : order) {
        int row = 0;
        while (row + 1 < kRows && last[row] && xs[i] - *last[row] < gap) ++row;
        rows[i] = row;
        last[row] = xs[i];
    }
    return rows;
}

int VideoTimes(int playerGold, int& winCounter) {
    if (playerGold == 1 && winCounter >= 3) {
        winCounter = 0;
        return 3;
    }
    return 2;
}

GoldSplit SplitLevelGold(int gold) {
    GoldSplit s;
    // Tips take the remainder, so both parts add up to the whole: 100 gives 55 and 45.
    s.sales = static_cast<int>(gold / 1.8);
    s.tips = gold - s.sales;
    return s;
}

int NewLevelKeys(int k, int recorded) {
    if (recorded <= 0) return k;
    return std::max(0, k - (recorded - 1));
}

KeyAward KeyAwardFor(int g, int k) {
    KeyAward a;
    if (g == 2) {
        if (k > 1) {
            a.addKeys = 1;
            a.reduceLevelKey = true;
        }
    } else if (g == 0 || g == 1) {
        if (k > 0) a.addKeys = k;
    }
    return a;
}

int NextLevelIndex(int played, int levelIndex, int levelCount) {
    if (played < levelIndex) return levelIndex;
    // The inner max keeps the clamp's range valid when levelCount is 0.
    return std::clamp(levelIndex + 1, 1, std::max(1, levelCount));
}

}  // namespace ct
