// Steps every live SkeletonAnimation and ParticleSystem of a World once per frame, at
// Phase::Animations, in the order they were created.
#pragma once

#include <memory>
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

    void Add(const std::shared_ptr<SkeletonAnimation>& s) { skeletons_.push_back(s); }
    void Add(const std::shared_ptr<ParticleSystem>& p) { particles_.push_back(p); }

  private:
    std::vector<std::weak_ptr<SkeletonAnimation>> skeletons_;
    std::vector<std::weak_ptr<ParticleSystem>> particles_;
};

}  // namespace eng
