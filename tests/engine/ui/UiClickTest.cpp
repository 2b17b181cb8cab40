/*
 * Clicks buttons by their node path and checks that a refused click gives its reason and presses
 * nothing. A successful ClickUi only queues the tap, so a World step has to follow before the
 * click count changes. The first test runs one button through the ways it can be out of reach,
 * undoing each obstacle before it sets up the next.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UiClick.h"

namespace {

TEST(ClickUi, ClicksThroughTheRealHitTestOrSaysWhyNot) {
    uitest::UiWorld u;
    int clicks = 0, coverClicks = 0;
    eng::Node* main = u.Element("UIMain", nullptr, {0, 0}, {1920, 1080});
    auto* start = u.MakeButton("Start", main, {300, -200}, {200, 100}, &clicks);

    eng::UiClickResult r = eng::ClickUi(u.w, "Canvas/UIMain/Start");
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_NEAR(r.screenPoint.x, 960 + 300, 0.01f);
    EXPECT_EQ(clicks, 0);  // the tap goes through the next input phase
    u.w.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(eng::ClickUi(u.w, "UIMain/Start"));  // below a root canvas works too
    u.w.Step();
    EXPECT_EQ(clicks, 2);

    struct Case {
        const char* path;
        const char* reasonHas;
    };
    // Steps the world after the refusal too, so a tap that was queued in spite of it would push
    // the count past 2.
    auto expectRefused = [&](const Case& c) {
        eng::UiClickResult res = eng::ClickUi(u.w, c.path);
        EXPECT_FALSE(res.ok) << c.path;
        EXPECT_NE(res.reason.find(c.reasonHas), std::string::npos) << res.reason;
        u.w.Step();
        EXPECT_EQ(clicks, 2);
    };
    expectRefused({"Canvas/UIMain/Nothing", "no interface element"});

    start->interactable = false;
    expectRefused({"Canvas/UIMain/Start", "not interactable"});
    start->interactable = true;

    // Added to the canvas after UIMain and as large as the screen, so it lies over the button and
    // would take the tap.
    auto* cover = u.MakeButton("UIFinish", nullptr, {0, 0}, {1920, 1080}, &coverClicks);
    expectRefused({"Canvas/UIMain/Start", "covered by \"Canvas/UIFinish\""});
    EXPECT_EQ(coverClicks, 0);
    cover->node().SetActive(false);
    EXPECT_TRUE(eng::CanClickUi(u.w, "Canvas/UIMain/Start"));

    main->SetActive(false);
    expectRefused({"Canvas/UIMain/Start", "hidden"});
    main->SetActive(true);
    // The screen reaches 960 from its centre, while the button now spans 2900 to 3100.
    eng::RectOf(&start->node())->SetAnchoredPosition({3000, 0});
    expectRefused({"Canvas/UIMain/Start", "off screen"});
}

TEST(ClickUi, ATextOnTheButtonDoesNotCoverIt) {
    uitest::UiWorld u;
    int clicks = 0;
    auto* b = u.MakeButton("Start", nullptr, {0, 0}, {200, 100}, &clicks);
    eng::Node* label = u.Element("Text", &b->node(), {0, 0}, {200, 100});
    label->AddComponent<eng::Image>();  // even a raycast target inside belongs to the button
    ASSERT_TRUE(eng::ClickUi(u.w, "Canvas/Start"));
    u.w.Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
