// One delayed task at a time, run after a wait in game time on a remembered owner (the
// analytics thinking-time event uses it). Per World.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ct::TimerSchedule {

// Makes owner the one timer owner (replacing any earlier one) and starts on it a routine that
// waits delay seconds of game time and then runs task. Nothing starts on a missing, destroyed
// or inactive owner.
void Schedule(eng::Component* owner, double delay, std::function<void()> task);
// Stops every routine of the remembered owner (not only timer steps) and forgets it.
void Cancel();

}  // namespace ct::TimerSchedule
