// Simulated time of one World: scaled and unscaled frame time, the time scale and the frame
// count. The simulation advances in fixed steps; at time scale 0 scaled time stands still.
#pragma once

#include <cstdint>

namespace eng {

class Clock {
  public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    // Called once per frame by the World with the unscaled step length.
    void Advance(double unscaledDelta);

    float deltaTime() const { return static_cast<float>(delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double time() const { return time_; }                  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }  // real seconds since start
    int64_t frameCount() const { return frames_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

  private:
    double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0;
    int64_t frames_ = 0;
    float timeScale_ = 1;
};

}  // namespace eng
