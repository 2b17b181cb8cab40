/*
 * Runs the reward video overlay in a bare world, without the ad services around it. Create takes a
 * length in seconds and a callback, which gets true when the countdown runs out and false when the
 * close button is pressed. The tests find its nodes by path and step the world so that time and
 * clicks take effect.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/services/RewardVideoOverlay.h"

namespace {

using ct::RewardVideoOverlay;

TEST(RewardVideoOverlay, CountsDownInRealTimeAboveTheGameAndTakesItsTouches) {
    eng::World w({.echoLog = false});
    // A screen of the game with a button of its own.
    eng::Node* screen = w.CreateNode("Canvas");
    // A high order for a game screen, so the overlay has to sort above 100 to cover the button.
    screen->AddComponent<eng::Canvas>()->sortingOrder = 100;
    eng::Node* start = w.CreateNode("Start", screen);
    eng::EnsureRect(start)->sizeDelta = {1920, 1080};
    start->AddComponent<eng::Image>();
    start->AddComponent<eng::Button>();
    ASSERT_TRUE(eng::CanClickUi(w, "Canvas/Start"));

    std::vector<bool> ends;
    auto* o = RewardVideoOverlay::Create(w, 3, [&](bool completed) { ends.push_back(completed); });
    // Turns false once the overlay is destroyed, where the plain pointer o would be left dangling.
    eng::Ref<RewardVideoOverlay> ref(o);
    w.clock().SetTimeScale(0);
    auto countdown = [&] {
        return w.Find("RewardVideoAd/Countdown")->GetComponent<eng::Text>()->text;
    };
    EXPECT_EQ(countdown(), "3");
    w.Step();
    EXPECT_FALSE(eng::CanClickUi(w, "Canvas/Start")) << "the video covers the game";
    EXPECT_TRUE(eng::CanClickUi(w, "RewardVideoAd/Close"));
    // Leaves 1.5 of 3 seconds, shown rounded up as 2. Another 1.4 makes 2.9, just short of the
    // end, and the last 0.2 passes it at 3.1.
    w.RunSeconds(1.5);
    EXPECT_EQ(countdown(), "2");
    EXPECT_EQ(o->SecondsLeft(), 2);
    w.RunSeconds(1.4);
    EXPECT_TRUE(ends.empty());
    w.RunSeconds(0.2);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(ref) << "gone at the end of the frame it ended in";
    EXPECT_EQ(w.Find("RewardVideoAd"), nullptr);
    EXPECT_TRUE(eng::CanClickUi(w, "Canvas/Start"));
}

TEST(RewardVideoOverlay, CloseButtonEndsItOnceAndATornDownOverlayCallsNobody) {
    eng::World w({.echoLog = false});
    std::vector<bool> ends;
    RewardVideoOverlay::Create(w, 5, [&](bool completed) { ends.push_back(completed); });
    w.Step();
    ASSERT_TRUE(eng::ClickUi(w, "RewardVideoAd/Close"));
    w.Step();
    EXPECT_EQ(ends, std::vector<bool>{false});
    // Longer than the 5 second video, so a countdown that survived the close would add a second
    // call with true.
    w.RunSeconds(6);
    EXPECT_EQ(ends.size(), 1u);

    int calls = 0;
    auto* o = RewardVideoOverlay::Create(w, 5, [&](bool) { ++calls; });
    // Destroying the node from outside is not an end of the video, so the callback must stay
    // silent, now and after the 5 seconds.
    w.Destroy(&o->node());
    w.RunSeconds(6);
    EXPECT_EQ(calls, 0);
}

}  // namespace
