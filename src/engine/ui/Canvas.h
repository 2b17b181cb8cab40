// Screen-space canvases and their scaler. A root canvas covers the screen; its size in canvas
// units is the screen size divided by the scale factor. A nested canvas with overrideSorting
// draws its subtree in its own sortingOrder, lifting it above (or below) other elements.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Canvas : public UiBehaviour {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only; root canvases always sort
    float scaleFactor = 1;         // used when no enabled CanvasScaler is on the node

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    // Pixels per canvas unit of the root canvas (its scaler's factor, else scaleFactor).
    float ScaleFactor() const;
    Vec2 CanvasSize() const;  // root canvas size in canvas units

    // Canvas points have their origin at the canvas centre, as interface code expects:
    // screen point x canvas size / screen size - half the canvas size.
    Vec2 ScreenToCanvasPoint(Vec2 screen) const;
    Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const;
    // Scene world <-> canvas through the main camera; false when there is no camera.
    bool WorldToCanvasPoint(Vec3 world, Vec2& canvasPoint) const;
    bool CanvasToWorldPoint(Vec2 canvasPoint, Vec3& world) const;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public UiBehaviour {
  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height
    float scaleFactor = 1;         // for ConstantPixelSize

    void Load(const nlohmann::json& fields) override;
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

// Alpha, interactability and raycast blocking for a whole subtree.
class CanvasGroup : public UiBehaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Load(const nlohmann::json& fields) override;
};

// Clips the drawing and the hit testing of its children to its rect (the screen-aligned
// bounding box when rotated). The element's own graphic is drawn only with showMaskGraphic.
class Mask : public UiBehaviour {
  public:
    bool showMaskGraphic = true;
    void Load(const nlohmann::json& fields) override;
};

// Interface state of a subtree at a node: groups above it combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateAt(const Node* node);

}  // namespace eng
