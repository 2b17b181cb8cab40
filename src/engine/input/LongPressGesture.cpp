/*
 * Times one finger from its press and turns the wait into reports. Tick makes the decision to
 * begin, whether the clock, a move or a release calls it; blocked_ shuts out a stroke that
 * wandered or was joined by a second finger.
 */
#include "engine/input/LongPressGesture.h"

namespace eng {

void LongPressGesture::OnFingerDown(const Finger& f) {
    if (fingers().size() > 1) {
        if (underWay()) {
            Report(GestureState::Ended);
            Rearm();
        }
        blocked_ = true;
        return;
    }
    start_ = focus_ = f.position;
    startTime_ = f.time;
    duration_ = 0;
}

void LongPressGesture::Tick(double now) {
    if (blocked_ || underWay() || fingers().size() != 1) return;
    duration_ = now - startTime_;
    // The slack absorbs rounding: 2.3 - 2.0 in doubles comes out just under 0.3.
    if (duration_ + 1e-9 < minimumDuration) return;
    Report(GestureState::Began);
}

void LongPressGesture::OnFingerMoved(const Finger& f) {
    if (blocked_) return;
    focus_ = f.position;
    duration_ = f.time - startTime_;
    if (underWay()) {
        Report(GestureState::Executing);
        return;
    }
    // Tested before the time, so a move that arrives late but too far away counts as a drag, not
    // as a press.
    if (ToUnits(Vec2::Distance(f.position, start_)) > thresholdUnits) {
        blocked_ = true;  // it became a drag
        return;
    }
    Tick(f.time);
}

void LongPressGesture::OnFingerUp(const Finger& f) {
    if (blocked_) return;
    focus_ = f.position;
    duration_ = f.time - startTime_;
    if (!underWay()) Tick(f.time);  // held long enough though no tick came in between
    if (underWay()) {
        Report(GestureState::Ended);
        Rearm();
    }
}

}  // namespace eng
