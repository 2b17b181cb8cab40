/*
 * Checks the pure guest rules with tables of worked cases: patience after a delivery, payment,
 * mood bands and the heart row. The functions are called with plain numbers, so no world or
 * fixture is needed. Each failure message prints the input that caused it.
 */
#include <gtest/gtest.h>

#include "game/characters/GuestRules.h"

namespace ct {
namespace {

// The bonus is 30% of the wait time, not of what is left: 10 of 40 gains 12 and gives 22, while 35
// would reach 47 and stops at 40.
TEST(GuestRules, ThePatienceBonusOfAPartialDeliveryIsCappedAtTheWaitTime) {
    struct Case {
        float left, wait, after;
    } cases[] = {{10, 40, 22}, {35, 40, 40}, {28, 40, 40}, {0.5f, 10, 3.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PatienceAfterServe(c.left, c.wait), c.after) << c.left << " of " << c.wait;
}

// The tip is 80% rounded down: 11 gives 8.8, so 8 is added and 19 paid.
TEST(GuestRules, PaymentAddsTheWholeTipOnlyWithTheTip) {
    struct Case {
        int money;
        bool tip;
        int paid;
    } cases[] = {{35, true, 63}, {20, false, 20}, {0, true, 0},
                 {0, false, 0},  {11, true, 19},  {25, true, 45}};
    for (const Case& c : cases) EXPECT_EQ(PaymentOf(c.money, c.tip), c.paid) << c.money;
}

// Both limits belong to the happier band: with a patience of 50, exactly 25 is still Idle and
// exactly 10 still Unhappy.
TEST(GuestRules, MoodBandsAtHalfAndAFifthOfThePatience) {
    struct Case {
        float left;
        MoodBand band;
    } cases[] = {{50, MoodBand::Idle},    {25, MoodBand::Idle},    {24.9f, MoodBand::Unhappy},
                 {10, MoodBand::Unhappy}, {9.9f, MoodBand::Angry}, {0, MoodBand::Angry}};
    for (const Case& c : cases) EXPECT_EQ(BandOf(c.left, 50), c.band) << c.left;
}

// Each of the five hearts stands for 10 of the 50. At 35 the first is gone and the second half
// full; at 20 two full hearts remain and none is draining.
TEST(GuestRules, TheHeartRowLosesAHeartPerFifthAndFillsTheDrainingOne) {
    struct Case {
        float left;
        std::vector<bool> red;
        std::vector<float> fill;
    } cases[] = {
        {50, {true, true, true, true, true}, {1, 1, 1, 1, 1}},
        {35, {false, true, true, true, true}, {1, 0.5f, 1, 1, 1}},
        {20, {false, false, false, true, true}, {1, 1, 1, 1, 1}},
        {1, {false, false, false, false, true}, {1, 1, 1, 1, 0.1f}},
        {0, {false, false, false, false, false}, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto row = HeartRow(50, c.left, 5);
        ASSERT_EQ(row.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(row[i].red, c.red[i]) << c.left << " heart " << i;
            // The fill of a lost heart has no meaning here, so it is compared for red ones alone.
            if (row[i].red) {
                EXPECT_NEAR(row[i].fill, c.fill[i], 1e-4) << c.left << " heart " << i;
            }
        }
    }
}

}  // namespace
}  // namespace ct
