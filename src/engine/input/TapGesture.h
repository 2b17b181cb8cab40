// A quick touch and release of one finger that stays near where it came down. Reports only
// Ended, once per tap, with focus() at the release point.
#pragma once

#include <functional>

#include "engine/input/GestureRecognizer.h"

namespace eng {

class TapGesture : public GestureRecognizer {
  public:
    float thresholdUnits = 0.35f;   // the finger may wander this far
    double maximumDuration = 0.35;  // seconds from down to up
    std::function<void(const TapGesture&)> onStateChanged;

  protected:
    void OnFingerDown(const Finger& f) override;
    void OnFingerMoved(const Finger& f) override;
    void OnFingerUp(const Finger& f) override;
    void OnCutOff() override {}
    void Notify() override {
        if (onStateChanged) onStateChanged(*this);
    }
};

}  // namespace eng
