// Particles that fly to a point: emits a batch, waits, then steers every live particle
// straight at the point, faster and faster, killing each one that arrives. Unscaled time.
#pragma once

#include <vector>

#include "engine/anim/ParticleTypes.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace ct {

class ParticleTargetMove : public eng::Behaviour {
  public:
    float speed = 0.1f;
    float speedAddDelta = 2;
    float delayTime = 1;
    float speedAdd = 0;
    bool isActive = false;
    bool oncePar = false;  // one burst rather than a stream
    float originEmissionRate = 0;
    eng::Vec3 wPos;

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;
    void Play(eng::Vec3 pos, int emit_count);

  private:
    void Steer(float dt);
    eng::Ref<eng::ParticleSystem> ps_;
    std::vector<eng::Particle> buffer_;
    double steerAt_ = -1;  // unscaled time at which steering starts
};

}  // namespace ct
