// A node's particle emitter: emission over time and in bursts, over a duration that may loop;
// start values per particle; a spawn shape; gravity; size and colour over life; local or world
// simulation. Game code may read and write the live particles (to steer them somewhere).
// Stepped by AnimationSystem; every random draw comes from the World's generator.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/DrawList.h"

namespace eng {

class ParticleSystem : public Behaviour, public DrawSource {
  public:
    // ---- main
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    MinMaxFloat startLifetime{5};
    MinMaxFloat startSpeed{5};
    MinMaxFloat startSize{1};
    MinMaxFloat startRotation{0};  // degrees
    MinMaxFloat angularVelocity{0};
    MinMaxColor startColor;
    Vec2 gravity{0, 0};  // units per second squared, in the simulation space

    // ---- emission
    bool emissionEnabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;

    ShapeSettings shape;

    bool sizeOverLifetimeEnabled = false;
    Curve sizeOverLifetime;  // multiplies the start size
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;  // multiplies the start colour

    // ---- drawing
    std::string spriteName;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts from the beginning when stopped; resumes when paused.
    void Play();
    void Stop(ParticleStopBehavior how = ParticleStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    // Emits count particles now, playing or not (capped by maxParticles).
    void Emit(int count);
    // Restarts the cycle clock and the bursts without touching live particles.
    void Restart();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Emitting or still showing particles.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return static_cast<float>(cycleTime_); }  // seconds into the cycle

    // ---- live particles (positions in the simulation space)
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies up to out.size() particles into out; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the first count particles (count <= particleCount()); a remaining lifetime of
    // 0 or less removes the particle at the next step.
    void SetParticles(const std::vector<Particle>& in, int count);
    std::vector<Particle>& MutableParticles() { return particles_; }

    // One step of dt seconds (simulationSpeed applied): age, move, die, emit.
    void Simulate(float dt);

    // Where a particle is in the world, and everything the front end draws.
    Vec2 ParticleWorldPosition(const Particle& p) const;
    void GetDrawParticles(std::vector<ParticleDraw>& out) const;
    // The live particles for the draw list (the unseen ones, clear or of no size, left out).
    const std::string& drawLayerName() const override { return sortingLayer; }
    int drawOrder() const override { return sortingOrder; }
    void AppendDrawItems(std::vector<DrawItem>& out) const override;
    Color CurrentColor(const Particle& p) const {
        return colorOverLifetimeEnabled
                   ? p.startColor * colorOverLifetime.Evaluate(p.normalizedAge())
                   : p.startColor;
    }
    float CurrentSize(const Particle& p) const {
        return sizeOverLifetimeEnabled ? p.startSize * sizeOverLifetime.Evaluate(p.normalizedAge())
                                       : p.startSize;
    }

  private:
    enum class State { Stopped, Playing, Paused };
    void Spawn(float age);
    void EmitOverInterval(double d);

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    double cycleTime_ = 0;  // seconds into the current cycle
    double rateCarry_ = 0;  // fraction of a particle owed by the rate
};

}  // namespace eng
