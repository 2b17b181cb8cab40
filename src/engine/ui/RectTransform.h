// The layout rectangle of an interface element, on the element's node.
//
// How it relates to the Node's transform: the node's localPosition is the position of this
// rect's pivot in the parent rect's local space, whose origin is the parent's pivot (canvas
// units). anchoredPosition is that position measured from the anchor reference point (the
// pivot's spot inside the parent's anchor box), so localPosition = reference + anchoredPosition.
// Writing either is fine: tweens may move localPosition directly, and when the parent's size or
// the anchors change the node follows so that anchoredPosition stays. localRotation and
// localScale of the node rotate and scale the rect about its pivot. A root canvas is placed at
// the screen centre with localScale = its scale factor, so for a canvas at the top of the tree
// the Node's world matrix is screen pixels; a canvas deeper in the tree ignores its ancestors.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class UiBehaviour;

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    // Visual press feedback about the pivot (buttons shrink while held); not part of the
    // node's transform, so tweens of localScale and this never fight.
    float feedbackScale = 1;

    void Load(const nlohmann::json& fields) override;
    // A second rect on a node (a prefab's, after a component added one) hands its fields to
    // the first and goes.
    void Awake() override;

    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 p);
    Vec2 offsetMin();  // lower-left corner from the anchor box's lower-left corner
    Vec2 offsetMax();  // upper-right corner from the anchor box's upper-right corner
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

    // Size in own local units (canvas units when nothing is scaled).
    Vec2 size();
    void SetSize(Vec2 s);  // keeps the anchors; sets sizeDelta
    void SetSizeWithCurrentAnchors(RectAxis axis, float s);
    // In own local space: the pivot is the origin.
    Rect rect();

    // ---- where it is
    Canvas* rootCanvas();  // the top canvas above (or on) this element; null when none
    Canvas* canvas();      // the nearest canvas above (or on) this element
    // Local space -> screen pixels, through the nodes up to the root canvas.
    Affine2 LocalToScreenMatrix();
    void GetScreenCorners(Vec2 out[4]);  // lower left, upper left, upper right, lower right
    Rect ScreenRect();                   // bounding box of the corners, pixels
    Vec2 ScreenCenter();
    Rect CanvasRect();  // bounding box in the root canvas's space (origin at its centre)

    // ---- conversions (false / neutral results when not under a canvas)
    bool ScreenToLocalPoint(Vec2 screen, Vec2& local);
    Vec2 LocalToScreenPoint(Vec2 local);
    // Scene world points through the main camera.
    bool WorldToLocalPoint(Vec3 world, Vec2& local);
    bool LocalToWorldPoint(Vec2 local, Vec3& world);
    bool ContainsScreenPoint(Vec2 screen);

    // Moves the rect so its upper-left corner is at `topLeft` measured from the parent's
    // upper-left corner (x right, y down), with the given size; anchors go to the upper left.
    void PlaceInParent(Vec2 topLeft, Vec2 size);
    // The same when the caller knows the parent's size and pivot (layouts placing many).
    void PlaceInParent(Vec2 topLeft, Vec2 size, Vec2 parentSize, Vec2 parentPivot);
    // Size and pivot of the parent's rect as children see it (zero without a parent rect).
    void ParentInfo(Vec2& size, Vec2& pivot);

    // Brings localPosition in line with the parent's rect (see the header note). Done by every
    // query above; the interface walk does it with the parent's size it already knows.
    void Sync();
    void SyncWithParent(Vec2 parentSize, Vec2 parentPivot);
    Vec2 SizeFor(Vec2 parentSize);  // size given the parent's size (root canvases ignore it)
    Affine2 UiLocalMatrix() const;  // the node's TRS with the press feedback

    // The element's interface components, registered as they wake.
    Graphic* graphic() const { return graphic_; }
    CanvasGroup* group() const { return group_; }
    Mask* mask() const { return mask_; }
    Canvas* canvasHere() const { return canvas_; }
    LayoutElement* layoutElement() const { return layoutElement_; }
    LayoutGroup* layoutGroup() const { return layoutGroup_; }
    bool IsRootCanvas() const;
    void Register(UiBehaviour* b);
    void Unregister(UiBehaviour* b);

  private:
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;

    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Mask* mask_ = nullptr;
    Canvas* canvas_ = nullptr;
    LayoutElement* layoutElement_ = nullptr;
    LayoutGroup* layoutGroup_ = nullptr;
    Vec2 cachedRef_;
    Vec2 pendingAnchored_;
    const Node* refParent_ = nullptr;  // compared only, to see a change of parent
    bool synced_ = false;
};

// The element's rect, adding one when the node has none.
RectTransform* EnsureRect(Node* node);
RectTransform* RectOf(const Node* node);

}  // namespace eng
