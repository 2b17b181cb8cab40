// Two fingers moving apart or together: Began once their distance has changed past the
// threshold, Executing on every move after, Ended when one lifts. A third finger is ignored.
#pragma once

#include <functional>

#include "engine/input/GestureRecognizer.h"

namespace eng {

class PinchGesture : public GestureRecognizer {
  public:
    float thresholdUnits = 0.01f;
    std::function<void(const PinchGesture&)> onStateChanged;

    // Distance now over distance at the previous report (at Began: at the start); above 1 the
    // fingers spread, below 1 they close.
    float scaleMultiplier() const { return multiplier_; }
    // Distance now over distance when the second finger came down.
    float totalScale() const { return startDistance_ > 0 ? distance_ / startDistance_ : 1.0f; }
    float distancePixels() const { return distance_; }

  protected:
    void OnFingerDown(const Finger& f) override;
    void OnFingerMoved(const Finger& f) override;
    void OnFingerUp(const Finger& f) override;
    void Notify() override {
        if (onStateChanged) onStateChanged(*this);
    }

  private:
    bool Pair(Vec2& a, Vec2& b) const;  // the first two fingers down
    float startDistance_ = 0, lastDistance_ = 0, distance_ = 0, multiplier_ = 1;
};

}  // namespace eng
