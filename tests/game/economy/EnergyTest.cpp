// Hearts: spending, regeneration while playing, recovery after the game was closed, the daily
// refill and infinite energy.
#include <gtest/gtest.h>

#include "game/boot/CoreServices.h"
#include "game/boot/GameManager.h"
#include "game/economy/EconomyTestSupport.h"

namespace ct::testing {
namespace {

using eng::DateTime;

using Energy = EconomyTest;

TEST_F(Energy, ALostLevelStartsTheTimerAndPlayRefillsTheHeart) {
    auto& e = Boot(DateTime::FromParts(2026, 3, 10, 9, 0, 0));
    e.RefreshLoginData();
    // Dropping below five hearts starts a timer of 1800 seconds, one heart's worth, and both
    // values go into the record at once.
    e.PhysicalPowerReduce(1);
    EXPECT_EQ(e.GetHeartNum(), 4);
    EXPECT_FLOAT_EQ(e.GetHeartTime(), 1800);
    EXPECT_EQ(user().heart(), 4);
    EXPECT_FLOAT_EQ(user().heartTime(), 1800);
    EXPECT_EQ(consumed, std::vector<int>{1});

    world().RunSeconds(1700);
    EXPECT_EQ(e.GetHeartNum(), 4);
    // A float timer stepped 60 times a second drifts by a second or two over half an hour.
    EXPECT_NEAR(e.GetHeartTime(), 100, 3);
    // 1700 + 103 = 1803 seconds, three past the full timer, so that the drift cannot leave the
    // heart just short of arriving.
    world().RunSeconds(103);
    EXPECT_EQ(e.GetHeartNum(), 5);
    EXPECT_EQ(user().heart(), 5);
    EXPECT_FLOAT_EQ(user().heartTime(), 0);  // the display saves a full count with no timer
    EXPECT_EQ(hearts.back().heart, 5);
    EXPECT_TRUE(world().Logs().Contains("============体力自然恢复值：  1"));
    // Full: the saved last-frame time follows the device clock, nothing else moves.
    world().RunSeconds(10);
    EXPECT_EQ(e.GetHeartNum(), 5);
    EXPECT_EQ(user().offLineTime(), tbl_db::GameDate());
}

TEST_F(Energy, NothingTicksBeforeStartUpHasFinished) {
    auto& e = Boot(DateTime::FromParts(2026, 3, 10, 9, 0, 0), [](tbl_user& u) {
        u.set_heart(2);
        u.set_heartTime(10);
    });
    // The state set by Boot is taken back to None. The 20 seconds would otherwise use up the 10
    // second timer and add a heart.
    level->SetGameState(EGameState::None, "test");
    world().RunSeconds(20);
    EXPECT_EQ(e.GetHeartNum(), 2);
    EXPECT_FLOAT_EQ(e.GetHeartTime(), 10);
}

TEST_F(Energy, HeartsStayBetweenZeroAndFive) {
    auto& e = Boot(DateTime::FromParts(2026, 3, 10, 9, 0, 0), [](tbl_user& u) {
        u.set_heart(0);
        u.set_heartTime(900);
    });
    // Spending at zero leaves zero, and it must not restart the timer at 1800, or the player would
    // lose the 900 seconds already waited.
    e.PhysicalPowerReduce(1);
    EXPECT_EQ(e.GetHeartNum(), 0);
    EXPECT_FLOAT_EQ(user().heartTime(), 900);  // the running timer is kept
    // Each call gives one heart whatever its argument, so four calls with 7 go from 0 to 4, not
    // straight to the cap. The timer is back at its full length afterwards.
    for (int i = 0; i < 4; ++i) e.PhysicalPowerAdd(7);
    EXPECT_EQ(e.GetHeartNum(), 4);
    EXPECT_FLOAT_EQ(e.GetHeartTime(), 1800);
    // The first call reaches five and the second finds the hearts full, so it changes nothing. A
    // full count is saved with a timer of 0.
    e.PhysicalPowerAdd(1);
    e.PhysicalPowerAdd(1);
    EXPECT_EQ(e.GetHeartNum(), 5);
    EXPECT_FLOAT_EQ(user().heartTime(), 0);
    EXPECT_TRUE(recovered.empty());  // the caller reports a bought heart
}

// One login after time away. The two timers are separate because they can differ: when recovery
// fills the hearts, the manager still holds 1800 while the record gets 0.
struct LoginCase {
    const char* name;
    int heart;
    float heartTime;
    DateTime offline;
    DateTime login;
    int wantHeart;
    float wantTimer;       // in memory
    float wantSavedTimer;  // in the record
};

TEST_F(Energy, LoginRecoversHeartsForTheTimeAwayAndRefillsOnANewDayFromTwoOClock) {
    // The time away first pays off the running timer, then gives a heart per whole 1800 seconds.
    // In the second row 4000 seconds less 600 leave 3400, which is one more heart: 1 + 1 + 1 = 3.
    // The remaining 1600 are dropped and the timer restarts at 1800. Before two on the next day
    // the same sum applies: 7200 seconds give 1 + 3 hearts. From two o'clock the refill gives five
    // and clears both timers. The month and year rows catch a comparison of day numbers alone.
    const LoginCase cases[] = {
        {"shorter than the timer", 3, 1000, DateTime::FromParts(2026, 3, 10, 9, 0, 0),
         DateTime::FromParts(2026, 3, 10, 9, 15, 0), 3, 1000, 1000},
        {"first heart then one more", 1, 600, DateTime::FromParts(2026, 3, 10, 9, 0, 0),
         DateTime::FromParts(2026, 3, 10, 10, 6, 40), 3, 1800, 1800},
        {"capped at five", 2, 100, DateTime::FromParts(2026, 3, 10, 9, 0, 0),
         DateTime::FromParts(2026, 3, 10, 20, 0, 0), 5, 1800, 0},
        {"four hearts, away longer than the timer", 4, 600,
         DateTime::FromParts(2026, 3, 10, 9, 0, 0), DateTime::FromParts(2026, 3, 10, 9, 15, 0), 5,
         1800, 0},
        {"next day before two", 0, 1800, DateTime::FromParts(2026, 3, 10, 23, 50, 0),
         DateTime::FromParts(2026, 3, 11, 1, 50, 0), 4, 1800, 1800},
        {"next day at two", 0, 1800, DateTime::FromParts(2026, 3, 10, 23, 50, 0),
         DateTime::FromParts(2026, 3, 11, 2, 0, 0), 5, 0, 0},
        {"same day after two", 2, 1000, DateTime::FromParts(2026, 3, 11, 3, 0, 0),
         DateTime::FromParts(2026, 3, 11, 3, 10, 0), 2, 1000, 1000},
        {"month change", 0, 1800, DateTime::FromParts(2026, 1, 31, 23, 50, 0),
         DateTime::FromParts(2026, 2, 1, 2, 10, 0), 5, 0, 0},
        {"year change", 1, 1800, DateTime::FromParts(2026, 12, 31, 23, 0, 0),
         DateTime::FromParts(2027, 1, 1, 2, 0, 0), 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Boot runs once per case in the same test, so the old entries must go for hearts.back()
        // to belong to this login.
        hearts.clear();
        // The time last seen has to be in the record before the economy starts, since login
        // measures the absence from it.
        auto& e = Boot(c.login, [&c](tbl_user& u) {
            u.set_heart(c.heart);
            u.set_heartTime(c.heartTime);
            u.set_offLineTime(c.offline);
        });
        e.RefreshLoginData();
        EXPECT_EQ(e.GetHeartNum(), c.wantHeart);
        EXPECT_EQ(user().heart(), c.wantHeart);
        EXPECT_FLOAT_EQ(e.GetHeartTime(), c.wantTimer);
        EXPECT_FLOAT_EQ(user().heartTime(), c.wantSavedTimer);
        ASSERT_FALSE(hearts.empty());
        EXPECT_EQ(hearts.back().heart, c.wantHeart);
        EXPECT_FALSE(hearts.back().infinite);
    }
}

TEST_F(Energy, TheDailyRefillReportsWhatItAddedAndLoginRunsOncePerProcess) {
    auto& e = Boot(DateTime::FromParts(2026, 3, 11, 8, 0, 0), [](tbl_user& u) {
        u.set_heart(2);
        u.set_heartTime(300);
        u.set_offLineTime(DateTime::FromParts(2026, 3, 10, 22, 0, 0));
    });
    e.RefreshLoginData();
    // The hook gets the hearts added, 5 - 2 = 3, not the new total.
    EXPECT_EQ(recovered, std::vector<int>{3});
    e.PhysicalPowerReduce(1);
    // The second call must do nothing: another refill would bring the 4 hearts back to 5 and
    // report again.
    e.RefreshLoginData();
    EXPECT_EQ(e.GetHeartNum(), 4);
    EXPECT_EQ(recovered, std::vector<int>{3});
}

TEST_F(Energy, AStartedInfinitePeriodKeepsHeartsFullAndEndsWithFive) {
    auto& e = Boot(DateTime::FromParts(2026, 3, 10, 9, 0, 0), [](tbl_user& u) {
        u.set_heart(2);
        u.set_heartTime(1000);
    });
    e.RefreshLoginData();
    buff().PowerBuff = true;  // granted by a won level
    // The screen opens for a period that is granted but not yet running. Once the countdown has
    // started, the same call leaves the counter at 1.
    e.OpenInfinitePower();
    EXPECT_EQ(infiniteScreens, 1);
    e.StartInfinitePowerCountDown();
    EXPECT_TRUE(buff().UsePowerBuff);
    // The end is saved as a date, 30 minutes after the start, so the period can be judged again
    // after a restart.
    EXPECT_EQ(user().infinitePowerTime(), DateTime::FromParts(2026, 3, 10, 9, 30, 0));
    e.OpenInfinitePower();
    EXPECT_EQ(infiniteScreens, 1);  // already running

    world().RunSeconds(60);
    EXPECT_EQ(e.GetHeartNum(), 5);
    EXPECT_EQ(user().heart(), 5);
    EXPECT_FLOAT_EQ(e.GetHeartTime(), 0);
    EXPECT_TRUE(hearts.back().infinite);
    // 1800 - 60 = 1740. While the period runs, the display receives its remaining time and not the
    // heart timer, which stays at 0.
    EXPECT_NEAR(hearts.back().time, 1740, 0.5);

    e.PhysicalPowerReduce(1);  // a lost level: the next frame fills up again
    world().RunFrames(1);
    EXPECT_EQ(user().heart(), 5);

    // With the 60 seconds already run this makes 1801, just past the end. Both flags must then
    // drop, and the hearts stay full without a timer.
    world().RunSeconds(1741);
    EXPECT_FALSE(buff().PowerBuff);
    EXPECT_FALSE(buff().UsePowerBuff);
    EXPECT_EQ(e.GetHeartNum(), 5);
    EXPECT_EQ(user().heart(), 5);
    EXPECT_FALSE(hearts.back().infinite);
}

TEST_F(Energy, ThePeriodLastsAsLongAsTheConfigurationInForceSays) {
    auto& e = Boot(DateTime::FromParts(2026, 3, 10, 9, 0, 0));
    configJson accepted;
    // In minutes: 12.5 * 60 = 750 seconds, so the period ends at 9:12:30. The fraction must
    // survive the conversion.
    accepted.infiniteStrengthTime = 12.5f;
    // Where start-up keeps the copy it accepted, wired as start-up wires it.
    GameManager* gm = GameManager::Instance(world());
    WireCoreServices(*gm);
    // Assigned after the wiring and still obeyed, so the length has to be read when the period
    // starts, not copied earlier.
    gm->config = accepted;
    e.StartInfinitePowerCountDown();
    EXPECT_EQ(user().infinitePowerTime(), DateTime::FromParts(2026, 3, 10, 9, 12, 30));
    EXPECT_FLOAT_EQ(hearts.back().time, 750);
}

TEST_F(Energy, AGrantedButUnstartedPeriodAddsAHeartPerFrameUntilFull) {
    auto& e = Boot(DateTime::FromParts(2026, 3, 10, 9, 0, 0), [](tbl_user& u) {
        u.set_heart(2);
        u.set_heartTime(1000);
    });
    buff().PowerBuff = true;
    // The first frame only clears the 1000 second timer. The next three add a heart each, 2 to 5,
    // and further frames stop at the cap.
    world().RunFrames(1);
    EXPECT_EQ(e.GetHeartNum(), 2);  // the timer is cleared first
    world().RunFrames(3);
    EXPECT_EQ(e.GetHeartNum(), 5);
    world().RunFrames(3);
    EXPECT_EQ(e.GetHeartNum(), 5);
    // Filling the hearts does not use up the grant; it waits for the countdown to be started.
    EXPECT_TRUE(buff().PowerBuff);
    EXPECT_FALSE(buff().UsePowerBuff);
}

TEST_F(Energy, ARunningPeriodSurvivesARestartButAGrantDoesNot) {
    // The saved end is 20 minutes ahead at this start, so login restores both flags from the date
    // alone.
    Boot(DateTime::FromParts(2026, 3, 10, 9, 0, 0),
         [](tbl_user& u) { u.set_infinitePowerTime(DateTime::FromParts(2026, 3, 10, 9, 20, 0)); });
    economy->RefreshLoginData();
    EXPECT_TRUE(buff().PowerBuff);
    EXPECT_TRUE(buff().UsePowerBuff);

    // The same end date, now five minutes past: login leaves neither the grant nor the running
    // period.
    Boot(DateTime::FromParts(2026, 3, 10, 9, 25, 0),
         [](tbl_user& u) { u.set_infinitePowerTime(DateTime::FromParts(2026, 3, 10, 9, 20, 0)); });
    economy->RefreshLoginData();
    EXPECT_FALSE(buff().PowerBuff);
    EXPECT_FALSE(buff().UsePowerBuff);
}

}  // namespace
}  // namespace ct::testing
