#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelHooks.h"
#include "game/screens/ScreenTestSupport.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/screens/common/UILoading.h"

namespace ct::testing {
namespace {

class Loading : public ::testing::Test {
  protected:
    Loading() {
        loading = sw.ui->_uiLoading.get();
        ScreenHooks::inst().MoveInitialPos = [this] { sw.calls.push_back("MoveInitialPos"); };
        ScreenHooks::inst().StopAllEffects = [this] { sw.calls.push_back("StopAllEffects"); };
        ScreenHooks::inst().AgeCheck = [this] { sw.calls.push_back("AgeCheck"); };
        LevelHooks::inst().StopBgm = [this](int ch) {
            sw.calls.push_back("StopBgm " + std::to_string(ch));
        };
    }
    // The calls after the bar started: the opening's own calls and what the end did.
    std::vector<std::string> Run(std::vector<int> mode, double seconds = 3.1) {
        sw.calls.clear();
        loading->Show(mode);
        sw.world.RunSeconds(seconds);
        return sw.calls;
    }
    ScreenWorld sw;
    UILoading* loading = nullptr;
};

TEST_F(Loading, EachModeOpensAndEndsItsOwnWay) {
    using V = std::vector<std::string>;
    const V stop = {"StopBgm 1", "StopAllEffects"};
    auto with = [&](V tail) {
        V v = stop;
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    EXPECT_EQ(Run({1}), with({"UIMain.Hide", "UIGame.init", "UIGame.Show"}));
    EXPECT_FALSE(loading->IsShowing());
    EXPECT_EQ(Run({2}), with({"MoveInitialPos", "AgeCheck", "UIMain.init", "UIMain.Show"}));
    // The age check runs on the first return to the main screen only.
    EXPECT_EQ(Run({2}), with({"MoveInitialPos", "UIMain.Show"}));
    EXPECT_EQ(Run({3}), with({"UIMain.Hide", "UIMain.Show"}));
    // The upgrade screen over the main screen, whose currency bars it lifts.
    EXPECT_EQ(Run({4}), with({"UIMain.Show", "UILevelUp.init", "UILevelUp.Show"}));
    // Any other mode keeps the transition chosen last.
    EXPECT_EQ(Run({9}), with({"UIMain.Show", "UILevelUp.Show"}));
}

TEST_F(Loading, BarRunsThreeSecondsOfGameTimeAndStopsShortOfTheEnd) {
    loading->Show({1});
    const float bg = loading->_bgWidth;
    ASSERT_GT(bg, 100.f);
    EXPECT_EQ(loading->BarWidth(), 0.f);
    sw.world.RunSeconds(1.5);
    const float half = loading->BarWidth();
    EXPECT_GT(half, 0.3f * (bg - 16));
    EXPECT_LT(half, 0.5f * (bg - 16));  // eases behind its target
    sw.world.RunSeconds(1.4);
    EXPECT_TRUE(loading->IsShowing());
    EXPECT_LT(loading->BarWidth(), bg - 16);
    sw.world.RunSeconds(0.15);
    EXPECT_FALSE(loading->IsShowing());
    EXPECT_FLOAT_EQ(loading->_loadingTime, 3.f);
}

TEST_F(Loading, BarStandsStillWhileTimeStandsStill) {
    loading->Show({1});
    sw.world.RunSeconds(1.0);
    const float w = loading->BarWidth();
    const float left = loading->_loadingTime;
    sw.world.clock().SetTimeScale(0);
    sw.world.RunSeconds(10);
    EXPECT_EQ(loading->BarWidth(), w);
    EXPECT_EQ(loading->_loadingTime, left);
    EXPECT_TRUE(loading->IsShowing());
    EXPECT_FALSE(sw.game->IsShowing());
    // Back at full speed, the bar needs only the two seconds it had left.
    sw.world.clock().SetTimeScale(1);
    sw.world.RunSeconds(2.05);
    EXPECT_TRUE(sw.game->IsShowing());
}

TEST_F(Loading, ReopeningRestartsTheBarButNotTheTimeLeft) {
    loading->Show({1});
    sw.world.RunSeconds(2.0);
    const float before = loading->BarWidth();
    sw.calls.clear();
    loading->Show({2});
    // Back to the start width, then one step of easing towards the target.
    EXPECT_LT(loading->BarWidth(), 0.11f * (loading->_bgWidth - 16));
    EXPECT_LT(loading->BarWidth(), before / 4);
    sw.world.RunSeconds(1.1);
    // One transition, the second opening's, after the first run's remaining second.
    EXPECT_EQ(sw.calls, (std::vector<std::string>{"StopBgm 1", "StopAllEffects", "MoveInitialPos",
                                                  "AgeCheck", "UIMain.init", "UIMain.Show"}));
    EXPECT_FALSE(sw.game->IsShowing());
    sw.world.RunSeconds(4);
    EXPECT_EQ(sw.calls.size(), 6u);
}

TEST_F(Loading, WarningButtonRestoresTimeAndClosesThePanel) {
    loading->Show({1});
    eng::Node* warning = loading->warningPanel.get();
    ASSERT_NE(warning, nullptr);
    warning->SetActive(true);
    sw.world.clock().SetTimeScale(0);
    loading->CloseWaring();
    EXPECT_EQ(sw.world.clock().timeScale(), 1.f);
    EXPECT_FALSE(warning->activeSelf());
    // Without a host activity the age panel stays hidden.
    ASSERT_NE(loading->agePanel.get(), nullptr);
    EXPECT_FALSE(loading->agePanel->activeSelf());
}

}  // namespace
}  // namespace ct::testing
