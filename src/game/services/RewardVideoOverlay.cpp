#include "game/services/RewardVideoOverlay.h"

#include <cmath>

#include "engine/scene/World.h"

namespace ct {

RewardVideoOverlay* RewardVideoOverlay::Create(eng::World& world, double seconds,
                                               std::function<void(bool completed)> onEnd) {
    eng::Node* n = world.CreateNode(kNodeName);
    auto* o = n->AddComponent<RewardVideoOverlay>();
    o->remaining_ = seconds > 0 ? seconds : 0;
    o->onEnd_ = std::move(onEnd);
    o->BuildView();
    o->RefreshView();
    return o;
}

int RewardVideoOverlay::SecondsLeft() const {
    return static_cast<int>(std::ceil(remaining_ - 1e-9));
}

void RewardVideoOverlay::Update() {
    if (ended_) return;
    remaining_ -= world().clock().unscaledDeltaTime();
    // Frame steps do not add up to the length exactly; a hair short counts as done.
    if (remaining_ <= 1e-6) {
        remaining_ = 0;
        End(true);
        return;
    }
    RefreshView();
}

void RewardVideoOverlay::CloseEarly() {
    if (!ended_) End(false);
}

void RewardVideoOverlay::OnDestroy() {
    // Torn down with the World or by someone else: the video did not finish.
    if (!ended_) {
        ended_ = true;
        onEnd_ = nullptr;
    }
}

void RewardVideoOverlay::End(bool completed) {
    ended_ = true;
    auto fn = std::move(onEnd_);
    onEnd_ = nullptr;
    world().Destroy(&node());
    if (fn) fn(completed);
}

void RewardVideoOverlay::BuildView() {}

void RewardVideoOverlay::RefreshView() { shown_ = SecondsLeft(); }

}  // namespace ct
