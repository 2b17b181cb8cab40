/*
 * Runs a task on an owner component after a wait in game time. Schedule records the owner in a
 * World service and Cancel reads it back from there.
 */
#include "game/core/TimerSchedule.h"

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"

namespace ct::TimerSchedule {

namespace {

struct State {
    eng::Ref<eng::Component> owner;
};

// The parameters are taken by value because the coroutine outlives the call that started it.
eng::Routine Delayed(double delay, std::function<void()> task) {
    co_await eng::Wait(delay);
    if (task) task();
}

}  // namespace

void Schedule(eng::Component* owner, double delay, std::function<void()> task) {
    eng::World* w = eng::World::Current();
    if (!w) return;
    // Stored before the check, so a null owner also replaces the remembered one.
    w->Service<State>().owner = owner;
    if (!owner || owner->IsDestroyed()) return;
    eng::StartRoutine(*owner, Delayed(delay, std::move(task)));
}

void Cancel() {
    eng::World* w = eng::World::Current();
    if (!w) return;
    State& s = w->Service<State>();
    if (eng::Component* owner = s.owner.get()) eng::StopAllRoutines(*owner);
    s.owner.reset();
}

}  // namespace ct::TimerSchedule
