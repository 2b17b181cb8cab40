// What a level leaves behind in the booted game when it ends: the foods of the kitchen are
// gone with it, whichever way the player leaves, and the level's own sweep of every food has
// run (the stations and hands clear theirs; the sweep takes whatever no one holds).
#include "game/foods/FoodsBase.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

class BootedLevelReset : public BootedGameTest {
  protected:
    int FoodsInScene() {
        return static_cast<int>(w.root()->GetComponentsInChildren<FoodsBase>(true).size());
    }
    // Level 2 entered the way the level command does, two raw patties taken into the hands.
    void PattiesInHand() {
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        WinLevel();
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 2}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "level"}, {"index", 2}})["ok"], true);
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
        Command({{"cmd", "tap"}, {"object", "RouBing"}});
        Command({{"cmd", "tap"}, {"object", "RouBing"}});
        ASSERT_TRUE(Until(8, [this] { return State()["kitchen"]["hands"]["count"] == 2; }));
        ASSERT_GE(FoodsInScene(), 2);
    }
};

TEST_F(BootedLevelReset, QuittingALevelTakesItsFoodsAway) {
    PattiesInHand();
    Click("UIGame/TopBar/btnPause");
    Click("UIGame/PausePanel/Panel/btnQuit");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    ASSERT_TRUE(UntilOpen("UIMain", 6));
    EXPECT_EQ(FoodsInScene(), 0);
    EXPECT_EQ(State()["kitchen"]["hands"]["count"], 0);
    EXPECT_FALSE(w.Logs().Contains("unbound slot called: LevelHooks.ClearFoodsAll"));
}

TEST_F(BootedLevelReset, AWonLevelTakesItsFoodsAway) {
    PattiesInHand();
    WinLevel();
    ASSERT_TRUE(Until(3, [this] { return State()["finish"]["panels"]["SuccessPanel"] == true; }));
    EXPECT_EQ(FoodsInScene(), 0);
    EXPECT_FALSE(w.Logs().Contains("unbound slot called: LevelHooks.ClearFoodsAll"));
}

}  // namespace
}  // namespace ct::testing
