#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/UiWalk.h"

namespace eng {

std::vector<UiDrawItem> BuildUiDrawList(World& world) {
    std::vector<UiElement> elems;
    WalkUi(world, UiWalkMode::Draw, elems);
    std::vector<UiDrawItem> out;
    out.reserve(elems.size());
    for (auto& e : elems) {
        if (!e.drawn) continue;
        Graphic* g = e.graphic;
        UiDrawItem d;
        d.node = &g->node();
        Color c = g->color * g->tint;
        c.a *= e.alpha;
        if (c.a <= 0) continue;
        d.color = c;
        d.clip = e.clip;
        d.clipped = e.clipped;
        d.sortingOrder = e.sortingOrder;
        d.rotation = e.toScreen.RotationDeg();
        d.scale = std::sqrt(std::fabs(e.toScreen.a * e.toScreen.d - e.toScreen.b * e.toScreen.c));
        std::copy(e.corners, e.corners + 4, d.corners);
        if (auto* img = dynamic_cast<Image*>(g)) {
            d.kind = UiDrawItem::Kind::Image;
            d.sprite = img->sprite;
            d.imageType = img->type;
            d.fillMethod = img->fillMethod;
            d.fillOrigin = img->fillOrigin;
            d.fillClockwise = img->fillClockwise;
            d.fillAmount = img->fillAmount;
            if (img->type == ImageType::Filled && img->fillAmount <= 0) continue;
            if (img->preserveAspect) {
                Rect r = img->DrawRect();
                const Affine2& m = e.toScreen;
                d.corners[0] = m.Apply({r.x, r.y});
                d.corners[1] = m.Apply({r.x, r.yMax()});
                d.corners[2] = m.Apply({r.xMax(), r.yMax()});
                d.corners[3] = m.Apply({r.xMax(), r.y});
            }
        } else if (auto* txt = dynamic_cast<Text*>(g)) {
            if (txt->text.empty()) continue;
            d.kind = UiDrawItem::Kind::Text;
            TextLayout l = txt->Layout();
            d.lines = std::move(l.lines);
            d.fontSize = l.fontSize;
            d.lineHeight = l.lineHeight;
            d.font = txt->font;
            d.alignment = txt->alignment;
        } else {
            continue;
        }
        d.screenRect = QuadBounds(d.corners);
        if (d.clipped && !d.screenRect.Overlaps(d.clip)) continue;
        d.order = static_cast<int>(out.size());
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace eng
