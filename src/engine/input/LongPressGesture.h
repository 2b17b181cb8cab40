// One finger held still: Began once it has stayed down for the minimum duration without
// wandering past the tolerance; after that Executing on every move and Ended when it lifts.
#pragma once

#include <functional>

#include "engine/input/GestureRecognizer.h"

namespace eng {

class LongPressGesture : public GestureRecognizer {
  public:
    double minimumDuration = 0.3;  // seconds, unscaled
    float thresholdUnits = 0.2f;   // movement allowed before it begins
    std::function<void(const LongPressGesture&)> onStateChanged;

    Vec2 startPosition() const { return start_; }
    // Seconds the finger has been down, as of the last report or tick.
    double duration() const { return duration_; }

    void Tick(double unscaledNow) override;

  protected:
    void OnFingerDown(const Finger& f) override;
    void OnFingerMoved(const Finger& f) override;
    void OnFingerUp(const Finger& f) override;
    void Notify() override {
        if (onStateChanged) onStateChanged(*this);
    }

  private:
    Vec2 start_;
    double startTime_ = 0, duration_ = 0;
};

}  // namespace eng
