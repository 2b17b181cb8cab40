// Losing a level: special failures, the revive offer by configuration, revive, give up and
// abandon.
#include <gtest/gtest.h>

#include "game/level/LevelTestSupport.h"

namespace ct::testing {
namespace {

using Failure = LevelTest;

// The offer freezes the clock through the time scale but leaves the state at Playing, unlike
// running out of time, which moves it to Finish. That difference decides what Resurgence gives
// back: here play resumes with the same time and the same line of guests.
TEST_F(Failure, AListedSpecialFailureOpensTheReviveOfferWhilePlaying) {
    Play(5);
    level->LevelHasSpecialFail(SceneController::kFailThrow);  // not listed in level 5
    EXPECT_TRUE(calls.empty());
    level->LevelHasSpecialFail(SceneController::kFailBurn);
    EXPECT_TRUE(Called("ShowResurgencePanel"));
    EXPECT_EQ(world().clock().timeScale(), 0);
    EXPECT_EQ(level->GameState(), EGameState::Playing);

    // A revive after a special failure only resumes play: no time, no guests.
    world().clock().SetTimeScale(1);
    float time = level->GetLevelTime();
    size_t line = guests.waiting.size();
    level->Resurgence();
    EXPECT_FLOAT_EQ(level->GetLevelTime(), time);
    EXPECT_EQ(guests.waiting.size(), line);

    calls.clear();
    level->LevelHasSpecialFail(SceneController::kFailBurn);
    EXPECT_TRUE(Called("ShowResurgencePanel"));  // a second event offers again
}

// Values 0 and 1 offer a revive, 2 ends the level directly, and other values log an error and let
// play go on at normal speed. The logs are cleared for each case so that the message from value 3
// cannot satisfy the check for -1.
TEST_F(Failure, TheReviveModeComesFromTheConfiguration) {
    struct Case {
        int resurgence;
        bool offer, giveUp, configError;
    } cases[] = {{0, true, false, false},
                 {1, true, false, false},
                 {2, false, true, false},
                 {3, false, false, true},
                 {-1, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resurgence);
        config.resurgence = c.resurgence;
        world().Logs().Clear();
        Play(5);
        level->LevelHasSpecialFail(SceneController::kFailAngry);
        EXPECT_EQ(Called("ShowResurgencePanel"), c.offer);
        EXPECT_EQ(world().clock().timeScale(), c.offer ? 0 : 1);
        EXPECT_EQ(Called("OpenFailResult"), c.giveUp);
        EXPECT_EQ(Called("FailLevel_Show 5"), c.giveUp);
        EXPECT_EQ(level->GameState(), c.giveUp ? EGameState::Finish : EGameState::Playing);
        EXPECT_EQ(world().Logs().Contains("复活页面配置项有误，请检查！"), c.configError);
        world().clock().SetTimeScale(1);
    }
}

// Giving up still banks what lies on the counter: the 15 in bar.coins becomes the level's gold.
// The losing sound comes at once and the music only after a delay, which is why it is checked as
// absent first and present after 2.1 s.
TEST_F(Failure, GivingUpEndsTheLevelAndPlaysTheFailMusicLater) {
    Play(1);
    level->set_triggerSpecialFail(true);
    bar.coins = {15};
    level->ConfirmGiveUpGame();
    EXPECT_EQ(level->GameState(), EGameState::Finish);
    EXPECT_FALSE(level->triggerSpecialFail());
    EXPECT_FLOAT_EQ(level->GetLevelGold(), 15);
    EXPECT_TRUE(Called("sound level_lose"));
    EXPECT_EQ(guests.calls.back(), "ClearQueue");
    for (auto* s : stations) EXPECT_GE(s->resets, 1);
    EXPECT_FALSE(Called("bgm 1 bgm_lose"));
    world().RunSeconds(2.1);
    EXPECT_TRUE(Called("bgm 1 bgm_lose"));

    // While a loading screen is reported as showing, the delayed music has to stay silent, so the
    // same wait of 2.1 s must leave no bgm call.
    LevelHooks::inst().IsLoadingShowing = [] { return true; };
    calls.clear();
    level->ConfirmGiveUpGame();
    world().RunSeconds(2.1);
    EXPECT_FALSE(Called("bgm 1 bgm_lose"));
}

// Here the clock runs out, so the state is Finish and a revive has to give something back. The
// level lasts 70 s, so 71 s end it, and 40 more bring the default time to 110. The single guest
// without a seat returns to the line ahead of three new ones, making four.
TEST_F(Failure, ARevivedTimeOutAddsTimeAndGuests) {
    Play(5);
    guests.waiting.clear();  // every guest was sent in
    guests.fieldGuests = 1;  // one found no seat
    bar.seated = 2;
    // Starting from 0 makes the sum below easy to follow: three guests are added, min(0 + 3, line
    // of 4) is 3, and the two seated ones bring the current count to 5.
    level->_goldModelGuestCount = 0;
    world().RunSeconds(71);
    ASSERT_EQ(level->GameState(), EGameState::Finish);
    ASSERT_TRUE(Called("ShowResurgencePanel"));
    world().clock().SetTimeScale(1);
    float left = level->GetLevelTime();

    level->Resurgence();
    EXPECT_EQ(level->GameState(), EGameState::Playing);
    EXPECT_FLOAT_EQ(level->GetLevelTime(), left + 40);
    EXPECT_FLOAT_EQ(hudTime, left + 40);
    EXPECT_FLOAT_EQ(level->GetDefaultLevelTime(), 110);  // the record itself grew
    ASSERT_EQ(guests.waiting.size(), 4u);                // the returned one and three new
    EXPECT_EQ(guests.waiting[1].id, 1);
    EXPECT_EQ(guests.waiting[3].imageId, 3);
    EXPECT_EQ(level->GoldModelGuestCount(), 3);
    EXPECT_EQ(level->GetCurrentGuestCount(), 5);  // three to come and two seated
    EXPECT_EQ(hudGuests, 3);
    EXPECT_EQ(guests.calls.back(), "StartGuestQueue");
}

// The new guests raise the number still to come, but that number may not exceed the guests really
// standing in line. The line was emptied, so after the revive it holds just the two new ones, and
// 7 + 2 = 9 is cut to 2 before the seated guest is added.
TEST_F(Failure, ARevivedGuestLevelCountsTheNewGuestsUpToTheLine) {
    config.resurgenceGuest = 2;
    Play(2);
    guests.waiting.clear();
    bar.seated = 1;
    for (int i = 0; i < 3; ++i) level->RefreshGuest(false, 1);
    world().RunSeconds(91);
    ASSERT_EQ(level->GameState(), EGameState::Finish);
    world().clock().SetTimeScale(1);
    level->Resurgence();
    EXPECT_EQ(guests.waiting.size(), 2u);
    EXPECT_EQ(level->GetCurrentGuestCount(), 3);  // min(7 + 2, line of 2) + 1 seated
    EXPECT_EQ(hudGuests, 3);
}

// Asking for three guests when the list holds two adds none at all, not two. The revive itself
// still succeeds, with the 40 s added and the state back at Playing.
TEST_F(Failure, AReviveWithAShortGuestListAddsOnlyTime) {
    config.resurgenceGuest = 3;
    Play(2);  // its list holds two guests
    // Cutting the remaining time to one second reaches the time-out without playing the whole
    // level. The clock stops near 0, so after the revive the time is about 40.
    level->_levelTime = 1;
    world().RunSeconds(1.1);
    ASSERT_EQ(level->GameState(), EGameState::Finish);
    world().clock().SetTimeScale(1);
    size_t line = guests.waiting.size();
    int count = level->GetCurrentGuestCount();
    level->Resurgence();
    EXPECT_EQ(guests.waiting.size(), line);
    EXPECT_EQ(level->GetCurrentGuestCount(), count);
    EXPECT_NEAR(level->GetLevelTime(), 40, 0.1);
    EXPECT_EQ(level->GameState(), EGameState::Playing);
}

// Quitting midway must undo the attempt: gold, keys, the saved key mark, both guest lists and the
// seats are all emptied. The heart has to leave the economy's count and the saved user together,
// or the two would disagree.
TEST_F(Failure, AbandoningALevelTakesOneHeartAndClearsIt) {
    Play(1);
    level->RefreshGold(40);
    level->SaveCurrentLevelKeys(60);
    level->SetGameTimeState(false);
    bar.seated = 2;
    level->MidwayQuitGame();
    EXPECT_EQ(level->GameState(), EGameState::Finish);
    EXPECT_EQ(economy->GetHeartNum(), 4);
    EXPECT_EQ(DB::inst()->user->heart(), 4);
    EXPECT_FLOAT_EQ(economy->GetHeartTime(), 1800);
    EXPECT_FLOAT_EQ(level->GetLevelGold(), 0);
    EXPECT_FLOAT_EQ(level->GetLevelKeyCount(), 0);
    EXPECT_FALSE(level->_isSaveKey1);
    EXPECT_TRUE(guests.waiting.empty());
    EXPECT_TRUE(guests.hidden.empty());
    EXPECT_EQ(bar.seated, 0);
    EXPECT_TRUE(Called("ClearHudMarks"));

    // Retry: the level is read again and plays with the heart already gone.
    guests.SaveCurrentLevelGuest();
    // Reading the level again restores its full 60 s and three guests, so nothing of the abandoned
    // attempt carries over into the retry.
    level->ParseLevelData();
    EXPECT_EQ(level->GetCurrentGuestCount(), 3);
    EXPECT_FLOAT_EQ(level->GetLevelTime(), 60);
}

// A jump drops the 70 gold and replaces the guests and the listed special failures with those of
// level 5. Unlike abandoning a level, it leaves all five hearts.
TEST_F(Failure, JumpingToALevelClearsTheOldOneAndReadsTheNew) {
    Play(1);
    level->RefreshGold(70);
    level->JumpLevel(5);
    EXPECT_EQ(level->CurrentLevelIndex(), 5);
    EXPECT_FLOAT_EQ(level->GetLevelGold(), 0);
    EXPECT_EQ(guests.waiting.size(), 4u);
    EXPECT_EQ(level->GetSpecialType(), (std::vector<int>{1, 3}));
    EXPECT_EQ(economy->GetHeartNum(), 5);  // switching is free
}

// The level for guide 3 is searched for in the guide table instead of being written down, so the
// test follows a change of that table up to level 59. The two guides act differently at the start:
// guide 3 opens and pauses the level, while that of level 1 turns input off and leaves the state
// at Playing.
TEST_F(Failure, LevelTutorialsPrepareOnlyWhenNotYetFinished) {
    int tray = 1;  // the first restaurant's place tutorial opens as its level starts, and pauses
    while (tray < 60 && LevelGuide(0, tray) != 3) ++tray;
    Load(tray);
    level->StartGame();
    EXPECT_TRUE(Called("OpenNovice 3"));
    EXPECT_EQ(level->GameState(), EGameState::Pause);

    Load(1);
    level->StartGame();
    EXPECT_TRUE(Called("input off"));  // the tutorial waits for the first order
    EXPECT_EQ(level->GameState(), EGameState::Playing);

    // With guides 1 and 3 recorded as finished, the same two levels start straight into play.
    UserData::inst()->set_NoviceGuide({1, 3});
    Load(1);
    level->StartGame();
    Load(tray);
    level->StartGame();
    EXPECT_FALSE(Called("input off"));
    EXPECT_FALSE(Called("OpenNovice 3"));
    EXPECT_EQ(level->GameState(), EGameState::Playing);
}

}  // namespace
}  // namespace ct::testing
