/*
 * Spawns and ages particles and hands them out for drawing. Awake and OnDestroy list and unlist
 * the component with AnimationSystem, whose step calls Simulate: it moves the live particles
 * first, then emits new ones through EmitOverInterval and Spawn. Play, Restart and Stop steer this
 * through state_ and emitting_, while cycleTime_ and rateCarry_ carry the emission position from
 * one step to the next. GetDrawParticles and AppendDrawItems turn the live particles into
 * world-space draw data.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/World.h"

namespace eng {

void ParticleSystem::Awake() {
    world().System<AnimationSystem>().Add(this);
}

void ParticleSystem::OnDestroy() {
    world().System<AnimationSystem>().Remove(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

// A pooled effect that is switched off comes back fresh.
void ParticleSystem::OnDisable() {
    Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Play() {
    // Resuming from a pause keeps cycleTime_ and rateCarry_, so emission continues where it
    // stopped; from Stopped the cycle starts over.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    Restart();
}

// Resets the emission cycle only: particles still alive from an earlier run stay and go on ageing.
void ParticleSystem::Restart() {
    state_ = State::Playing;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

// Without the clear, live particles play out, because Simulate still ages them in the Stopped
// state.
void ParticleSystem::Stop(ParticleStopBehavior how) {
    state_ = State::Stopped;
    emitting_ = false;
    if (how == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Pause() {
    state_ = State::Paused;
}
void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // count is raised to 0 before the cast, as a negative one would become a huge size_t; only
    // existing particles are overwritten, none added.
    size_t n = std::min({static_cast<size_t>(std::max(count, 0)), in.size(), particles_.size()});
    std::copy_n(in.begin(), n, particles_.begin());
}

void ParticleSystem::Spawn(float age) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Random& r = world().random();
    Particle p;
    Vec2 pos = shape.offset;
    float dir = shape.direction;
    switch (shape.type) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Circle: {
            float a = r.Range(0.0f, 360.0f);
            // The square root spreads particles evenly over the disc's area instead of crowding
            // the centre: a value of 0.25 lands at half the radius.
            float dist = shape.fromEdge ? shape.radius
                                        : shape.radius * std::sqrt(static_cast<float>(r.Value()));
            pos += Vec2{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)} * dist;
            dir = a;
            break;
        }
        case ParticleShape::Box:
            pos.x += (static_cast<float>(r.Value()) - 0.5f) * shape.boxSize.x;
            pos.y += (static_cast<float>(r.Value()) - 0.5f) * shape.boxSize.y;
            break;
        case ParticleShape::Cone: {
            dir += r.Range(-shape.angle, shape.angle);
            float across = r.Range(-shape.radius, shape.radius);
            float base = shape.direction * kDeg2Rad;
            pos += Vec2{-std::sin(base), std::cos(base)} * across;
            break;
        }
    }
    float speed = startSpeed.Draw(r);
    p.velocity = Vec2{std::cos(dir * kDeg2Rad), std::sin(dir * kDeg2Rad)} * speed;
    p.startLifetime = startLifetime.Draw(r);
    p.startSize = startSize.Draw(r);
    p.rotation = startRotation.Draw(r);
    p.angularVelocity = angularVelocity.Draw(r);
    p.startColor = startColor.Draw(r);
    if (age >= p.startLifetime) return;  // born and gone within the step
    if (simulationSpace == SimulationSpace::World) {
        // The node's matrix is baked in at birth, so later node movement leaves the motion of
        // world-space particles alone.
        Affine2 m = node().WorldMatrix();
        pos = m.Apply(pos);
        p.velocity = m.ApplyVector(p.velocity);
    }
    // Particles born part-way through a step are aged by the rest of it.
    p.position = pos + p.velocity * age + gravity * (0.5f * age * age);
    // Comes after the position, which needs the birth velocity; its half-square term already
    // covers gravity's share.
    p.velocity += gravity * age;
    p.rotation += p.angularVelocity * age;
    p.remainingLifetime = p.startLifetime - age;
    particles_.push_back(p);
}

// Emission over d seconds of play starting at cycleTime_, the cycle wrapping when looping.
void ParticleSystem::EmitOverInterval(double d) {
    double dur = std::max(static_cast<double>(duration), 1e-3);
    double o = 0;
    // Each pass covers the part of the step inside one cycle: when looping with a duration of 1,
    // cycleTime_ 0.9 and d 0.3, it runs 0.1, wraps, then runs 0.2.
    for (int guard = 0; guard < 100000; ++guard) {
        double c0 = cycleTime_;
        double seg = std::min(d - o, dur - c0);
        if (seg < 0) seg = 0;
        if (emissionEnabled) {
            for (const Burst& b : bursts) {
                int cycles = b.cycles > 0 ? b.cycles : 1 << 30;
                double iv = std::max(b.interval, 1e-4f);
                // Repeats before this segment are long past: start at the first one due.
                int first = c0 > b.time ? static_cast<int>(std::floor((c0 - b.time) / iv)) : 0;
                for (int i = first; i < cycles; ++i) {
                    double bt = b.time + static_cast<double>(i) * iv;
                    // A repeat due exactly where the step ends inside the cycle is left for the
                    // next step, so it fires once.
                    if (bt >= dur || bt >= c0 + seg) break;
                    // The floor can land on a repeat just before the segment: c0 1.05, time 0 and
                    // interval 0.5 start at i = 2, due at 1.0, which is already past.
                    if (bt < c0) continue;
                    float age = static_cast<float>(d - (o + (bt - c0)));
                    for (int k = 0; k < b.count; ++k) Spawn(age);
                }
            }
            if (rateOverTime > 0 && seg > 0) {
                // Fractions of a particle carry over: rate 10, carry 0.5 and seg 0.16 owe 2.1, so
                // two spawn, at 0.05 and 0.15 into the segment, and 0.1 is kept.
                double owed = rateCarry_ + rateOverTime * seg;
                int n = static_cast<int>(std::floor(owed));
                for (int k = 1; k <= n; ++k) {
                    double at = o + (k - rateCarry_) / rateOverTime;
                    Spawn(static_cast<float>(std::max(0.0, d - at)));
                }
                rateCarry_ = owed - n;
            }
        }
        o += seg;
        cycleTime_ += seg;
        if (cycleTime_ < dur - 1e-9) return;
        if (!looping) {
            cycleTime_ = dur;
            emitting_ = false;
            return;
        }
        cycleTime_ = 0;
        if (o >= d) return;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused) return;
    float d = dt * simulationSpeed;
    if (d <= 0) return;
    {
        Vec2 fall = gravity * (0.5f * d * d);
        Vec2 dv = gravity * d;
        size_t w = 0;
        for (size_t i = 0; i < particles_.size(); ++i) {
            Particle& p = particles_[i];
            p.remainingLifetime -= d;
            if (p.remainingLifetime <= 0) continue;
            p.position += p.velocity * d + fall;
            p.velocity += dv;
            p.rotation += p.angularVelocity * d;
            if (w != i) particles_[w] = p;
            ++w;
        }
        particles_.resize(w);
    }
    // Emission follows the ageing pass because Spawn already ages newborns to the step's end; the
    // other order would move them twice.
    if (isEmitting()) EmitOverInterval(d);
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

Vec2 ParticleSystem::ParticleWorldPosition(const Particle& p) const {
    if (simulationSpace == SimulationSpace::World) return p.position;
    return node().WorldMatrix().Apply(p.position);
}

void ParticleSystem::GetDrawParticles(std::vector<ParticleDraw>& out) const {
    Affine2 m = node().WorldMatrix();
    // Size follows the node's x scale in both simulation spaces; position and rotation take the
    // node's transform only in Local.
    float scale = std::fabs(m.Scale().x);
    float rot = m.RotationDeg();
    bool local = simulationSpace == SimulationSpace::Local;
    out.reserve(out.size() + particles_.size());
    for (const Particle& p : particles_) {
        ParticleDraw& d = out.emplace_back();
        d.position = local ? m.Apply(p.position) : p.position;
        d.size = CurrentSize(p) * scale;
        d.rotation = p.rotation + (local ? rot : 0.0f);
        d.color = CurrentColor(p);
    }
}

void ParticleSystem::AppendDrawItems(std::vector<DrawItem>& out) const {
    if (particles_.empty()) return;
    thread_local std::vector<ParticleDraw> draws;
    draws.clear();
    GetDrawParticles(draws);
    for (const ParticleDraw& p : draws) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        DrawItem& d = out.emplace_back();
        d.kind = DrawItem::Kind::Particle;
        // Points at this component's own string, so the item must not outlive the component.
        d.spriteName = &spriteName;
        d.transform = Affine2::FromTRS({p.position.x, p.position.y, 0}, p.rotation, Vec3::One());
        d.color = p.color;
        d.size = p.size;
    }
}

}  // namespace eng
