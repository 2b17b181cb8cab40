// The control interface's level and progress commands sent at awkward moments to the booted
// game: while time stands still under a HUD overlay, while a main-screen guide runs, or with a
// level that does not exist. The game answers, and the level it was asked for runs.
#include <gtest/gtest.h>

#include <climits>

#include "game/screens/BootedGameTestSupport.h"
#include "game/screens/UIController.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class ControlCommands : public BootedGameTest {
  protected:
    int LastLevel() {
        const auto* levels = DataManager::Instance().levelDic(user()->Restaurant());
        return levels && !levels->empty() ? levels->rbegin()->first : 0;
    }
    bool Panel(const char* name) { return State()["hud"]["panels"].value(name, false); }
    // Sends `level` and steps until that level plays; twice, since a stalled start used to
    // stall every later one as well.
    void LevelPlays(int index) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            json r = Command({{"cmd", "level"}, {"index", index}});
            ASSERT_EQ(r["ok"], true) << r.dump();
            ASSERT_TRUE(Until(10, [&] {
                return level()->GameState() == EGameState::Playing &&
                       level()->CurrentLevelIndex() == index;
            })) << State()["screens"]["open"];
            EXPECT_EQ(w.clock().timeScale(), 1.0f);
            Advance(3);
            EXPECT_FALSE(IsOpen("UILevelUp")) << "nothing opens over the level";
            EXPECT_GT(level()->_levelTime, 0);
        }
    }
};

TEST_F(ControlCommands, ProgressRefusesLevelsPastTheRestaurantsLastPlusOne) {
    const int last = LastLevel();
    ASSERT_GT(last, 1);
    for (int bad : {last + 2, 1000000000, INT_MAX}) {
        json r = Command({{"cmd", "progress"}, {"level", bad}});
        EXPECT_EQ(r["ok"], false) << bad;
        EXPECT_FALSE(r["error"].get<std::string>().empty());
    }
    EXPECT_EQ(user()->restaurantPro().at(0), 0) << "nothing written by a refused command";
    EXPECT_LE(user()->levelKeyCount()[0].size(), 1u);
    json r = Command({{"cmd", "progress"}, {"level", last + 1}});
    EXPECT_EQ(r["ok"], true) << r.dump();
    EXPECT_EQ(user()->restaurantPro().at(0), last);
    for (const auto& [l, keys] : user()->levelKeyCount()[0]) EXPECT_LE(l, last) << keys;
}

// (The last level: the first ones hide the pause button while their guides are due.)
TEST_F(ControlCommands, LevelStartsWhileThePauseMenuHoldsTimeStill) {
    LevelPlays(LastLevel());
    ASSERT_TRUE(Until(20, [this] { return CanClick("UIGame/TopBar/btnPause"); }));
    Click("UIGame/TopBar/btnPause");
    ASSERT_TRUE(Panel("PausePanel"));
    ASSERT_EQ(w.clock().timeScale(), 0.0f);
    LevelPlays(LastLevel());
    EXPECT_FALSE(Panel("PausePanel"));
}

TEST_F(ControlCommands, LevelStartsWhileTheReviveOfferHoldsTimeStill) {
    LevelPlays(LastLevel());
    // Time runs out with the target not reached: the revive offer.
    ASSERT_TRUE(Until(level()->_levelTime + 10, [this] { return Panel("RevivePanel"); }));
    ASSERT_EQ(w.clock().timeScale(), 0.0f);
    LevelPlays(LastLevel());
    EXPECT_FALSE(Panel("RevivePanel"));
}

// The drink-upgrade guide leads from the main screen into the upgrade screen: a level started
// meanwhile ends it, and the guide opens nothing over the level.
TEST_F(ControlCommands, LevelEndsARunningMainScreenGuide) {
    ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 4}})["ok"], true);
    ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
    Advance(6);
    ASSERT_TRUE(IsOpen("UIMain"));
    std::vector<int> done;
    for (int n : AllGuidesDone())
        if (n != 2) done.push_back(n);
    economy()->SetLevelIndex(2);
    UserData::inst()->set_NoviceGuide(done);
    UIController::Existing(w)->ShowScreen("UIMain", {2});
    auto* guides = NoviceGuideController::Existing(w);
    ASSERT_TRUE(Until(3, [&] { return guides->IsRunning(); }));
    // Its first step taken: the upgrade screen slides in under the guide's hand.
    ASSERT_TRUE(Until(3, [this] { return !State()["guide"]["tap"].is_null(); }));
    Advance(1);
    Click(State()["guide"]["tap"]);
    LevelPlays(LastLevel());
    EXPECT_FALSE(guides->IsRunning());
}

}  // namespace
}  // namespace ct::testing
