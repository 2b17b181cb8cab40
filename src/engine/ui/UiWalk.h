// The one walk over the canvases that hit testing and drawing share, so what is drawn on top
// is what a touch hits. Internal to the interface.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace eng {

class Graphic;
class Node;
class RectTransform;
class World;

struct UiElement {
    Graphic* graphic = nullptr;
    RectTransform* rt = nullptr;
    Affine2 toScreen;
    Vec2 corners[4];  // lower left, upper left, upper right, lower right
    Rect clip;
    bool clipped = false;
    bool drawn = true;  // false for a mask's hidden graphic
    float alpha = 1;    // of the groups above
    bool interactable = true;
    int sortingOrder = 0;
};

enum class UiWalkMode { Raycast, Draw };

// Graphics of every enabled canvas in draw order (topmost last). Raycast mode lists only
// raycast targets under groups that block raycasts; with a point, only those under it.
void WalkUi(World& world, UiWalkMode mode, std::vector<UiElement>& out,
            const Vec2* point = nullptr);

bool QuadContains(const Vec2 c[4], Vec2 p);
Rect QuadBounds(const Vec2 c[4]);

}  // namespace eng
