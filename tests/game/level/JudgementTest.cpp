// A level from its record to its verdict: parsing, the clock, guest and gold accounting, keys,
// and success or failure by target.
#include <gtest/gtest.h>

#include "game/level/LevelTestSupport.h"

namespace ct::testing {
namespace {

using Judgement = LevelTest;

// Load only jumps to the level, so these values come straight from the record with the clock not
// yet started. The three guests are the length of level 1's guest list.
TEST_F(Judgement, ParsingCopiesTheRecordAndCountsTheGoldLevelsGuests) {
    Load(1);
    EXPECT_EQ(level->GetTargetType(), 1);
    EXPECT_FLOAT_EQ(level->GetLevelTime(), 60);
    EXPECT_FLOAT_EQ(level->GetDefaultLevelTime(), 60);
    EXPECT_FLOAT_EQ(level->GetTargetGold(), 100);
    EXPECT_EQ(level->GetKeyValue(), (std::vector<int>{60, 100}));
    EXPECT_EQ(level->GetCurrentGuestCount(), 3);
    EXPECT_EQ(level->GoldModelGuestCount(), 3);
    EXPECT_EQ(level->GetBarOpenCount(), 3);
    EXPECT_FLOAT_EQ(level->GetRewardGold(), 50);
    EXPECT_EQ(level->GetSpecialType(), std::vector<int>{-1});

    // Level 2 lists two guests but has the key values 6 and 10, so a count of 10 shows that guest
    // levels take their number from the keys.
    Load(2);
    EXPECT_EQ(level->GetTargetType(), 2);
    EXPECT_EQ(level->GetTargetGuestCount(), 8);
    EXPECT_EQ(level->GetCurrentGuestCount(), 10);  // the second key value, not the line
}

// Uses Load and StartGame rather than Play, because Play clears the recorded calls that this test
// looks for.
TEST_F(Judgement, StartUnlocksTheLevelsStationsAndRunsTheClock) {
    Load(2);
    EXPECT_FALSE(Unlocked(CraftingName::RouBing));
    level->StartGame();
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    EXPECT_EQ(bar.openCount, 2);
    EXPECT_FALSE(Unlocked(CraftingName::RouBing));  // the list holds -1: nothing unlocks
    // A station's init count runs on from set-up and is never reset, so only a lower bound is
    // checked.
    for (auto* s : stations) EXPECT_GE(s->inits, 2);
    EXPECT_TRUE(Called("assistant hidden"));

    Load(5);
    level->StartGame();
    EXPECT_TRUE(Unlocked(CraftingName::Qie_ShengCai));
    EXPECT_TRUE(Called("assistant works"));

    // Level 5 lasts 70 s, so 66 s of play leave 4. The tolerance allows for the clock moving in
    // whole steps.
    world().RunSeconds(66);
    EXPECT_NEAR(level->GetLevelTime(), 4, 0.05);
    EXPECT_NEAR(hudTime, 4, 0.05);
    EXPECT_FALSE(level->isOpenGuid());  // no tutorial in the last 5 s
    // At normal speed these ten seconds would use up the remaining 4 and end the level. With a
    // scale of 0 nothing may be taken off.
    world().clock().SetTimeScale(0);
    world().RunSeconds(10);
    EXPECT_NEAR(level->GetLevelTime(), 4, 0.05);  // paused time stands still
}

TEST_F(Judgement, TheRestaurantViewShowsWhatThePreviousLevelUnlocked) {
    // The saved level is 2, so Init has to apply the unlock list of level 1. No level is started,
    // which is why the state stays None.
    economy->SetLevelIndex(2);
    level->Init();
    EXPECT_EQ(level->GameState(), EGameState::None);
    EXPECT_TRUE(Unlocked(CraftingName::YinLiao_KeLe));  // level 1's list: 1 and 9
    EXPECT_TRUE(Unlocked(CraftingName::MianBao));
    EXPECT_FALSE(Unlocked(CraftingName::RouBing));
    EXPECT_TRUE(Called("bgm 2 bgm_noise"));
}

// Earned gold goes through RefreshGold before time runs out. The counter coins are put straight
// into the fake bar, so only the verdict itself can bring them in.
struct GoldCase {
    const char* name;
    float earned;
    std::vector<float> counterCoins;
    bool success;
};

TEST_F(Judgement, AtTimeOutCoinsStillOnTheCounterCountTowardsTheGoldTarget) {
    // Against the target of 100, the first case reaches 80 + 10 + 20 = 110 and the last only 80 +
    // 10 = 90. The middle one shows that meeting the target exactly is enough.
    const GoldCase cases[] = {
        {"80 earned, 30 on the counter", 80, {10, 20}, true},
        {"exactly the target", 100, {}, true},
        {"80 earned, 10 on the counter", 80, {10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases depend on the jump clearing the level's gold: a total carried over from the
        // earlier cases would turn the last one into a success.
        Play(1);
        level->RefreshGold(c.earned);
        bar.coins = c.counterCoins;
        // One second more than the level's 60, so the clock ends the level and not a departing
        // guest.
        world().RunSeconds(61);
        EXPECT_EQ(level->GameState(), EGameState::Finish);
        EXPECT_EQ(Called("OpenSuccessResult"), c.success);
        EXPECT_EQ(Called("ShowResurgencePanel"), !c.success);
        world().RunSeconds(2);
        EXPECT_EQ(Called("bgm 1 bgm_win"), c.success);
        // Puts the clock back to normal speed, so that no scale left by the verdict reaches the
        // next case's 61 seconds.
        world().clock().SetTimeScale(1);
    }
}

TEST_F(Judgement, AWonLevelCollectsTheCounterAndResets) {
    Play(1);
    level->RefreshGold(90);
    bar.coins = {30};
    world().RunSeconds(61);
    EXPECT_FLOAT_EQ(level->GetLevelGold(), 120);  // collected once, not counted twice
    EXPECT_TRUE(bar.coins.empty());
    EXPECT_TRUE(Called("sound level_win"));
    EXPECT_TRUE(Called("event event_1"));
    EXPECT_TRUE(UserData::inst()->Event1());
    for (auto* s : stations) EXPECT_GE(s->resets, 1);
    // The success panel is looked for only after a further moment of game time, apart from the
    // sound and the event, which are there at the verdict.
    world().RunSeconds(0.3);
    EXPECT_TRUE(Called("ShowSuccessPanel"));
}

// The target counts guests served with a tip (as the HUD and the keys do), not departures.
TEST_F(Judgement, AGuestLevelEndsWithTheLastGuestAndNeedsItsTargetOfTippedGuests) {
    // The first tipped departures carry a tip and the rest do not. timeOut marks the cases with
    // fewer than 10 departures, where guests remain and only the clock can end the level.
    struct Case {
        int departures, tipped;
        bool timeOut;
        bool success;
    } cases[] = {{10, 10, false, true}, {8, 8, true, true},  {10, 8, false, true},
                 {10, 7, false, false}, {8, 0, true, false}, {7, 7, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.departures << " left, " << c.tipped << " tipped");
        Play(2);
        for (int i = 0; i < c.departures; ++i) level->RefreshGuest(i < c.tipped, 1);
        // Eight tipped guests already meet the target of 8, yet the level must still be Playing
        // because two of the ten have not left.
        EXPECT_EQ(level->GameState(), c.timeOut ? EGameState::Playing : EGameState::Finish);
        if (c.timeOut) world().RunSeconds(91);
        EXPECT_EQ(level->GameState(), EGameState::Finish);
        EXPECT_EQ(Called("OpenSuccessResult"), c.success);
        EXPECT_EQ(Called("ShowResurgencePanel"), !c.success);
        EXPECT_EQ(hudGuests, 10 - c.departures);
        world().clock().SetTimeScale(1);
        world().RunSeconds(2);  // let the finish sequence end before the next level
    }
}

TEST_F(Judgement, TippedGuestsEarnKeysAndAreCappedAtTheSecondKeyValue) {
    Play(2);
    // Six tipped guests reach the first key value of 6, which is worth one key. The second needs
    // 10.
    for (int i = 0; i < 6; ++i) level->RefreshGuest(true, 1);
    EXPECT_EQ(level->_guestModelGuestCount, 6);
    level->SaveCurrentLevelKeys(level->_guestModelGuestCount);
    EXPECT_FLOAT_EQ(level->GetLevelKeyCount(), 1);
    level->SaveCurrentLevelKeys(6);
    EXPECT_FLOAT_EQ(level->GetLevelKeyCount(), 1);  // each key once
    // 6 + 7 would be 13, but the count stops at the second key value, 10.
    level->RefreshGuest(true, 7);
    EXPECT_EQ(level->_guestModelGuestCount, 10);
    level->SaveCurrentLevelKeys(10);
    EXPECT_FLOAT_EQ(level->GetLevelKeyCount(), 2);
    level->ReduceCurrentLevelKeys(1);
    EXPECT_FLOAT_EQ(level->GetLevelKeyCount(), 1);
}

TEST_F(Judgement, AGoldLevelEndsWhenItsLastGuestHasLeft) {
    Play(1);
    // Lowers the number on the HUD from 3 to 2 without counting as a departure: three RefreshGuest
    // calls are still needed below to end the level.
    level->GoldTargetGuestRefresh(1);
    EXPECT_EQ(hudGuests, 2);
    level->RefreshGold(100);
    level->RefreshGuest(true, 1);
    level->RefreshGuest(false, 1);
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    level->RefreshGuest(true, 1);
    EXPECT_EQ(level->GameState(), EGameState::Finish);
    EXPECT_TRUE(Called("OpenSuccessResult"));
}

TEST_F(Judgement, LevelGoldNeverGoesBelowZero) {
    Play(1);
    level->RefreshGold(30);
    // 30 - 50 stops at 0 and leaves no debt behind, so the 5 added next gives 5 and not -15.
    level->RefreshGold(-50);
    EXPECT_FLOAT_EQ(level->GetLevelGold(), 0);
    level->RefreshGold(5);
    EXPECT_FLOAT_EQ(level->GetLevelGold(), 5);
}

TEST_F(Judgement, PauseStopsTheLineAndResumeRestartsIt) {
    Play(1);
    level->SetGameTimeState(false);
    // The second pause must change nothing: the guest line gets one PauseQueue, as the exact list
    // below shows.
    level->SetGameTimeState(false);
    EXPECT_EQ(level->GameState(), EGameState::Pause);
    level->SetGameTimeState(true);
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    EXPECT_EQ(guests.calls, (std::vector<std::string>{"PauseQueue", "StartGuestQueue"}));
}

}  // namespace
}  // namespace ct::testing
