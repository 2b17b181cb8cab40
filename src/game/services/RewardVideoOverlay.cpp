/*
 * Plays a timed overlay on a node of its own and reports through a callback whether it ran to the
 * end. Update counts the time down and the close button calls CloseEarly; both finish in End,
 * which destroys the node and then runs the callback. The ended_ flag makes the first ending the
 * only one. If the node is destroyed from outside, the callback is dropped without being run.
 */
#include "game/services/RewardVideoOverlay.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ct {

RewardVideoOverlay* RewardVideoOverlay::Create(eng::World& world, double seconds,
                                               std::function<void(bool completed)> onEnd) {
    eng::Node* n = world.CreateNode(kNodeName);
    auto* o = n->AddComponent<RewardVideoOverlay>();
    // A negative length becomes 0, and a length of 0 completes on the first Update, not inside
    // Create.
    o->remaining_ = seconds > 0 ? seconds : 0;
    o->onEnd_ = std::move(onEnd);
    // The view must exist before RefreshView, which looks up the Countdown node by name. shown_
    // starts at -1, so this first refresh writes the text.
    o->BuildView();
    o->RefreshView();
    return o;
}

int RewardVideoOverlay::SecondsLeft() const {
    // Subtracting 1e-9 absorbs rounding noise: 3.0000000001 shows 3 instead of 4, while 2.1 still
    // shows 3.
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

// ended_ is set before Destroy so that OnDestroy finds the ending already handled. The callback is
// moved to a local and runs last, after which no member is touched, so it does not depend on this
// object still existing.
void RewardVideoOverlay::End(bool completed) {
    ended_ = true;
    auto fn = std::move(onEnd_);
    onEnd_ = nullptr;
    world().Destroy(&node());
    if (fn) fn(completed);
}

// A canvas above every screen of the game; its backdrop takes every touch while it plays.
void RewardVideoOverlay::BuildView() {
    eng::World& w = world();
    eng::Node& root = node();
    eng::EnsureRect(&root);
    auto* canvas = root.AddComponent<eng::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root.AddComponent<eng::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;

    eng::Node* back = w.CreateNode("Background", &root);
    eng::EnsureRect(back)->StretchToParent();
    back->AddComponent<eng::Image>()->color = eng::Color{0, 0, 0, 0.85f};

    eng::Node* count = w.CreateNode("Countdown", &root);
    auto* countRect = eng::EnsureRect(count);
    countRect->sizeDelta = {600, 240};
    auto* text = count->AddComponent<eng::Text>();
    text->fontSize = 160;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color::White();

    eng::Node* close = w.CreateNode("Close", &root);
    auto* closeRect = eng::EnsureRect(close);
    // Anchors and pivot share the {1, 1} corner, so the offset of -40 on both axes moves the
    // button inward from that corner.
    closeRect->anchorMin = closeRect->anchorMax = closeRect->pivot = {1, 1};
    closeRect->sizeDelta = {120, 120};
    closeRect->SetAnchoredPosition({-40, -40});
    close->AddComponent<eng::Image>()->color = eng::Color{1, 1, 1, 0.9f};
    // The listener holds a Ref instead of a raw this and checks it on each click, so a click after
    // the overlay is gone does nothing.
    eng::Ref<RewardVideoOverlay> self(this);
    close->AddComponent<eng::Button>()->onClick.AddListener([self] {
        if (RewardVideoOverlay* o = self.get()) o->CloseEarly();
    });
    eng::Node* label = w.CreateNode("Label", close);
    eng::EnsureRect(label)->StretchToParent();
    auto* x = label->AddComponent<eng::Text>();
    x->SetText(std::string(1, 'X'));
    x->fontSize = 72;
    x->alignment = eng::TextAnchor::MiddleCenter;
    x->color = eng::Color{0, 0, 0, 1};
}

void RewardVideoOverlay::RefreshView() {
    int left = SecondsLeft();
    // Skips the node lookup and text change until the whole second changes: going from 4.9 to 4.1
    // keeps showing 5.
    if (left == shown_) return;
    shown_ = left;
    if (eng::Node* n = node().Find("Countdown"))
        if (auto* t = n->GetComponent<eng::Text>()) t->SetText(std::to_string(left));
}

}  // namespace ct
