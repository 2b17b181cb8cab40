/*
 * Steps the World against a steady real-time clock, alternating condition checks, single frames
 * and short waits.
 */
#include "support/RealTime.h"

#include <chrono>
#include <thread>

namespace eng::test {

bool StepUntilReal(World& world, const std::function<bool()>& pred, double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    auto end = Clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!pred()) {
        // pred() was tested just before, so with maxSeconds 0 a condition that already holds still
        // returns true.
        if (Clock::now() >= end) return false;
        world.Step();
        if (pred()) break;
        if (Http* http = world.FindSystem<Http>(); http && http->inFlight() > 0)
            http->WaitForActivity(0.005);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace eng::test
