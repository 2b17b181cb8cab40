/*
 * Queues touches as the sources deliver them and plays them out once per Step. InjectTouch stamps
 * a touch and appends it to queue_; Step ages touches_, takes the whole queue and hands its
 * entries one by one to Dispatch, which updates fingers_ and touches_ before the interceptor and
 * the listeners run. lastQueued_ follows the queueing side and fingers_ the dispatched side, so
 * the two differ between a TouchDown and the next Step.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

Input::Input(World& world) : world_(world) {}

// Finds or creates the entry of a finger. The reference points into a vector, so a later call that
// adds another finger may leave it dangling.
Input::LastQueued& Input::Last(int id) {
    for (auto& l : lastQueued_)
        if (l.id == id) return l;
    lastQueued_.push_back({id, {}, false});
    return lastQueued_.back();
}

void Input::InjectTouch(Touch t) {
    LastQueued& last = Last(t.id);
    // A finger last queued at (100, 200) and moved to (110, 195) gets delta (10, -5); a press has
    // no earlier point to measure from.
    t.delta = t.phase == TouchPhase::Began ? Vec2{} : t.position - last.position;
    t.time = world_.clock().unscaledTime();
    queue_.push_back(t);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        // Finger ids of some devices never repeat: forget the finger once it is up.
        lastQueued_.erase(lastQueued_.begin() + (&last - lastQueued_.data()));
        return;
    }
    last.position = t.position;
    last.down = true;
}

void Input::TouchDown(int id, Vec2 p) {
    InjectTouch({id, TouchPhase::Began, p, {}, 0});
}
void Input::TouchMove(int id, Vec2 p) {
    InjectTouch({id, TouchPhase::Moved, p, {}, 0});
}
void Input::TouchUp(int id, Vec2 p) {
    InjectTouch({id, TouchPhase::Ended, p, {}, 0});
}
void Input::TouchUp(int id) {
    // The position is copied into the call before InjectTouch erases the entry it came from.
    TouchUp(id, Last(id).position);
}
void Input::TouchCancel(int id) {
    InjectTouch({id, TouchPhase::Canceled, Last(id).position, {}, 0});
}

void Input::AddListener(SceneTouchListener* l) {
    if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end())
        listeners_.push_back(l);
}

void Input::RemoveListener(SceneTouchListener* l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

// The reference into touches_ holds until the next Step, which erases and appends entries.
const Touch& Input::GetTouch(int index) const {
    static const Touch kNone{};
    if (index < 0 || index >= touchCount()) return kNone;
    return touches_[index];
}

Input::Finger* Input::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// Follows dispatched touches: a press still waiting in the queue does not count yet.
bool Input::IsFingerDown(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.id == id; });
}

bool Input::IsOverInterface(int id) const {
    for (auto& f : fingers_)
        if (f.id == id) return f.blocked;
    return false;
}

// Checks both lists: lastQueued_ knows a press still in the queue, fingers_ a finger whose release
// is queued but not yet dispatched. With 1000 and 1001 taken it returns 1002. Nothing is reserved,
// so two calls in a row give the same id.
int Input::FreeFingerId() const {
    int id = 1000;
    auto used = [&](int v) {
        if (std::any_of(fingers_.begin(), fingers_.end(),
                        [&](const Finger& f) { return f.id == v; }))
            return true;
        return std::any_of(lastQueued_.begin(), lastQueued_.end(),
                           [&](const LastQueued& l) { return l.id == v && l.down; });
    };
    while (used(id)) ++id;
    return id;
}

void Input::Step(World&) {
    // Touches that ended last frame leave; the rest stand still until an event says otherwise.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // Must come before the batch, or it would wipe the phases and deltas that Dispatch records.
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    // Handlers may queue more touches (a click by name from a handler): those wait a frame.
    std::vector<Touch> batch;
    batch.swap(queue_);
    for (const Touch& t : batch) Dispatch(t);
}

void Input::Dispatch(const Touch& t) {
    Finger* f = FindFinger(t.id);
    if (t.phase == TouchPhase::Began) {
        if (f) {
            // A second press of a finger still down: end the old touch first.
            Touch cancel = t;
            cancel.phase = TouchPhase::Canceled;
            cancel.delta = {};
            // The nested call erases the entry f points to, so f must not be used after it.
            Dispatch(cancel);
        }
        fingers_.push_back({t.id, false});
        RecordCurrent(t);
        bool blocked = interceptor_ && interceptor_->InterceptTouch(t);
        // Looked up anew because push_back may have moved the array.
        if (Finger* nf = FindFinger(t.id)) nf->blocked = blocked;
        if (!blocked) DeliverToScene(t);
        return;
    }
    if (!f) {
        Log::Error("Input: touch " + std::to_string(t.id) + " without a press, dropped");
        return;
    }
    bool blocked = f->blocked;
    bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // The finger leaves before anyone hears of its release: inside the handlers IsFingerDown is
    // already false while GetTouch still lists the touch. The erase also leaves f dangling, hence
    // the copy of blocked above.
    if (ends) fingers_.erase(fingers_.begin() + (f - fingers_.data()));
    RecordCurrent(t);
    if (interceptor_) interceptor_->InterceptTouch(t);
    if (!blocked) DeliverToScene(t);
}

// A listener removed by an earlier one during this touch is skipped, so its pointer is not called;
// one added meanwhile waits for the next touch.
void Input::DeliverToScene(const Touch& t) {
    auto copy = listeners_;  // listeners may add or remove listeners
    for (SceneTouchListener* l : copy)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            l->OnSceneTouch(t);
}

void Input::RecordCurrent(const Touch& t) {
    for (auto& cur : touches_) {
        if (cur.id != t.id) continue;
        // Lifted and pressed again within one frame: the new press takes over the entry, and its
        // delta starts from zero.
        if (t.phase == TouchPhase::Began) {
            cur = t;
        } else {
            // Moves of (3, 0) and (2, 1) in one frame give (5, 1).
            Vec2 d = cur.delta + t.delta;
            // Began then Ended in one frame still shows as Ended; moves add up.
            cur.phase = t.phase;
            cur.position = t.position;
            cur.delta = d;
            cur.time = t.time;
        }
        return;
    }
    touches_.push_back(t);
}

}  // namespace eng
