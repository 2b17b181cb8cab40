// Fingers dragged across the screen: Began once the fingers' centre has moved past the
// threshold, Executing on every move after, Ended when a finger lifts or one more comes down.
#pragma once

#include <functional>

#include "engine/input/GestureRecognizer.h"

namespace eng {

class PanGesture : public GestureRecognizer {
  public:
    int touchCount = 1;  // exactly this many fingers
    float thresholdUnits = 0.1f;
    std::function<void(const PanGesture&)> onStateChanged;

    // Screen pixels the centre moved since the previous report; at Began, since the fingers
    // came down, so a follower loses nothing to the threshold.
    Vec2 delta() const { return delta_; }
    Vec2 startFocus() const { return start_; }
    // Pixels per second over the last move (unscaled time).
    Vec2 velocity() const { return velocity_; }

  protected:
    void OnFingerDown(const Finger& f) override;
    void OnFingerMoved(const Finger& f) override;
    void OnFingerUp(const Finger& f) override;
    void Notify() override {
        if (onStateChanged) onStateChanged(*this);
    }

  private:
    void Restart();
    Vec2 start_, delta_, velocity_;
    double lastTime_ = 0;
};

}  // namespace eng
