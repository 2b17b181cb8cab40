/*
 * Judges a one-finger stroke by its length, average speed and direction. The move and release
 * handlers collect points_ and call Measure, which refreshes the values the callbacks read and
 * says whether the stroke qualifies.
 */
#include "engine/input/SwipeGesture.h"

#include <cmath>

namespace eng {

// Fills start_, focus_, velocity_ and dir_ even when it returns false; once a swipe is under way
// the handlers call it just for that and ignore the answer.
bool SwipeGesture::Measure(const Finger& f) {
    Vec2 d = f.position - f.start;
    double dt = f.time - f.startTime;
    start_ = f.start;
    focus_ = f.position;
    Vec2 du{ToUnits(d.x), ToUnits(d.y)};
    velocity_ = dt > 1e-6 ? du / static_cast<float>(dt) : Vec2{};
    float ax = std::fabs(d.x), ay = std::fabs(d.y);
    // Equal sides count as horizontal. With y up, a negative y is Down.
    dir_ = ax >= ay ? (d.x < 0 ? SwipeDirection::Left : SwipeDirection::Right)
                    : (d.y < 0 ? SwipeDirection::Down : SwipeDirection::Up);
    if (du.Length() < minimumDistanceUnits) return false;
    // A stroke too quick to be timed (down and up in one event) counts as fast.
    if (dt > 1e-6 && velocity_.Length() < minimumSpeedUnits) return false;
    if (direction == SwipeDirection::Any) return true;
    if (dir_ != direction) return false;
    float along =
        (direction == SwipeDirection::Left || direction == SwipeDirection::Right) ? ax : ay;
    float across = along == ax ? ay : ax;
    // At a threshold of 0.2 and 100 pixels across, 130 along passes and 110 does not.
    return along >= across * (1 + directionThreshold);
}

void SwipeGesture::OnFingerDown(const Finger& f) {
    if (fingers().size() == 1) points_ = {f.position};
    if (fingers().size() > 1) {
        if (underWay()) {
            Report(GestureState::Ended);
            Rearm();
        }
        blocked_ = true;
    }
}

void SwipeGesture::OnFingerMoved(const Finger& f) {
    if (blocked_) return;
    points_.push_back(f.position);
    if (underWay()) {
        Measure(f);
        Report(GestureState::Executing);
        return;
    }
    if (!Measure(f)) return;
    Report(GestureState::Began);
    if (!endsWhenTouchEnds) {
        Report(GestureState::Ended);
        Rearm();
        blocked_ = true;  // one swipe per stroke
    }
}

void SwipeGesture::OnFingerUp(const Finger& f) {
    if (blocked_) return;
    // A release where the last move ended adds no duplicate point.
    if (points_.empty() || !(points_.back() == f.position)) points_.push_back(f.position);
    if (underWay()) {
        Measure(f);
        Report(GestureState::Ended);
        Rearm();
        return;
    }
    // A stroke that first qualifies at its release still gives both reports, so a callback waiting
    // for Began sees one.
    if (Measure(f)) {
        Report(GestureState::Began);
        Report(GestureState::Ended);
        Rearm();
    }
}

}  // namespace eng
