#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenTestSupport.h"

namespace ct::testing {
namespace {

TEST(UIBase, InitRunsOnceWhateverOpensTheScreen) {
    ScreenWorld sw;
    RecordingScreen* s = sw.main;
    s->InitOnce();
    s->InitOnce();
    EXPECT_TRUE(s->inited);
    EXPECT_FALSE(s->IsShowing());  // InitOnce does not open it
    s->Show({1});
    s->Show();  // already open: the base changes nothing, the override still refills
    s->Hide();
    s->Show({2});
    EXPECT_EQ(s->inits, 1);
    EXPECT_EQ(sw.calls, (std::vector<std::string>{"UIMain.init", "UIMain.Show 1", "UIMain.Show",
                                                  "UIMain.Hide", "UIMain.Show 2"}));
    EXPECT_TRUE(s->IsShowing());
}

TEST(UIBase, ShowRunsInitBeforeTheScreenIsActive) {
    ScreenWorld sw;
    bool activeAtInit = true;
    struct Probe : RecordingScreen {
        bool* seen = nullptr;
        void init() override {
            RecordingScreen::init();
            *seen = node().activeSelf();
        }
    };
    Probe* p = sw.AddScreen<Probe>("Probe");
    p->seen = &activeAtInit;
    p->Show();
    EXPECT_FALSE(activeAtInit);
    EXPECT_TRUE(p->node().activeSelf());
}

// init caches home positions (slides start from them): by then every rect of the never-shown
// screen sits where its anchors put it.
TEST(UIBase, InitSeesTheScreenLaidOut) {
    ScreenWorld sw(1280, 720);
    float homeY = 0;
    struct Probe : RecordingScreen {
        float* home = nullptr;
        void init() override {
            RecordingScreen::init();
            *home = node().Find("Bar")->localPosition.y;
        }
    };
    Probe* p = sw.AddScreen<Probe>("Probe");
    p->home = &homeY;
    // Built as a prefab builds it: the anchored position waits for the first layout.
    ASSERT_TRUE(eng::InstantiateJson(sw.world, R"({"name": "Bar", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
         "sizeDelta": [700, 140], "anchoredPosition": [0, -120]}]})",
                                     &p->node()));
    p->Show();
    // The top edge of the screen (half the canvas height above its centre), less 120.
    float top = eng::RectOf(&p->node())->rect().yMax();
    EXPECT_GT(top, 0);
    EXPECT_FLOAT_EQ(homeY, top - 120);
}

TEST(UIBase, HideAlwaysClearsAndLeavesTheScreenHidden) {
    ScreenWorld sw;
    RecordingScreen* s = sw.game;
    s->Hide();  // hidden already
    EXPECT_EQ(s->clears, 1);
    EXPECT_FALSE(s->node().activeSelf());
    s->Show();
    s->Hide();
    EXPECT_EQ(s->clears, 2);
    EXPECT_FALSE(s->node().activeSelf());
}

}  // namespace
}  // namespace ct::testing
