// The rules behind the level HUD and the result screen, case by case.
#include <gtest/gtest.h>

#include "game/screens/level/LevelScreenRules.h"
#include "game/screens/level/UIGame.h"

namespace ct {
namespace {

// Bands depend on the share of the level's time that is left, pulses on the seconds themselves. At
// 30.5 s the band is still green but the text pulses; at exactly 30 s it does not. From 11 s down
// it pulses until 0 is reached.
TEST(LevelScreenRules, TimeTextAndColourBands) {
    struct Case {
        float time;
        const char* text;
        TimeBand band;
        bool pulses;
    };
    // A 60 s level.
    const Case cases[] = {
        {60, "1:00", TimeBand::Green, false},     {35, "0:35", TimeBand::Green, false},
        {30, "0:30", TimeBand::Green, false},     {30.5f, "0:30", TimeBand::Green, true},
        {29.9f, "0:29", TimeBand::Orange, false}, {20, "0:20", TimeBand::Orange, false},
        {18, "0:18", TimeBand::Orange, false},    {15.5f, "0:15", TimeBand::DullRed, true},
        {15, "0:15", TimeBand::DullRed, false},   {12, "0:12", TimeBand::DullRed, false},
        {11, "0:11", TimeBand::DullRed, true},    {6, "0:06", TimeBand::DullRed, true},
        {5, "0:05", TimeBand::Red, true},         {0, "0:00", TimeBand::Red, false},
        {-1, "0:00", TimeBand::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // Seconds are cut, not rounded: 29.9 reads 0:29.
        EXPECT_EQ(LevelTimeText(c.time), c.text);
        EXPECT_EQ(TimeBandFor(c.time, 60), c.band);
        EXPECT_EQ(TimePulses(c.time), c.pulses);
    }
    EXPECT_EQ(LevelTimeText(95), "1:35");
    EXPECT_EQ(LevelTimeText(8), "0:08");
    // The colours are C strings, so EXPECT_STREQ compares their characters; EXPECT_EQ would
    // compare the pointers.
    EXPECT_STREQ(TimeBandColor(TimeBand::Green), "#6DD74F");
    EXPECT_STREQ(TimeBandColor(TimeBand::Orange), "#D97D19");
    EXPECT_STREQ(TimeBandColor(TimeBand::DullRed), "#BC2935");
    EXPECT_STREQ(TimeBandColor(TimeBand::Red), "#FE1600");
}

// Widths are value / full value * field width, held between 0 and the field: 450 of 300 stays at
// 600 and -5 gives 0. A full value of 0 gives an empty bar instead of a division by zero.
TEST(LevelScreenRules, ProgressBarsClampAndMarksSitAtTheirValues) {
    // The gold bar is scaled by the last key value, the guest bar by the target count.
    EXPECT_FLOAT_EQ(GoldBarWidth(0, 300, 600), 0);
    EXPECT_FLOAT_EQ(GoldBarWidth(150, 300, 600), 300);
    EXPECT_FLOAT_EQ(GoldBarWidth(450, 300, 600), 600);
    EXPECT_FLOAT_EQ(GoldBarWidth(-5, 300, 600), 0);
    EXPECT_FLOAT_EQ(GoldBarWidth(50, 0, 600), 0) << "no key values: no bar";
    EXPECT_FLOAT_EQ(GuestBarWidth(4, 8, 600), 300);
    EXPECT_FLOAT_EQ(GuestBarWidth(10, 8, 600), 600);
    EXPECT_FLOAT_EQ(GuestBarWidth(3, 0, 600), 0);
    // Marks count from the field's centre, so the same share is moved left by half the width: 150
    // / 300 * 600 - 300 = 0.
    EXPECT_FLOAT_EQ(MarkX(0, 300, 600), -300);
    EXPECT_FLOAT_EQ(MarkX(150, 300, 600), 0);
    EXPECT_FLOAT_EQ(MarkX(300, 300, 600), 300);
}

// Row 0 is on the bar, 1 above and 2 below, given back in the order of the input. In the third
// case 250 is leftmost and stays on the bar; 280 is 30 away and goes above; 300 is too close to
// both and goes below.
TEST(LevelScreenRules, MarksTooCloseTogetherTakeRowsAboveAndBelowTheBar) {
    struct Case {
        std::vector<float> xs;
        std::vector<int> rows;
    } cases[] = {
        {{-100, 0, 300}, {0, 0, 0}},   // far apart: all on the bar
        {{300, 60, 300}, {0, 0, 1}},   // the target at the last key: the key goes above
        {{280, 250, 300}, {1, 0, 2}},  // three close by the end: on, above, below
        {{0, 80}, {0, 0}},             // just a mark's width apart
    };
    // Marks closer than 70 count as too close, so the pair 80 apart can share the bar.
    for (const auto& c : cases) EXPECT_EQ(MarkRows(c.xs, 70), c.rows);
}

TEST(LevelScreenRules, TheTrebleVideoNeedsExactlyOneGoldAndThreeWins) {
    struct Case {
        int gold, counter, times, counterAfter;
    };
    const Case cases[] = {{1, 3, 3, 0}, {1, 5, 3, 0}, {1, 2, 2, 2}, {2, 3, 2, 3}, {0, 4, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gold << " gold, counter " << c.counter);
        // VideoTimes takes the counter by reference and sets it to 0 when it grants the treble, so
        // it works on a copy of the const case. A counter of 5 also qualifies; without the treble
        // it is left alone.
        int counter = c.counter;
        EXPECT_EQ(VideoTimes(c.gold, counter), c.times);
        EXPECT_EQ(counter, c.counterAfter);
    }
}

// Sales are five ninths rounded down, and tips are the remainder, so no gold is lost: 200 gives
// 111 and 89, and 63 splits evenly into 35 and 28.
TEST(LevelScreenRules, GoldSplitsIntoSalesAndTips) {
    EXPECT_EQ(SplitLevelGold(63).sales, 35);
    EXPECT_EQ(SplitLevelGold(63).tips, 28);
    EXPECT_EQ(SplitLevelGold(0).sales + SplitLevelGold(0).tips, 0);
    EXPECT_EQ(SplitLevelGold(200).sales, 111);
    EXPECT_EQ(SplitLevelGold(200).tips, 89);
}

TEST(LevelScreenRules, KeyGainsAndTheKeyAward) {
    // recorded: GetLevelKeyCount (0 none, else keys + 1).
    struct Case {
        // The reduce flag is set in one case, a record of one key improved to two, where the award
        // is the single missing key. A result below the record gives 0, not a negative number.
        int recorded, k, newKeys, award;
        bool reduce;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false}, {0, 1, 1, 1, false}, {0, 2, 2, 2, false},
        {1, 0, 0, 0, false}, {1, 2, 2, 2, false},  // recorded with 0 keys
        {2, 1, 0, 0, false}, {2, 2, 1, 1, true},   // recorded with 1 key
        {3, 2, 0, 0, false}, {3, 1, 0, 0, false},  // recorded with 2 keys
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "g " << c.recorded << " k " << c.k);
        // The two functions take their arguments in opposite order: keys won first here, the
        // recorded count first in KeyAwardFor.
        EXPECT_EQ(NewLevelKeys(c.k, c.recorded), c.newKeys);
        KeyAward a = KeyAwardFor(c.recorded, c.k);
        EXPECT_EQ(a.addKeys, c.award);
        EXPECT_EQ(a.reduceLevelKey, c.reduce);
    }
}

// The arguments are the level played, the highest level reached and the number of levels. Playing
// 3 with 3 reached moves on to 4, and with no levels at all the index stays at 1.
TEST(LevelScreenRules, NextLevelMovesOnOnlyForANewLevelAndClamps) {
    EXPECT_EQ(NextLevelIndex(3, 3, 10), 4);
    EXPECT_EQ(NextLevelIndex(2, 3, 10), 3) << "a replay keeps the index";
    EXPECT_EQ(NextLevelIndex(10, 10, 10), 10) << "the last level stays the last";
    EXPECT_EQ(NextLevelIndex(1, 1, 0), 1);
}

// A lone -1 stands for "no condition", the same as an empty list. The tutorial numbers do not
// simply rise with the condition: 4 maps to 6, below the others, and an unknown condition gives
// -1.
TEST(LevelScreenRules, ExtraConditionsAndTheirTutorials) {
    EXPECT_TRUE(ExtraConditions({-1}).empty());
    EXPECT_TRUE(ExtraConditions({}).empty());
    EXPECT_EQ(ExtraConditions({1, 3}), (std::vector<int>{1, 3}));
    EXPECT_EQ(ConditionGuide(1), 7);
    EXPECT_EQ(ConditionGuide(2), 8);
    EXPECT_EQ(ConditionGuide(3), 9);
    EXPECT_EQ(ConditionGuide(4), 6);
    EXPECT_EQ(ConditionGuide(0), -1);
}

}  // namespace
}  // namespace ct
