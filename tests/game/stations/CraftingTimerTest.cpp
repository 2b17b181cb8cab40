/*
 * Runs a crafting dial through simulated time and checks what it shows and when it reports
 * completion. The fixture builds a small node tree around the dial; the tests start it, advance
 * the world with RunSeconds and read the ring, needle, fire and scale directly. Completion is seen
 * through counters raised by lambdas, which is how a finished run is told from a stopped, paused
 * or replaced one.
 */
#include <gtest/gtest.h>

#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/stations/CraftingTimer.h"

namespace {

using ct::TimerType;

class Dial : public ::testing::Test {
  protected:
    eng::World world{{.echoLog = false}};
    ct::CraftingTimer* dial = nullptr;
    eng::SpriteRenderer* ring = nullptr;
    eng::SpriteRenderer* bg = nullptr;
    eng::Node* fire = nullptr;
    eng::Node* needle = nullptr;
    int calls = 0;

    void SetUp() override {
        eng::Node* n = world.CreateNode("dial");
        ring = world.CreateNode("timeImage", n)->AddComponent<eng::SpriteRenderer>();
        bg = world.CreateNode("bg", n)->AddComponent<eng::SpriteRenderer>();
        fire = world.CreateNode("fire", n);
        needle = world.CreateNode("zhen", n);
        dial = n->AddComponent<ct::CraftingTimer>();
        dial->init();
    }
    // The action captures the fixture, so one counter adds up every run started with it in a test.
    // gtest builds a new fixture for each test, so the count starts at 0.
    ct::CraftingTimer::Action Count() {
        return [this] { ++calls; };
    }
    // Splits 0xRRGGBB into bytes and scales each to 0..1: 0xACEC3D has red 0xAC = 172, so 172 /
    // 255 = 0.6745. The tolerance is far below one colour step (1 / 255 = 0.0039), so neighbouring
    // colours still differ. Alpha must be exactly 1.
    static bool Same(eng::Color a, uint32_t rgb) {
        auto c = [](uint32_t v) { return v / 255.0f; };
        return std::abs(a.r - c(rgb >> 16 & 0xFF)) < 1e-4f &&
               std::abs(a.g - c(rgb >> 8 & 0xFF)) < 1e-4f &&
               std::abs(a.b - c(rgb & 0xFF)) < 1e-4f && a.a == 1.0f;
    }
};

TEST_F(Dial, InitHidesIt) {
    EXPECT_FALSE(dial->IsShown());
}

TEST_F(Dial, NormalDialFillsTurnsAndCallsBackOnce) {
    dial->StartTiming(2, TimerType::Normal, Count());
    EXPECT_TRUE(dial->IsShown());
    EXPECT_TRUE(Same(ring->color, 0xACEC3D));
    EXPECT_TRUE(Same(bg->color, 0xFFFFFF));
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FALSE(dial->IsShaking());
    world.RunSeconds(1.0);
    // Half of the 2 s have passed, so the ring is half full and the needle has made half of a -360
    // degree turn.
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.03f);
    EXPECT_NEAR(needle->localRotation, -180.0f, 6.0f);
    EXPECT_FLOAT_EQ(dial->node().localScale.x, 1.0f);  // grown to full size in 0.7 s
    EXPECT_EQ(calls, 0);
    // 1.0 + 1.1 = 2.1 s, just past the end of the run.
    world.RunSeconds(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dial->IsShown());
    EXPECT_FLOAT_EQ(dial->node().localScale.x, 0.0f);
    world.RunSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Dial, UrgentWithoutTimeIsAStaticOrangeDialWithFireThatNeverCallsBack) {
    // With -1 there is no duration, so nothing may progress or finish, even after 30 s.
    dial->StartTiming(-1, TimerType::Urgent, Count());
    world.RunSeconds(30);
    EXPECT_TRUE(dial->IsShown());
    EXPECT_TRUE(Same(ring->color, 0xF94000));
    EXPECT_TRUE(Same(bg->color, 0xFFC154));
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_TRUE(dial->IsShaking());
    EXPECT_FLOAT_EQ(ring->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(needle->localRotation, 0.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(Dial, StopOnAHiddenDialIsHarmlessAndStopEndsARunningOne) {
    dial->StopTiming();
    EXPECT_FALSE(dial->IsShown());
    dial->StartTiming(1, TimerType::Urgent, Count());
    world.RunSeconds(0.5);
    dial->StopTiming();
    EXPECT_FALSE(dial->IsShown());
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FALSE(dial->IsShaking());
    EXPECT_FLOAT_EQ(needle->localRotation, 0.0f);
    // 0.5 + 2 s is well past the 1 s run, so a count of 0 proves that stopping dropped the action.
    world.RunSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Dial, PauseFreezesAndContinueEndsWithTheNewAction) {
    dial->StartTiming(2, TimerType::Normal, Count());
    world.RunSeconds(1);
    dial->Pause();
    float frozen = ring->fillAmount;
    world.RunSeconds(5);
    EXPECT_FLOAT_EQ(ring->fillAmount, frozen);
    EXPECT_TRUE(dial->IsShown());
    int continued = 0;
    dial->ContinuePlay([&] { ++continued; });
    // 1 s was left at the pause, so 1.1 s suffices; a restart of the full 2 s would not be done
    // yet.
    world.RunSeconds(1.1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(calls, 0);  // the old completion was replaced
    EXPECT_FALSE(dial->IsShown());
}

TEST_F(Dial, TimeScaleZeroFreezesTheDial) {
    dial->StartTiming(1, TimerType::Normal, Count());
    world.RunSeconds(0.5);
    world.clock().SetTimeScale(0);
    world.RunSeconds(3);
    EXPECT_EQ(calls, 0);
    world.clock().SetTimeScale(1);
    // Only scaled time counts: 0.5 + 0 + 0.6 = 1.1 s of a 1 s run.
    world.RunSeconds(0.6);
    EXPECT_EQ(calls, 1);
}

TEST_F(Dial, RestartForgetsTheOldRun) {
    dial->StartTiming(1, TimerType::Normal, Count());
    world.RunSeconds(0.5);
    int second = 0;
    dial->StartTiming(2, TimerType::Urgent, [&] { ++second; });
    world.RunSeconds(1);  // the first run would have ended here
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(dial->IsShown());
    world.RunSeconds(1.1);
    EXPECT_EQ(second, 1);
}

}  // namespace
