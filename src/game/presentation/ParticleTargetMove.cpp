/*
 * Emits particles and later pulls them to a target point. Play restores the emission setting,
 * emits the batch and sets a start time; Update waits for that time and then calls Steer each
 * frame, which moves the particles through a reused buffer. Steering ends when no particles are
 * left, and a new Play starts the cycle again.
 */
#include "game/presentation/ParticleTargetMove.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace ct {

void ParticleTargetMove::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "speed", speed);
    eng::json_fields::Read(f, "speedAddDelta", speedAddDelta);
    eng::json_fields::Read(f, "delayTime", delayTime);
    eng::json_fields::Read(f, "oncePar", oncePar);
}

void ParticleTargetMove::Awake() {
    ps_ = node().GetComponent<eng::ParticleSystem>();
    eng::ParticleSystem* ps = ps_.get();
    if (!ps) return;
    buffer_.resize(static_cast<size_t>(std::max(0, ps->maxParticles)));
    // Keeps the burst count or the stream rate, depending on oncePar, so that Play can put it
    // back: Steer sets the rate to 0 once particles arrive.
    if (oncePar)
        originEmissionRate = ps->bursts.empty() ? 0.f : static_cast<float>(ps->bursts[0].count);
    else
        originEmissionRate = ps->rateOverTime;
}

void ParticleTargetMove::Play(eng::Vec3 pos, int emit_count) {
    eng::ParticleSystem* ps = ps_.get();
    if (!ps) return;
    wPos = pos;
    if (oncePar) {
        if (!ps->bursts.empty()) ps->bursts[0].count = static_cast<int>(originEmissionRate);
    } else {
        ps->rateOverTime = originEmissionRate;
    }
    ps->Stop();
    ps->Emit(emit_count);
    // Playing again during a flight halts steering and its speed gain until the new delay has
    // passed.
    isActive = false;
    speedAdd = 0;
    steerAt_ = world().clock().unscaledTime() + delayTime + 0.01;
}

void ParticleTargetMove::Update() {
    // A negative steerAt_ means no start is pending, so each Play switches steering on once.
    if (steerAt_ >= 0 && world().clock().unscaledTime() >= steerAt_) {
        steerAt_ = -1;
        isActive = true;
    }
    if (isActive) Steer(world().clock().unscaledDeltaTime());
}

void ParticleTargetMove::Steer(float dt) {
    eng::ParticleSystem* ps = ps_.get();
    if (!ps || ps->particleCount() == 0) {
        if (ps) ps->Stop();
        isActive = false;
        speedAdd = 0;
        return;
    }
    // With speed 0.1, speedAddDelta 2 and frames of 0.1 seconds, the first step is 0.3 * 0.1 =
    // 0.03 and the second 0.5 * 0.1 = 0.05.
    speedAdd += dt * speedAddDelta;
    const float step = (speed + speedAdd) * dt;
    // The target in the particles' own space.
    eng::Vec2 target = wPos.xy();
    if (ps->simulationSpace == eng::SimulationSpace::Local)
        target = node().InverseTransformPoint(target);
    const int n = ps->GetParticles(buffer_);
    for (int i = 0; i < n; ++i) {
        eng::Particle& p = buffer_[static_cast<size_t>(i)];
        const eng::Vec2 d = target - p.position;
        const float dist = std::sqrt(d.x * d.x + d.y * d.y);
        // A particle within one step is put on the target, which prevents overshooting and, as
        // long as step is not negative, keeps a zero distance out of the division below.
        if (dist <= step) {
            p.position = target;
            p.remainingLifetime = 0;
            if (!oncePar) ps->rateOverTime = 0;
        } else {
            p.position += d * (step / dist);
        }
    }
    // The loop changed copies in the buffer; this writes them back to the system.
    ps->SetParticles(buffer_, n);
}

}  // namespace ct
