// Stepping a World while something outside it (the network) takes real time. RunUntil counts
// frames, and a headless frame is far shorter than a network round trip, so tests that wait
// on a web request step with these instead.
#pragma once

#include <functional>

#include "engine/core/Async.h"
#include "engine/io/Http.h"
#include "engine/scene/World.h"

namespace eng::test {

// Steps until pred() holds or maxSeconds of real time went by; between frames it waits for
// network news (up to a few milliseconds) instead of spinning. False on time-out.
bool StepUntilReal(World& world, const std::function<bool()>& pred, double maxSeconds = 10);

template <class T>
bool StepUntilDone(World& world, const Pending<T>& pending, double maxSeconds = 10) {
    return StepUntilReal(
        world, [&] { return pending.IsDone(); }, maxSeconds);
}

}  // namespace eng::test
