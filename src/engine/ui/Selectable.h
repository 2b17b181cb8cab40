// Pressable interface elements (buttons, toggles): interactability, the colour tint of the
// target graphic, and the short scale-down while pressed.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Selectable : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // defaults to the graphic on the same node
    bool tintColors = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressScale = 0.9f;       // 1 turns the press feedback off
    float pressScaleTime = 0.08f;  // seconds to shrink or grow back

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    // Its own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ > 0; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  private:
    void ApplyFeedback(float dt);
    int pressed_ = 0;  // fingers holding it
};

}  // namespace eng
