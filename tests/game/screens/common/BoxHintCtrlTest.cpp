/*
 * Drives one hint bubble, built from its prefab, through its contents and its two ways of closing.
 * The timing tests call Show, then advance the world with RunSeconds or Tap, as nothing moves
 * between steps. isClose is false right after Show, true once the bubble may close, and false
 * again when hidden.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenTestSupport.h"
#include "game/screens/common/BoxHintCtrl.h"

namespace ct::testing {
namespace {

class BoxHint : public ::testing::Test {
  protected:
    BoxHint() {
        eng::Node* n = sw.world.Service<eng::PrefabLibrary>().Instantiate(sw.world, "ui/BoxHint",
                                                                          sw.canvasNode);
        hint = n->GetComponent<BoxHintCtrl>();
    }
    // Press and release each get their own step, so they arrive in separate frames.
    void Tap() {
        auto& in = sw.world.System<eng::Input>();
        in.TouchDown(1, {5, 5});
        sw.world.Step();
        in.TouchUp(1);
        sw.world.Step();
    }
    ScreenWorld sw;
    // Borrowed from the node in sw.world, so it is valid only while sw lives.
    BoxHintCtrl* hint = nullptr;
};

TEST_F(BoxHint, ShowsTextOrTheRewardRows) {
    ASSERT_NE(hint, nullptr);
    hint->Show(2, "Nothing may burn");
    EXPECT_TRUE(hint->IsShowing());
    EXPECT_TRUE(hint->textPanel->node().activeSelf());
    EXPECT_EQ(hint->textPanel->text, "Nothing may burn");
    EXPECT_FALSE(hint->glodPanel->activeSelf());
    EXPECT_FALSE(hint->diamondPanel->activeSelf());

    hint->Show(BoxHintCtrl::kTypeRewards, "", 300, 0);
    EXPECT_FALSE(hint->textPanel->node().activeSelf());
    EXPECT_TRUE(hint->glodPanel->activeSelf());
    EXPECT_EQ(hint->glodText->text, "300");
    EXPECT_FALSE(hint->diamondPanel->activeSelf());  // a row of 0 is hidden
}

TEST_F(BoxHint, ClosesItselfAfterItsTime) {
    hint->Show(2, "a");
    sw.world.RunSeconds(3.1);
    EXPECT_TRUE(hint->IsShowing());
    EXPECT_TRUE(hint->isClose);
    // Brackets the closing time: open at 3.1 s, gone by 3.25 s.
    sw.world.RunSeconds(0.15);
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_FALSE(hint->isClose);
}

TEST_F(BoxHint, ShowingAgainRestartsTheTiming) {
    hint->Show(2, "a");
    sw.world.RunSeconds(2.5);
    hint->Show(2, "b");
    EXPECT_FALSE(hint->isClose);
    // 5.0 s after the first Show but only 2.5 s after the second; the last wait makes that 3.3 s.
    sw.world.RunSeconds(2.5);
    EXPECT_TRUE(hint->IsShowing());
    sw.world.RunSeconds(0.8);
    EXPECT_FALSE(hint->IsShowing());
}

TEST_F(BoxHint, FirstTouchClosesItOnceItMayClose) {
    hint->Show(2, "a");
    Tap();  // too soon: the touch that opened it must not close it
    EXPECT_TRUE(hint->IsShowing());
    // Long enough for a touch to count, far too short for the bubble to time out.
    sw.world.RunSeconds(0.3);
    Tap();
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_FALSE(hint->isClose);
}

}  // namespace
}  // namespace ct::testing
