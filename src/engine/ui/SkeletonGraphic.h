// Draws the cut-out skeleton of the SkeletonAnimation on the same node inside the interface (the
// star, key and switch animations of screens): one image per visible part, at the art scale of
// 100 canvas units to a skeleton unit, each part's sprite placed by its atlas pivot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct SkeletonGraphicPart {
    const std::string* sprite = nullptr;
    // Screen pixels per art pixel at the part (its pivot at the origin; 100 art px make a
    // skeleton unit): the front end sizes the sprite by its own atlas through this.
    Affine2 transform;
    Vec2 corners[4];  // lower left, upper left, upper right, lower right (by the World's atlases)
    Color color;
};

class SkeletonGraphic final : public Graphic {
  public:
    float unitsPerSkeletonUnit = 100;

    SkeletonGraphic() { raycastTarget = false; }
    void Load(const nlohmann::json& fields) override;
    // The skeleton's visible parts, back to front, through the element's local-to-screen
    // matrix, tinted with `tint`. Nothing without a valid SkeletonAnimation on the node.
    void AppendParts(const Affine2& toScreen, Color tint,
                     std::vector<SkeletonGraphicPart>& out) const;
};

}  // namespace eng
