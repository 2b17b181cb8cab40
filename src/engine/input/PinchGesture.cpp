/*
 * Tracks the distance between the first two fingers and reports its change as a ratio.
 * OnFingerDown sets the reference distance, moves compare against it and then against the previous
 * report, and a lift ends the pinch.
 */
#include "engine/input/PinchGesture.h"

namespace eng {

bool PinchGesture::Pair(Vec2& a, Vec2& b) const {
    if (fingers().size() < 2) return false;
    a = fingers()[0].position;
    b = fingers()[1].position;
    return true;
}

void PinchGesture::OnFingerDown(const Finger&) {
    Vec2 a, b;
    // A third finger must not reset the reference distance of the running pair.
    if (fingers().size() != 2 || !Pair(a, b)) return;
    startDistance_ = lastDistance_ = distance_ = Vec2::Distance(a, b);
    multiplier_ = 1;
    focus_ = (a + b) * 0.5f;
}

void PinchGesture::OnFingerMoved(const Finger& f) {
    Vec2 a, b;
    if (!Pair(a, b)) return;
    // Only the pair's own fingers drive it.
    if (f.id != fingers()[0].id && f.id != fingers()[1].id) return;
    distance_ = Vec2::Distance(a, b);
    focus_ = (a + b) * 0.5f;
    if (!underWay()) {
        if (ToUnits(std::fabs(distance_ - startDistance_)) <= thresholdUnits) return;
        // From 200 to 220 pixels gives 1.1 at Began; 242 next gives 242 / 220 = 1.1 again, while
        // totalScale() reads 1.21. Fingers that started on one spot give 1 instead of a division
        // by zero.
        multiplier_ = startDistance_ > 0 ? distance_ / startDistance_ : 1.0f;
        lastDistance_ = distance_;
        Report(GestureState::Began);
        return;
    }
    multiplier_ = lastDistance_ > 0 ? distance_ / lastDistance_ : 1.0f;
    lastDistance_ = distance_;
    Report(GestureState::Executing);
}

void PinchGesture::OnFingerUp(const Finger& f) {
    if (fingers().size() < 2) return;
    bool inPair = f.id == fingers()[0].id || f.id == fingers()[1].id;
    if (!inPair) return;
    if (underWay()) {
        // A callback that multiplies its scale on each report must not apply the last step twice.
        multiplier_ = 1;
        Report(GestureState::Ended);
        Rearm();
    }
    // With a third finger still down, the remaining two may pinch afresh.
    if (fingers().size() >= 3) {
        Vec2 p[2];
        int n = 0;
        for (auto& g : fingers())
            if (g.id != f.id && n < 2) p[n++] = g.position;
        // Measured afresh, or a new pair 500 pixels apart would be compared with the old pair's
        // 200 and jump to 2.5.
        startDistance_ = lastDistance_ = distance_ = Vec2::Distance(p[0], p[1]);
    }
}

}  // namespace eng
