/*
 * Pins down the order of calls that UIBase keeps for a screen, using RecordingScreen's log and
 * counters: init runs once and before the node is active, and Hide clears even a screen that was
 * not open.
 */
#include <gtest/gtest.h>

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
    // Six calls leave five entries, because the second InitOnce adds none and no Show runs init
    // again.
    EXPECT_EQ(sw.calls, (std::vector<std::string>{"UIMain.init", "UIMain.Show 1", "UIMain.Show",
                                                  "UIMain.Hide", "UIMain.Show 2"}));
    EXPECT_TRUE(s->IsShowing());
}

TEST(UIBase, ShowRunsInitBeforeTheScreenIsActive) {
    ScreenWorld sw;
    // Starts as true so that the test also fails if init never runs.
    bool activeAtInit = true;
    struct Probe : RecordingScreen {
        bool* seen = nullptr;
        void init() override {
            RecordingScreen::init();
            *seen = node().activeSelf();
        }
    };
    Probe* p = sw.AddScreen<Probe>("Probe");
    // Must be set before Show, because init writes through this pointer.
    p->seen = &activeAtInit;
    p->Show();
    EXPECT_FALSE(activeAtInit);
    EXPECT_TRUE(p->node().activeSelf());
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
