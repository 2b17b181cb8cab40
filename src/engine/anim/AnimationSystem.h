// Steps every live SkeletonAnimation and ParticleSystem of a World once per frame, at
// Phase::Animations, in the order they were created.
#pragma once

#include <vector>

#include "engine/scene/WorldSystem.h"

namespace eng {

class SkeletonAnimation;
class ParticleSystem;

class AnimationSystem : public WorldSystem {
  public:
    explicit AnimationSystem(World&) {}
    int phase() const override { return Phase::Animations; }
    void Step(World& world) override;

    // Listed when woken, unlisted when destroyed (their OnDestroy).
    void Add(SkeletonAnimation* s) { skeletons_.push_back(s); }
    void Add(ParticleSystem* p) { particles_.push_back(p); }
    void Remove(SkeletonAnimation* s);
    void Remove(ParticleSystem* p);

  private:
    // Plain pointers, so a frame takes no reference counts; a removed one leaves a null that
    // the next step sweeps (removal may come from a callback in the middle of a step).
    std::vector<SkeletonAnimation*> skeletons_;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace eng
