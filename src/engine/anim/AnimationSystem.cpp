/*
 * Advances skeleton animations and then particle systems by the world's frame time, scaled or
 * unscaled as each one asks. The lists hold weak pointers, so being registered here keeps nothing
 * alive.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Steps the live members by index (a callback may add more) and sweeps out the dead ones.
template <class T, class F>
void StepAll(std::vector<std::weak_ptr<T>>& list, F&& step) {
    size_t dead = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // The lock keeps the member alive through its own step, even if a callback lets go of it.
        // Disabled members are skipped but stay listed.
        auto c = list[i].lock();
        if (!c || c->IsDestroyed()) {
            ++dead;
            continue;
        }
        if (c->isActiveAndEnabled()) step(*c);
    }
    if (dead > 0)
        std::erase_if(list, [](const std::weak_ptr<T>& w) {
            auto c = w.lock();
            return !c || c->IsDestroyed();
        });
}
}  // namespace

void AnimationSystem::Step(World& world) {
    const Clock& clock = world.clock();
    StepAll(skeletons_, [&](SkeletonAnimation& s) {
        s.Advance(s.useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    });
    StepAll(particles_, [&](ParticleSystem& p) {
        p.Simulate(p.useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    });
}

}  // namespace eng
