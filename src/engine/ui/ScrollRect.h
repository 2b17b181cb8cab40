// A scroll view: the content moves under the viewport with the finger, glides on with inertia
// and springs back (or clamps) at its edges. The content is a child of the viewport.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace eng {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // defaults to this element
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    Vec2 velocity;                    // canvas units per second
    // Where a released drag settles once its glide has slowed: content positions that are
    // whole multiples of this, per axis (0: anywhere). A strip of equal cards snaps to a card.
    Vec2 snapStep;
    UiEvent<Vec2> onValueChanged;  // the normalized position

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void LateUpdate() override;

    // 0..1 per axis: x 0 shows the left edge, y 0 the bottom edge.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() {
        velocity = {};
        snapping_ = false;
    }
    bool dragging() const { return dragging_; }

    // The content's bounds and the viewport's rect, both in the viewport's local space.
    Rect ContentBounds();
    Rect ViewBounds();
    RectTransform* viewRect();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  private:
    Vec2 CalculateOffset(Vec2 delta);
    void SetContentPosition(Vec2 p);
    void ResolveRefs();
    void Snap(float dt);
    bool dragging_ = false;
    bool snapping_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_, contentStart_, prevPosition_;
    bool havePrev_ = false;
    std::string contentPath_, viewportPath_;
};

}  // namespace eng
