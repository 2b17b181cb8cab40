/*
 * Turns the current pose of the SkeletonAnimation on the same node into screen-space quads, one
 * per pose part. AppendParts scales skeleton units up to canvas units, asks the skeleton for its
 * pose under that matrix, then sizes each part from the World's atlases. It appends without
 * clearing, so emptying the output between uses is up to the caller.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiJson.h"

namespace eng {

void SkeletonGraphic::Load(const nlohmann::json& f) {
    Graphic::Load(f);
    uijson::Read(f, "unitsPerSkeletonUnit", unitsPerSkeletonUnit);
}

void SkeletonGraphic::AppendParts(const Affine2& toScreen, Color tint,
                                  std::vector<SkeletonGraphicPart>& out) const {
    auto* anim = node().GetComponent<SkeletonAnimation>();
    if (!anim || !anim->isActiveAndEnabled() || !anim->valid()) return;
    const float k = unitsPerSkeletonUnit;
    // The scale acts before toScreen: with k = 100 a skeleton point (1, 0) becomes canvas point
    // (100, 0) and is then carried to the screen.
    Affine2 root = toScreen * Affine2::FromTRS({0, 0, 0}, 0, {k, k, 1});
    thread_local std::vector<PosePart> pose;
    pose.clear();
    anim->skeleton()->GetPose(root, anim->color * tint, pose);
    const SpriteAtlases& atlases = SpriteAtlases::Of(node().world());
    for (const PosePart& p : pose) {
        // A sprite the atlases lack still gets a unit square, so its marker shows.
        Vec2 size{1, 1}, pivot{0.5f, 0.5f};
        if (const SpriteFrame* f = atlases.Find(*p.sprite)) size = f->size, pivot = f->pivot;
        // Puts the pivot at the part's origin: size 2 x 1 with pivot (0.5, 0.5) spans x -1 to 1
        // and y -0.5 to 0.5.
        float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
        float x1 = x0 + size.x, y1 = y0 + size.y;
        SkeletonGraphicPart& part = out.emplace_back();
        part.sprite = p.sprite;
        part.color = p.color;
        part.transform = p.world * Affine2::FromTRS({0, 0, 0}, 0, {0.01f, 0.01f, 1});
        part.corners[0] = p.world.Apply({x0, y0});
        part.corners[1] = p.world.Apply({x0, y1});
        part.corners[2] = p.world.Apply({x1, y1});
        part.corners[3] = p.world.Apply({x1, y0});
    }
}

}  // namespace eng
