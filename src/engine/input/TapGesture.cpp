#include "engine/input/TapGesture.h"

namespace eng {

void TapGesture::OnFingerDown(const Finger&) {
    // A second finger makes this sequence a pinch or a pan, never a tap.
    if (fingers().size() > 1) blocked_ = true;
}

void TapGesture::OnFingerMoved(const Finger& f) {
    if (ToUnits(Vec2::Distance(f.position, f.start)) > thresholdUnits) blocked_ = true;
}

void TapGesture::OnFingerUp(const Finger& f) {
    if (blocked_ || fingers().size() != 1) return;
    if (ToUnits(Vec2::Distance(f.position, f.start)) > thresholdUnits) return;
    if (f.time - f.startTime > maximumDuration) return;
    focus_ = f.position;
    Report(GestureState::Ended);
    Rearm();
}

}  // namespace eng
