// The one delayed task: game-time wait, a later owner replacing the earlier, cancel.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "game/core/TimerSchedule.h"

namespace ct {
namespace {

eng::Routine Forever(int* ticks) {
    while (true) {
        co_await eng::NextFrame();
        ++*ticks;
    }
}

TEST(TimerSchedule, RunsAfterGameTimeAndCancelEndsTheOwnersRoutines) {
    eng::World w({.echoLog = false});
    auto* first = w.CreateNode("first")->AddComponent<eng::Behaviour>();
    auto* second = w.CreateNode("second")->AddComponent<eng::Behaviour>();
    int ran = 0;
    TimerSchedule::Schedule(first, 2.0, [&] { ++ran; });
    w.RunSeconds(1.0);
    w.clock().SetTimeScale(0);  // a pause holds the wait
    w.RunSeconds(5.0);
    EXPECT_EQ(ran, 0);
    w.clock().SetTimeScale(1);
    w.RunSeconds(1.1);
    EXPECT_EQ(ran, 1);

    // A later call takes over as owner; Cancel stops all of that owner's routines only.
    int ticks = 0;
    TimerSchedule::Schedule(first, 1.0, [&] { ran += 10; });
    TimerSchedule::Schedule(second, 1.0, [&] { ran += 100; });
    eng::StartRoutine(*second, Forever(&ticks));
    w.RunFrames(3);
    TimerSchedule::Cancel();
    const int ticksAtCancel = ticks;
    w.RunSeconds(1.5);
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(ticks, ticksAtCancel);
    TimerSchedule::Cancel();  // nothing remembered: nothing happens

    TimerSchedule::Schedule(nullptr, 0.1, [&] { ran = -1; });
    w.RunSeconds(0.5);
    EXPECT_EQ(ran, 11);
}

}  // namespace
}  // namespace ct
