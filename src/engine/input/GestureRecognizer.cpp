#include "engine/input/GestureRecognizer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace eng {

void GestureRecognizer::OnSceneTouch(const Touch& t) {
    if (!isActiveAndEnabled()) return;
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Finger& f) { return f.id == t.id; });
    switch (t.phase) {
        case TouchPhase::Began: {
            if (it != touches_.end()) touches_.erase(it);  // a lost Ended: start afresh
            Finger f{t.id, t.position, t.position, t.time, t.time};
            touches_.push_back(f);
            OnFingerDown(f);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            if (it == touches_.end()) return;  // began before we listened
            it->position = t.position;
            it->time = t.time;
            Finger f = *it;
            if (t.phase == TouchPhase::Moved)
                OnFingerMoved(f);
            else
                Tick(t.time);
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (it == touches_.end()) return;
            it->position = t.position;
            it->time = t.time;
            Finger f = *it;
            OnFingerUp(f);
            // The callback may have reset us: look the finger up again.
            touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                          [&](const Finger& g) { return g.id == f.id; }),
                           touches_.end());
            if (touches_.empty()) blocked_ = false;
            break;
        }
    }
}

void GestureRecognizer::Update() {
    Tick(world().clock().unscaledTime());
}

// Silent: a recogniser is also disabled when its node is destroyed or the World ends, when
// the objects its callback talks to may already be gone.
void GestureRecognizer::OnEnable() {
    world().System<Input>().AddListener(this);
}

void GestureRecognizer::OnDisable() {
    if (auto* in = world().FindSystem<Input>()) in->RemoveListener(this);
    Forget();
}

void GestureRecognizer::Reset() {
    if (underWay()) OnCutOff();
    Forget();
}

void GestureRecognizer::Forget() {
    touches_.clear();
    blocked_ = false;
    state_ = GestureState::Possible;
}

void GestureRecognizer::OnCutOff() {
    Report(GestureState::Ended);
}

Vec2 GestureRecognizer::Centroid() const {
    if (touches_.empty()) return focus_;
    Vec2 sum;
    for (auto& f : touches_) sum += f.position;
    return sum / static_cast<float>(touches_.size());
}

void GestureRecognizer::Report(GestureState s) {
    state_ = s;
    Notify();
}

}  // namespace eng
