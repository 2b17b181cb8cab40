// What a player sees of the booted game, read from the same lists the front end draws: where
// a scene object's pictures land on the screen (sprites and skeleton parts, at their atlas
// sizes, through the main camera) and where the interface's pictures and texts are.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDrawList.h"

namespace ct::testing {

// Screen pixels (origin lower left); empty when nothing is drawn.
struct ScreenBox {
    eng::Rect rect;
    bool any = false;
    bool empty() const { return !any; }
    void Add(eng::Vec2 p) {
        if (!any) {
            rect = {p.x, p.y, 0, 0};
            any = true;
            return;
        }
        float x0 = std::min(rect.x, p.x), y0 = std::min(rect.y, p.y);
        float x1 = std::max(rect.xMax(), p.x), y1 = std::max(rect.yMax(), p.y);
        rect = {x0, y0, x1 - x0, y1 - y0};
    }
    void Add(const ScreenBox& o) {
        if (o.empty()) return;
        Add(eng::Vec2{o.rect.x, o.rect.y});
        Add(eng::Vec2{o.rect.xMax(), o.rect.yMax()});
    }
};

inline bool Under(const eng::Node* n, const eng::Node& top) {
    for (; n; n = n->parent())
        if (n == &top) return true;
    return false;
}

// The screen box of one atlas picture drawn with its pivot at `m` (world units).
inline ScreenBox PictureBox(eng::World& w, const std::string& sprite, const eng::Affine2& m) {
    ScreenBox box;
    const eng::SpriteFrame* f = eng::SpriteAtlases::Of(w).Find(sprite);
    eng::Camera* cam = eng::Camera::Main(w);
    if (!f || !cam) return box;
    eng::Vec2 lo{-f->pivot.x * f->size.x, -f->pivot.y * f->size.y};
    eng::Vec2 hi = lo + f->size;
    for (eng::Vec2 c : {lo, hi, eng::Vec2{lo.x, hi.y}, eng::Vec2{hi.x, lo.y}}) {
        eng::Vec2 p = m.Apply(c);
        box.Add(cam->WorldToScreenPoint({p.x, p.y, 0}));
    }
    return box;
}

// Every picture drawn under `top` (itself included): sprites and skeleton parts.
inline ScreenBox DrawnBox(eng::World& w, const eng::Node& top) {
    ScreenBox box;
    for (const eng::DrawItem& d : eng::BuildDrawList(w)) {
        const bool picture = d.kind == eng::DrawItem::Kind::Sprite ||
                             (d.kind == eng::DrawItem::Kind::Part && d.color.a > 0);
        if (picture && d.spriteName && Under(&d.source->node(), top))
            box.Add(PictureBox(w, *d.spriteName, d.transform));
    }
    return box;
}

// The interface pictures and texts drawn under the node at `path` (e.g. "UIGame/TopBar").
inline std::vector<eng::UiDrawItem> UiItemsUnder(eng::World& w, const eng::Node* top) {
    std::vector<eng::UiDrawItem> out;
    if (!top) return out;
    for (const eng::UiDrawItem& d : eng::BuildUiDrawList(w))
        if (d.color.a > 0.01f && Under(d.node, *top)) out.push_back(d);
    return out;
}

inline bool Overlap(const ScreenBox& a, const eng::Rect& b, float margin = 0) {
    if (a.empty()) return false;
    eng::Rect r{a.rect.x + margin, a.rect.y + margin, a.rect.w - 2 * margin, a.rect.h - 2 * margin};
    return r.Overlaps(b);
}

inline bool OnScreen(eng::World& w, const ScreenBox& b) {
    return !b.empty() && b.rect.x >= 0 && b.rect.y >= 0 &&
           b.rect.xMax() <= static_cast<float>(w.screenWidth()) &&
           b.rect.yMax() <= static_cast<float>(w.screenHeight());
}

}  // namespace ct::testing
