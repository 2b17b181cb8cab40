/*
 * Feeds made-up SDL events into a front end with a real window and checks what reaches the engine:
 * touches, pinches, hook calls, focus and screen size. The fixture connects the input hooks to
 * plain lists and counters; a test pushes events, which wait in SDL's queue until the pump or a
 * frame handles them, and then reads the results. Further tests cover window resizing, the fixed
 * time step and how a quit ends the run.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/Xvfb.h"

namespace {

// The world is declared before the front end built on it, so it is destroyed after it.
struct PumpFixture : ::testing::Test {
    eng::World world{eng::WorldOptions{.screenWidth = 1280, .screenHeight = 720, .echoLog = false}};
    std::unique_ptr<fe::Frontend> front;
    std::vector<eng::Touch> touches;
    std::vector<fe::Pinch> pinches;
    int escapes = 0, screenshots = 0;

    void SetUp() override {
        REQUIRE_XVFB();
        fe::WindowOptions o;
        o.window.width = 1280;
        o.window.height = 720;
        o.audio = false;
        front = std::make_unique<fe::Frontend>(world, o);
        // Held by reference, so the assignments below change the front end's own hooks and not a
        // copy.
        fe::FrameHooks& h = front->hooks();
        h.input.touch = [this](const eng::Touch& t) { touches.push_back(t); };
        h.input.pinch = [this](const fe::Pinch& p) { pinches.push_back(p); };
        h.input.escape = [this] { ++escapes; };
        h.input.screenshot = [this] { ++screenshots; };
        ASSERT_TRUE(front->Open())
            << (world.Logs().Since(0).empty() ? "" : world.Logs().Since(0).back().text);
        // Flushing removes only what is already in SDL's queue, so events still waiting at the
        // window system are gathered first; otherwise they could turn up in a test's first Pump.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
    }

    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // Motion and button events keep their coordinates in different members of the SDL_Event union,
    // hence the branch. Every motion made here claims that the left button is held.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    void Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        Push(e);
    }
};

TEST_F(PumpFixture, MouseIsFingerZeroAtTheMatchingEngineScreenPoint) {
    auto* cam = world.CreateNode("Main Camera")->AddComponent<eng::Camera>();
    // Half the view height in world units: 7.2 units over 720 pixels gives the 100 pixels per unit
    // used in the checks below.
    cam->orthographicSize = 3.6f;
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Mouse(SDL_MOUSEMOTION, 110, 40);
    Mouse(SDL_MOUSEBUTTONUP, 110, 40);
    front->events().Pump();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].id, 0);
    EXPECT_EQ(touches[0].phase, eng::TouchPhase::Began);
    // Pixel (100, 50) from the top left is centred at (100.5, 669.5) from the lower left.
    EXPECT_EQ(touches[0].position, (eng::Vec2{100.5f, 669.5f}));
    EXPECT_EQ(touches[1].phase, eng::TouchPhase::Moved);
    // SDL counts y downwards and the engine upwards, so going from y 50 to 40 is a move of +10.
    EXPECT_EQ(touches[1].delta, (eng::Vec2{10, 10}));
    EXPECT_EQ(touches[2].phase, eng::TouchPhase::Ended);
    // And the camera takes that point to the world point drawn at that pixel.
    eng::Vec3 w = cam->ScreenToWorldPoint(touches[0].position);
    EXPECT_NEAR(w.x, (100.5f - 640) / 100, 1e-4);
    EXPECT_NEAR(w.y, (669.5f - 360) / 100, 1e-4);
    // Moving without a button held is no touch.
    touches.clear();
    // This event still carries the left-button bit, so an empty list shows that the bit alone does
    // not make a touch once the button has been released.
    Mouse(SDL_MOUSEMOTION, 5, 5);
    front->events().Pump();
    EXPECT_TRUE(touches.empty());
}

// One event of each kind is queued and a single Pump handles them together.
TEST_F(PumpFixture, FingersWheelFocusAndKeys) {
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.25f;
    Push(f);
    // The same finger, 77, lifts at the same place; only the event type changes.
    f.type = SDL_FINGERUP;
    Push(f);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 1;
    w.wheel.preciseY = 1;
    w.wheel.mouseX = 640;
    w.wheel.mouseY = 360;
    Push(w);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Key(SDLK_ESCAPE);
    Key(SDLK_F12);
    Key(SDLK_F11);
    front->events().Pump();

    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].id, 1);  // fingers count from 1; 0 is the mouse
    // SDL gives finger positions as fractions of the window from the top left: 0.25 x 1280 = 320,
    // and 720 - 0.25 x 720 = 540 from the bottom.
    EXPECT_EQ(touches[0].position, (eng::Vec2{320, 540}));
    EXPECT_EQ(touches[1].phase, eng::TouchPhase::Ended);
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_GT(pinches[0].factor, 1.0f);  // wheel up zooms in
    EXPECT_TRUE(pinches[0].fromWheel);
    EXPECT_FALSE(world.focused());
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(screenshots, 1);
    EXPECT_TRUE(front->window().fullscreen());  // F11 toggles
}

TEST_F(PumpFixture, TheWorldsScreenFollowsTheWindowSize) {
    SDL_SetWindowSize(front->window().sdlWindow(), 800, 450);
    // The new size arrives as an event some time after the request, so the loop pumps for up to 50
    // rounds of 10 ms and stops as soon as the width matches.
    for (int i = 0; i < 50 && world.screenWidth() != 800; ++i) {
        SDL_Delay(10);
        front->events().Pump();
    }
    EXPECT_EQ(world.screenWidth(), 800);
    EXPECT_EQ(world.screenHeight(), 450);
    front->Draw();
    EXPECT_EQ(front->renderer().outputWidth(), 800);
}

TEST_F(PumpFixture, FrameStepsTheWorldInFixedSteps) {
    front->Frame(1.0 / 60);
    EXPECT_EQ(world.clock().frameCount(), 1);
    front->Frame(1.0);  // a stall catches up a few steps only
    // One second would be 60 steps of 1/60, yet the count goes only from 1 to 5: a single frame
    // runs four steps here.
    EXPECT_EQ(world.clock().frameCount(), 5);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    // A queued quit makes Frame return false, which tells the caller to stop.
    EXPECT_FALSE(front->Frame(1.0 / 60));
}

}  // namespace

namespace {

// Keeps every focus change in order, so the test can look at the last one heard.
struct FocusProbe : eng::Behaviour {
    std::vector<bool> heard;
    void OnApplicationFocus(bool f) override { heard.push_back(f); }
};

// Closing the window is leaving the app: the game hears the focus loss it saves on.
TEST(RunWindowed, ClosingTheWindowLosesFocusFirst) {
    REQUIRE_XVFB();
    eng::World world{eng::WorldOptions{.screenWidth = 640, .screenHeight = 360, .echoLog = false}};
    auto* probe = world.CreateNode("probe")->AddComponent<FocusProbe>();
    fe::WindowOptions o;
    o.window.width = 640;
    o.window.height = 360;
    o.audio = false;
    auto wire = [](fe::FrameHooks& h) {
        // RunWindowed returns only when the run is over, so the quit has to be queued from inside
        // it, through the start hook.
        h.start = [](fe::Frontend&) {
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
        };
    };
    ASSERT_EQ(fe::RunWindowed(world, o, wire), 0)
        << (world.Logs().Since(0).empty() ? "" : world.Logs().Since(0).back().text);
    // The world outlives the run, so its focus flag and the probe can still be read here. Earlier
    // focus changes may also be in the list; only the last must be a loss.
    EXPECT_FALSE(world.focused());
    ASSERT_FALSE(probe->heard.empty());
    EXPECT_FALSE(probe->heard.back());
}

}  // namespace
