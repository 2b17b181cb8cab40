/*
 * Follows the centre of the fingers and reports how it moves. start_ and focus_ stay equal until
 * the pan begins; from then on focus_ holds the centre at the last report, from which the next
 * delta and velocity are taken.
 */
#include "engine/input/PanGesture.h"

#include <algorithm>

namespace eng {

void PanGesture::Restart() {
    start_ = focus_ = Centroid();
    delta_ = velocity_ = {};
    double t = 0;
    for (auto& f : fingers()) t = std::max(t, f.time);
    lastTime_ = t;
}

void PanGesture::OnFingerDown(const Finger&) {
    // Reported before Restart, so the callback still sees the start of the pan that ended.
    if (underWay()) {  // the finger count changed: this pan is over
        Report(GestureState::Ended);
        Rearm();
    }
    Restart();
}

void PanGesture::OnFingerMoved(const Finger& f) {
    if (static_cast<int>(fingers().size()) != touchCount) return;
    Vec2 c = Centroid();
    double dt = f.time - lastTime_;
    if (!underWay()) {
        // Returns without touching focus_ or lastTime_, so the first report covers the whole way:
        // from (100, 100) to (130, 100) in 0.1 s gives delta (30, 0) and velocity (300, 0).
        if (ToUnits(Vec2::Distance(c, start_)) <= thresholdUnits) return;
        delta_ = c - start_;
        velocity_ = dt > 0 ? (c - focus_) / static_cast<float>(dt) : Vec2{};
        focus_ = c;
        lastTime_ = f.time;
        Report(GestureState::Began);
        return;
    }
    delta_ = c - focus_;
    velocity_ = dt > 0 ? delta_ / static_cast<float>(dt) : Vec2{};
    focus_ = c;
    lastTime_ = f.time;
    Report(GestureState::Executing);
}

void PanGesture::OnFingerUp(const Finger& f) {
    if (underWay()) {
        focus_ = Centroid();
        // The last move was already reported; velocity_ keeps its value for the callback.
        delta_ = {};
        Report(GestureState::Ended);
        Rearm();
    }
    // The remaining fingers may start a new pan from where they are.
    Vec2 sum;
    int n = 0;
    for (auto& g : fingers())
        if (g.id != f.id) {
            sum += g.position;
            ++n;
        }
    if (n > 0) start_ = focus_ = sum / static_cast<float>(n);
    lastTime_ = f.time;
}

}  // namespace eng
