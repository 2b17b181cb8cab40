/*
 * Plays scripted finger strokes to five gesture recognisers at once and checks which of them
 * report, in what order and with what values. Most tests pass touches and ticks straight to the
 * recognisers with made-up times, so thresholds can be hit exactly; the last one lets the world's
 * own frames do the timing. Reports reach the fixture through each recogniser's onStateChanged,
 * which fills a shared log that tests compare as a whole or search. A test that needs other values
 * replaces that callback, and that recogniser then no longer writes to the log by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/input/LongPressGesture.h"
#include "engine/input/PanGesture.h"
#include "engine/input/PinchGesture.h"
#include "engine/input/SwipeGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/World.h"

namespace {

using eng::GestureState;
using eng::TouchPhase;
using eng::Vec2;

// States without a name of their own here, such as Possible, come out as "Other", so an unexpected
// report shows up in the log and fails the comparison.
const char* StateName(GestureState s) {
    switch (s) {
        case GestureState::Began:
            return "Began";
        case GestureState::Executing:
            return "Executing";
        case GestureState::Ended:
            return "Ended";
        default:
            return "Other";
    }
}

// All five recognisers on one node, as the game's input root sets them up; every report but
// Executing is logged as "<gesture>.<state>"; Executing reports are counted.
struct Gestures : ::testing::Test {
    // The order of these members matters: the node needs the world, the recognisers need the node,
    // and the list at the end copies their pointers.
    eng::World w{{.echoLog = false}};
    eng::Node* node = w.CreateNode("InputRoot");
    eng::TapGesture* tap = node->AddComponent<eng::TapGesture>();
    eng::PanGesture* pan = node->AddComponent<eng::PanGesture>();
    eng::SwipeGesture* swipe = node->AddComponent<eng::SwipeGesture>();
    eng::PinchGesture* pinch = node->AddComponent<eng::PinchGesture>();
    eng::LongPressGesture* press = node->AddComponent<eng::LongPressGesture>();
    std::vector<std::string> log;
    std::map<std::string, int> executing;
    // Touches and ticks are handed out in this order, which fixes the order of reports caused by
    // the same touch. A lift that ends both a pan and a swipe logs "pan.Ended" first; moving an
    // entry changes the expected logs below.
    std::vector<eng::GestureRecognizer*> all{tap, pan, swipe, pinch, press};

    void SetUp() override {
        // The callbacks hold a copy of this helper, since the local one is gone when SetUp
        // returns; the copy still reaches the fixture through this.
        auto rec = [this](const char* name, GestureState s) {
            if (s == GestureState::Executing) {
                ++executing[name];
                return;
            }
            log.push_back(std::string(name) + "." + StateName(s));
        };
        tap->onStateChanged = [=](const eng::TapGesture& g) { rec("tap", g.state()); };
        pan->onStateChanged = [=](const eng::PanGesture& g) { rec("pan", g.state()); };
        swipe->onStateChanged = [=](const eng::SwipeGesture& g) { rec("swipe", g.state()); };
        pinch->onStateChanged = [=](const eng::PinchGesture& g) { rec("pinch", g.state()); };
        press->onStateChanged = [=](const eng::LongPressGesture& g) { rec("press", g.state()); };
    }

    void Send(int id, TouchPhase phase, Vec2 pos, double t) {
        // The fourth field is left empty, so movement has to be worked out from the positions. The
        // pan test still gets its full 80 pixels that way.
        eng::Touch touch{id, phase, pos, {}, t};
        for (auto* g : all) g->OnSceneTouch(touch);
    }
    // Stands in for the passing of frames while no touch arrives, which a long press needs in
    // order to begin under a finger that does not move.
    void TickAll(double t) {
        for (auto* g : all) g->Tick(t);
    }
    // One finger down at `from`, moved in `steps` even steps to `to` over `seconds` (with
    // ticks in between), then lifted.
    void Stroke(Vec2 from, Vec2 to, double seconds, int steps, double holdAfter = 0) {
        Send(0, TouchPhase::Began, from, 0);
        for (int i = 1; i <= steps; ++i) {
            double t = seconds * i / steps;
            // The tick comes before the move, so a time limit is checked with the finger still at
            // its previous position. In the slow drag, 1 pixel per 0.1 s, the press begins at
            // about 0.3 s with the finger some 3 pixels away, and the pan only at 10 pixels, after
            // 1 s.
            TickAll(t);
            // The cast keeps the division from being done in integers, which would give 0 for
            // every step but the last.
            Send(0, TouchPhase::Moved, Vec2::Lerp(from, to, static_cast<float>(i) / steps), t);
        }
        // The hold is a single tick at its end, followed by the lift at the same time and place.
        if (holdAfter > 0) TickAll(seconds + holdAfter);
        Send(0, TouchPhase::Ended, to, seconds + holdAfter);
    }
};

using Log = std::vector<std::string>;

TEST_F(Gestures, OneFingerSequencesAreToldApartByTheThresholds) {
    // 96 pixels per unit: tap tolerance 33.6 px and 0.35 s, pan 9.6 px, swipe 19.2 px at
    // 19.2 px/s, long press 0.3 s within 19.2 px.
    struct Case {
        const char* what;
        Vec2 to;
        double seconds;
        int steps;
        double holdAfter;
        // The whole log in order, without the Executing reports.
        Log want;
    };
    // clang-format off
    const Case cases[] = {
        {"quick tap", {100, 100}, 0.1, 1, 0, {"tap.Ended"}},
        {"tap with a small jitter", {105, 100}, 0.1, 2, 0, {"tap.Ended"}},
        {"held still", {100, 100}, 0.2, 4, 0.5, {"press.Began", "press.Ended"}},
        {"held just short", {100, 100}, 0.25, 5, 0, {"tap.Ended"}},
        {"flick right", {160, 100}, 0.1, 4, 0,
         {"pan.Began", "swipe.Began", "pan.Ended", "swipe.Ended"}},
        // Too slow for a swipe; still long enough before it wandered off for a long press.
        {"slow drag", {130, 100}, 3.0, 30, 0,
         {"press.Began", "pan.Began", "pan.Ended", "press.Ended"}},
        {"quick drag off before the press time", {100, 140}, 0.25, 5, 0.5,
         {"pan.Began", "swipe.Began", "pan.Ended", "swipe.Ended"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        log.clear();
        // Every stroke starts again at time 0 on the same recognisers, so each case also relies on
        // the one before having ended cleanly. The log is cleared between cases, but the Executing
        // counts add up over all of them and are checked after the loop.
        Stroke({100, 100}, c.to, c.seconds, c.steps, c.holdAfter);
        EXPECT_EQ(log, c.want) << c.what;
    }
    EXPECT_GT(executing["swipe"], 0);  // a swipe under way follows the finger until it lifts
    EXPECT_GT(executing["press"], 0);  // and so does a long press once it began
}

TEST_F(Gestures, PanReportsDeltasThatAddUpToTheFingerPath) {
    Vec2 sum;
    Vec2 lastFocus;
    pan->onStateChanged = [&](const eng::PanGesture& g) {
        sum += g.delta();
        lastFocus = g.focus();
    };
    // Eight moves of 10 pixels. The first already passes the 9.6 pixel threshold, and its 10
    // pixels must be part of the first report, or the sum would stop at 70. The lift at the same
    // place adds nothing.
    Stroke({100, 100}, {100, 180}, 0.5, 8);
    EXPECT_NEAR(sum.x, 0, 1e-3);
    EXPECT_NEAR(sum.y, 80, 1e-3);
    EXPECT_EQ(lastFocus, (Vec2{100, 180}));
    // The start is where the finger went down, not where the threshold was passed.
    EXPECT_EQ(pan->startFocus(), (Vec2{100, 100}));
}

TEST_F(Gestures, SwipeReportsDirectionVelocityAndHonoursItsFilter) {
    struct Case {
        Vec2 to;
        eng::SwipeDirection want;
    };
    const Case cases[] = {{{40, 100}, eng::SwipeDirection::Left},
                          {{160, 110}, eng::SwipeDirection::Right},
                          {{90, 190}, eng::SwipeDirection::Up},
                          {{100, 10}, eng::SwipeDirection::Down}};
    for (const Case& c : cases) {
        // Starts as Any, which no case expects, so a stroke that never ends as a swipe fails the
        // check. The callback refers to this local, so it must be replaced before another touch is
        // sent once the pass is over.
        eng::SwipeDirection got = eng::SwipeDirection::Any;
        swipe->onStateChanged = [&](const eng::SwipeGesture& g) {
            if (g.state() == GestureState::Ended) got = g.swipeDirection();
        };
        Stroke({100, 100}, c.to, 0.1, 2);
        // The longer axis decides, with y growing upwards: (90, 190) is 10 left and 90 up, so it
        // counts as Up.
        EXPECT_EQ(got, c.want) << c.to.x << "," << c.to.y;
    }
    // 96 px right in 0.5 s: 1 unit at 2 units per second, reported with both end points.
    Vec2 velocity, start, end;
    size_t points = 0;
    swipe->onStateChanged = [&](const eng::SwipeGesture& g) {
        velocity = g.velocity();
        start = g.startPosition();
        end = g.endPosition();
        points = g.points().size();
    };
    Stroke({0, 0}, {96, 0}, 0.5, 5);
    EXPECT_EQ(points, 6u);  // down and five moves
    EXPECT_NEAR(velocity.x, 2, 1e-4);
    EXPECT_EQ(start, (Vec2{0, 0}));
    EXPECT_EQ(end, (Vec2{96, 0}));

    // Asked for Up only: a right stroke and a diagonal within the threshold do not count.
    swipe->direction = eng::SwipeDirection::Up;
    int ended = 0;
    swipe->onStateChanged = [&](const eng::SwipeGesture& g) {
        ended += g.state() == GestureState::Ended;
    };
    Stroke({100, 100}, {160, 100}, 0.1, 2);
    Stroke({100, 100}, {150, 155}, 0.1, 2);  // 10 % longer up than across: not enough
    EXPECT_EQ(ended, 0);
    // Here the way up is six times the way across, 60 against 10 pixels, and the filter lets it
    // through.
    Stroke({100, 100}, {110, 160}, 0.1, 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(Gestures, PinchFromTwoFingersReportsScaleAndCentre) {
    std::vector<float> multipliers;
    Vec2 centre;
    pinch->onStateChanged = [&](const eng::PinchGesture& g) {
        log.push_back(std::string("pinch.") + StateName(g.state()));
        // The end of a pinch brings no new scale, so only the reports before it are collected.
        if (g.state() != GestureState::Ended) multipliers.push_back(g.scaleMultiplier());
        centre = g.focus();
    };
    Send(1, TouchPhase::Began, {100, 100}, 0);
    Send(2, TouchPhase::Began, {200, 100}, 0.02);
    // Half a pixel is about 0.005 units at 96 pixels per unit.
    Send(2, TouchPhase::Moved, {200.5f, 100}, 0.04);  // under 0.01 units: nothing yet
    EXPECT_TRUE(multipliers.empty());
    Send(2, TouchPhase::Moved, {250, 100}, 0.06);
    ASSERT_EQ(multipliers.size(), 1u);
    // The fingers went from 100 to 150 pixels apart. The half pixel before was not taken as a new
    // base, or this would be 150 over 100.5, about 1.493.
    EXPECT_NEAR(multipliers[0], 1.5f, 1e-5);
    EXPECT_EQ(centre, (Vec2{175, 100}));
    Send(1, TouchPhase::Moved, {175, 100}, 0.08);  // closing: 75 over 150
    ASSERT_EQ(multipliers.size(), 2u);
    EXPECT_NEAR(multipliers[1], 0.5f, 1e-5);
    // The multiplier compares with the previous report, the total with the start: 1.5 times 0.5 is
    // 0.75, the same as 75 over 100 pixels.
    EXPECT_NEAR(pinch->totalScale(), 0.75f, 1e-5);
    Send(2, TouchPhase::Ended, {250, 100}, 0.1);
    Send(1, TouchPhase::Ended, {175, 100}, 0.1);
    // Lifting both fingers gives one end, and the other four recognisers, which still write to
    // this log, stay silent throughout.
    EXPECT_EQ(log, (Log{"pinch.Began", "pinch.Executing", "pinch.Ended"}));
}

TEST_F(Gestures, TwoFingersAreNeitherTapNorOneFingerPan) {
    Send(1, TouchPhase::Began, {100, 100}, 0);
    Send(2, TouchPhase::Began, {300, 100}, 0.01);
    Send(1, TouchPhase::Ended, {100, 100}, 0.1);
    Send(2, TouchPhase::Ended, {300, 100}, 0.1);
    // Both fingers lifted where they went down, within a tap's time, and not even a pinch began
    // since the distance never changed.
    EXPECT_EQ(log, Log{});

    Send(1, TouchPhase::Began, {100, 100}, 1);
    Send(2, TouchPhase::Began, {300, 100}, 1.01);
    // 40 pixels would be plenty for a one-finger pan, but with two fingers down only the pinch may
    // report.
    Send(2, TouchPhase::Moved, {340, 100}, 1.05);
    Send(2, TouchPhase::Ended, {340, 100}, 1.1);
    Send(1, TouchPhase::Ended, {100, 100}, 1.1);
    EXPECT_EQ(log, (Log{"pinch.Began", "pinch.Ended"}));
}

TEST_F(Gestures, DisabledRecognisersHearNothingAndResetEndsAGestureUnderWay) {
    tap->SetEnabled(false);
    Stroke({100, 100}, {100, 100}, 0.1, 1);
    EXPECT_EQ(log, Log{});
    tap->SetEnabled(true);
    Stroke({100, 100}, {100, 100}, 0.1, 1);
    EXPECT_EQ(log, Log{"tap.Ended"});

    log.clear();
    Send(0, TouchPhase::Began, {0, 0}, 0);
    // 30 pixels in one second passes the swipe thresholds as well as the pan's. The checks below
    // therefore count only the pan's entries instead of comparing the whole log.
    Send(0, TouchPhase::Moved, {0, 30}, 1.0);
    EXPECT_EQ(pan->state(), GestureState::Began);
    pan->SetEnabled(false);  // dropped without a report
    EXPECT_EQ(pan->state(), GestureState::Possible);
    Send(0, TouchPhase::Moved, {0, 60}, 1.1);
    Send(0, TouchPhase::Ended, {0, 60}, 1.2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pan.Ended"), 0);
    EXPECT_EQ(executing["pan"], 0);

    // Enabling alone does not resume the old touch; a new press starts the next pan.
    pan->SetEnabled(true);
    Send(0, TouchPhase::Began, {0, 0}, 2);
    Send(0, TouchPhase::Moved, {0, 30}, 3);
    pan->Reset();  // ended with a report, and the finger is forgotten
    EXPECT_EQ(std::count(log.begin(), log.end(), "pan.Ended"), 1);
    Send(0, TouchPhase::Moved, {0, 90}, 3.1);
    Send(0, TouchPhase::Ended, {0, 90}, 3.2);
    // Still the one report from Reset: the rest of the stroke, 60 pixels more and the lift,
    // neither continues the old pan nor starts another.
    EXPECT_EQ(std::count(log.begin(), log.end(), "pan.Ended"), 1);
    EXPECT_EQ(executing["pan"], 0);
}

TEST_F(Gestures, LongPressTimesWithUnscaledWorldTimeWhilePaused) {
    // At scale 0 the game's time stands still while unscaled time runs on. The touches are stamped
    // with unscaled time so that they share the clock the press is measured by.
    w.clock().SetTimeScale(0);
    w.Step();
    Send(0, TouchPhase::Began, {50, 50}, w.clock().unscaledTime());
    w.RunSeconds(0.25);
    EXPECT_EQ(log, Log{});
    // 0.25 s was short of the 0.3 s a press takes; these frames bring the hold to about 0.35 s.
    // They come from the world itself, without TickAll.
    w.RunSeconds(0.1);
    EXPECT_EQ(log, Log{"press.Began"});
    EXPECT_GE(press->duration(), 0.3);
    w.RunSeconds(0.2);  // past the tap's time, so only the press reports
    Send(0, TouchPhase::Ended, {50, 50}, w.clock().unscaledTime());
    EXPECT_EQ(log, (Log{"press.Began", "press.Ended"}));
}

}  // namespace
