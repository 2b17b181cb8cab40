// Infinite energy in the booted game, as the main screen shows it: won at the level that grants
// it, it counts down with the clock, a second a second.
#include "game/economy/BuffController.h"
#include "game/economy/GameConfig.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

using BootedInfiniteEnergy = BootedGameTest;

// "m:ss" as seconds.
int Seconds(const std::string& text) {
    // Text without a colon gives -1, so a blank or differently shaped display fails the
    // comparisons below. "4:05" gives 4 * 60 + 5 = 245, the second atoi reading from just past the
    // colon.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return -1;
    return std::atoi(text.substr(0, colon).c_str()) * 60 + std::atoi(text.c_str() + colon + 1);
}

TEST_F(BootedInfiniteEnergy, TheCountdownKeepsToTheClock) {
    // The level comes from the configuration in force, so the test follows a changed list. The
    // emptiness check must come before front().
    const auto& granting = GameConfig().infiniteStrengthLevelList;
    ASSERT_FALSE(granting.empty());
    const int index = granting.front();
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    WinLevel();
    ASSERT_EQ(Command({{"cmd", "progress"}, {"level", index}})["ok"], true);
    ASSERT_EQ(Command({{"cmd", "level"}, {"index", index}})["ok"], true);
    ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    WinLevel();
    ASSERT_TRUE(Until(10, [this] {
        return CanClick("UIFinish/SuccessPanel/btnVideoContinue") ||
               CanClick("UIFinish/SuccessPanel/btnSuccessContinue");
    }));
    // Either continue button may be the clickable one, so the video button is taken when it can be
    // clicked and the other one otherwise.
    Click(CanClick("UIFinish/SuccessPanel/btnVideoContinue")
              ? "UIFinish/SuccessPanel/btnVideoContinue"
              : "UIFinish/SuccessPanel/btnSuccessContinue");
    ASSERT_TRUE(UntilOpen("UIInfinitePower", 30)) << State()["screens"]["open"].dump();
    ASSERT_TRUE(Until(3, [this] { return CanClick("UIInfinitePower/nextBtn"); }));
    Click("UIInfinitePower/nextBtn");
    ASSERT_TRUE(Until(3, [this] { return !IsOpen("UIInfinitePower"); }));
    ASSERT_TRUE(BuffController::Existing(w)->UsePowerBuff);

    Advance(1);
    // The configured time is in minutes. The tolerance of 3 covers the seconds that pass between
    // starting the period and reading the text.
    const int full = static_cast<int>(GameConfig().infiniteStrengthTime * 60);
    const int before = Seconds(State()["screens"]["main"]["heartTime"]);
    EXPECT_NEAR(before, full, 3);
    Advance(120);
    // Measured from the earlier reading, not the full time, so any delay at the start cancels out.
    EXPECT_NEAR(Seconds(State()["screens"]["main"]["heartTime"]), before - 120, 1);
}

}  // namespace
}  // namespace ct::testing
