/*
 * Walks two lists of raw component pointers each step, skeletons before particles, while callbacks
 * may add to or remove from those lists; removal only nulls an entry, and the stepping loop erases
 * the nulls it met once it has finished.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Steps the live members by index (a callback may add more) and sweeps out the removed ones.
template <class T, class F>
void StepAll(std::vector<T*>& list, F&& step) {
    bool removed = false;
    // Size and element are read afresh on each pass, since a callback's push_back may reallocate
    // the list; a member added mid-step is reached in the same loop.
    for (size_t i = 0; i < list.size(); ++i) {
        T* c = list[i];
        if (!c) {
            removed = true;
            continue;
        }
        if (c->ActiveAndEnabled()) step(*c);
    }
    if (removed) std::erase(list, nullptr);
}
template <class T>
void Unlist(std::vector<T*>& list, T* c) {
    auto it = std::find(list.begin(), list.end(), c);
    if (it != list.end()) *it = nullptr;
}
}  // namespace

void AnimationSystem::Remove(SkeletonAnimation* s) {
    Unlist(skeletons_, s);
}
void AnimationSystem::Remove(ParticleSystem* p) {
    Unlist(particles_, p);
}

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
