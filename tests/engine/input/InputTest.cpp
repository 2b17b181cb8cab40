/*
 * Queues finger events on the world's Input system and checks what comes out when the world steps,
 * both as touches sent to scene listeners and as the list of current touches. Events wait until
 * the next step, so each test queues, steps and then looks. The last test adds interface elements,
 * where the place a touch begins decides who hears all of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../ui/UiTestSupport.h"
#include "engine/input/Input.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

struct Listener : eng::SceneTouchListener {
    std::vector<eng::Touch> heard;
    void OnSceneTouch(const eng::Touch& t) override { heard.push_back(t); }
};

TEST(Input, SceneListenersHearQueuedTouchesInOrderWithDeltas) {
    eng::World w({.echoLog = false});
    auto& in = w.System<eng::Input>();
    Listener l;
    in.AddListener(&l);
    in.TouchDown(3, {100, 100});
    in.TouchMove(3, {110, 90});
    EXPECT_TRUE(l.heard.empty());  // nothing before the input phase
    w.Step();
    in.TouchUp(3, {120, 90});
    w.Step();
    ASSERT_EQ(l.heard.size(), 3u);
    EXPECT_EQ(l.heard[0].phase, TouchPhase::Began);
    EXPECT_EQ(l.heard[1].phase, TouchPhase::Moved);
    EXPECT_EQ(l.heard[1].delta, (Vec2{10, -10}));
    EXPECT_EQ(l.heard[2].phase, TouchPhase::Ended);
    // The lift has moved too: it is measured from the last position, (110, 90), even though that
    // was a frame earlier.
    EXPECT_EQ(l.heard[2].delta, (Vec2{10, 0}));
    EXPECT_GT(l.heard[2].time, l.heard[0].time);
    in.RemoveListener(&l);
    in.TouchDown(4, {1, 1});
    w.Step();
    EXPECT_EQ(l.heard.size(), 3u);
}

TEST(Input, CurrentTouchesShowEachFingerOncePerFrame) {
    eng::World w({.echoLog = false});
    auto& in = w.System<eng::Input>();
    in.TouchDown(1, {10, 10});
    in.TouchDown(2, {50, 50});
    w.Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).id, 1);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
    in.TouchMove(2, {60, 50});
    in.TouchMove(2, {70, 50});
    w.Step();
    // Finger 1 had no event this frame but is still down, so it stays in the list.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).delta, (Vec2{20, 0}));  // both moves of the frame
    in.TouchUp(1);
    w.Step();
    EXPECT_EQ(in.touchCount(), 2);
    // A lifted finger is listed for one more frame, so code that polls can see the end, although
    // it no longer counts as down. The next step drops it and finger 2 moves up to index 0.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{10, 10}));
    EXPECT_FALSE(in.IsFingerDown(1));
    w.Step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).id, 2);
    // Finger 2 is still held, so its id must not be handed out as free.
    EXPECT_NE(in.FreeFingerId(), 2);
}

TEST(Input, TouchesOfNoPressedFingerAreDroppedAndLogged) {
    eng::World w({.echoLog = false});
    auto& in = w.System<eng::Input>();
    Listener l;
    in.AddListener(&l);
    in.TouchMove(9, {1, 1});
    in.TouchUp(9, {1, 1});
    w.Step();
    EXPECT_TRUE(l.heard.empty());
    EXPECT_TRUE(w.Logs().Contains("without a press"));
    // A second press of a finger still down ends the first touch.
    in.TouchDown(5, {1, 1});
    in.TouchDown(5, {2, 2});
    w.Step();
    // Two presses give three touches: the press, its cancellation and the new press, so a listener
    // never gets two presses in a row for one finger.
    ASSERT_EQ(l.heard.size(), 3u);
    EXPECT_EQ(l.heard[1].phase, TouchPhase::Canceled);
    EXPECT_EQ(l.heard[2].phase, TouchPhase::Began);
}

TEST(Input, InterfaceElementsKeepTheirTouchesFromTheScene) {
    uitest::UiWorld u;
    int clicks = 0;
    u.MakeButton("Start", nullptr, {0, 0}, {200, 100}, &clicks);
    auto* through = u.Panel("Hint", nullptr, {500, 0}, {200, 100});
    through->passThrough = true;
    Listener l;
    u.input().AddListener(&l);

    // On the button: every phase stays with the interface, even after leaving the button.
    u.Drag(u.Screen({0, 0}), u.Screen({-600, 0}), 3);
    EXPECT_TRUE(l.heard.empty());
    u.Tap(u.Screen({0, 0}));
    EXPECT_TRUE(l.heard.empty());
    // Only the tap counts as a click; the drag began on the button but was let go outside it.
    EXPECT_EQ(clicks, 1);

    // On the pass-through element the scene hears the whole touch.
    u.Tap(u.Screen({500, 0}));
    ASSERT_EQ(l.heard.size(), 2u);
    EXPECT_EQ(l.heard[0].phase, TouchPhase::Began);

    // A touch that begins on the scene stays the scene's while it crosses the button.
    l.heard.clear();
    u.Drag(u.Screen({-600, 0}), u.Screen({0, 0}), 2);
    // The press, two moves and the lift. Letting go over the button does not click it, because the
    // touch did not begin there.
    EXPECT_EQ(l.heard.size(), 4u);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
