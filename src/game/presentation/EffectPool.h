// A pool of trail particles that follow flying images: up to 8 wait for reuse.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Ref.h"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace ct {

class EffectPool {
  public:
    static constexpr size_t kCapacity = 8;
    static constexpr float kScale = 0.5f;
    // The trail template.
    std::string prefab = "ui/TrailParticle";

    // The World's pool.
    static EffectPool& Of(eng::World& world);

    // A pooled trail, or a new one under parent at scale 0.5 on the layer "UI"; active.
    // Null when the template is missing.
    eng::Node* Require(eng::World& world, eng::Node* parent);
    // Deactivates it and keeps it for reuse (destroys it when the pool is full).
    void Release(eng::Node* trail);
    size_t pooled() const { return pool_.size(); }

  private:
    std::deque<eng::Ref<eng::Node>> pool_;
    bool missingLogged_ = false;
};

}  // namespace ct
