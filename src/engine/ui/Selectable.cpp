/*
 * Turns pointer presses and the interactable state into a tint and a press scale, worked out anew
 * in each Update. pressed_ counts the pointers held down; losing interactability or being disabled
 * clears it. Button clicks pass the same interactable test.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiJson.h"

namespace eng {

void Selectable::Load(const nlohmann::json& f) {
    uijson::Read(f, "interactable", interactable);
    uijson::Read(f, "tintColors", tintColors);
    uijson::Read(f, "normalColor", normalColor);
    uijson::Read(f, "pressedColor", pressedColor);
    uijson::Read(f, "disabledColor", disabledColor);
    uijson::Read(f, "pressScale", pressScale);
    uijson::Read(f, "pressScaleTime", pressScaleTime);
}

void Selectable::Awake() {
    UiBehaviour::Awake();
    if (!targetGraphic) targetGraphic = rectTransform().graphic();
}

void Selectable::OnDisable() {
    pressed_ = 0;
    rectTransform().feedbackScale = 1;
}

bool Selectable::IsInteractable() const {
    return interactable && GroupStateAt(&node()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    ++pressed_;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // The count can have been cleared while a pointer was still down, so its release must not take
    // it below 0.
    if (pressed_ > 0) --pressed_;
}

void Selectable::Update() {
    ApplyFeedback(world().clock().unscaledDeltaTime());
}

void Selectable::ApplyFeedback(float dt) {
    bool canUse = IsInteractable();
    if (!canUse) pressed_ = 0;
    if (Graphic* g = targetGraphic.get(); g && tintColors)
        g->tint = !canUse ? disabledColor : IsPressed() ? pressedColor : normalColor;
    RectTransform& rt = rectTransform();
    float target = IsPressed() ? pressScale : 1.0f;
    if (pressScaleTime <= 0) {
        rt.feedbackScale = target;
    } else {
        // A pressScale of 0.9 with a time of 0.1 gives a speed of 1 per second, so the full shrink
        // of 0.1 takes 0.1 seconds.
        float speed = std::fabs(1.0f - pressScale) / pressScaleTime;
        rt.feedbackScale = MoveTowards(rt.feedbackScale, target, speed * dt);
    }
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
