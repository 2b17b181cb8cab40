// A fast one-finger stroke. Recognised once the finger has gone far and fast enough from where
// it came down; with endsWhenTouchEnds it then reports Executing on every move (a trail can
// follow the finger) and Ended when the finger lifts, else it ends at once.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/GestureRecognizer.h"

namespace eng {

enum class SwipeDirection { Any, Left, Right, Up, Down };

class SwipeGesture : public GestureRecognizer {
  public:
    SwipeDirection direction = SwipeDirection::Any;  // the direction asked for
    float minimumDistanceUnits = 0.2f;
    float minimumSpeedUnits = 0.2f;  // units per second, averaged from the start
    // For a set direction, the stroke along it must be this much (0.2 = 20 %) longer than
    // across it.
    float directionThreshold = 0.2f;
    bool endsWhenTouchEnds = true;
    std::function<void(const SwipeGesture&)> onStateChanged;

    // The dominant direction of the stroke so far (Left/Right/Up/Down).
    SwipeDirection swipeDirection() const { return dir_; }
    Vec2 startPosition() const { return start_; }
    Vec2 endPosition() const { return focus_; }
    // Units per second from the start to now.
    Vec2 velocity() const { return velocity_; }
    float speed() const { return velocity_.Length(); }
    // Every position of the stroke so far, from where the finger came down.
    const std::vector<Vec2>& points() const { return points_; }

  protected:
    void OnFingerDown(const Finger& f) override;
    void OnFingerMoved(const Finger& f) override;
    void OnFingerUp(const Finger& f) override;
    void Notify() override {
        if (onStateChanged) onStateChanged(*this);
    }

  private:
    bool Measure(const Finger& f);  // updates the stroke; true when it counts as a swipe
    Vec2 start_, velocity_;
    std::vector<Vec2> points_;
    SwipeDirection dir_ = SwipeDirection::Any;
};

}  // namespace eng
