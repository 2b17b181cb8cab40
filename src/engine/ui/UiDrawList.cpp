/*
 * Flattens the canvases into a list of draw items and computes the geometry of partly filled
 * images. BuildUiDrawList takes the elements in the order WalkUi gives them, drops those that
 * would show nothing, fills the shared fields once and then branches on the graphic's type; a
 * skeleton may add several items. Culling comes before numbering, so an item's order is its index
 * in the list. FillOutline works in a unit square, which UnitToScreen maps onto an item's corners.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/WorldLayerSlot.h"

namespace eng {

namespace {
// One simple image per visible part of an interface skeleton, in the element's place.
void AppendSkeleton(const SkeletonGraphic& sk, const UiElement& e, const UiDrawItem& base,
                    std::vector<UiDrawItem>& out) {
    // The buffer keeps its memory from one skeleton to the next, so the last skeleton's parts must
    // be cleared first.
    thread_local std::vector<SkeletonGraphicPart> parts;
    parts.clear();
    sk.AppendParts(e.toScreen, base.color, parts);
    for (const SkeletonGraphicPart& p : parts) {
        if (p.color.a <= 0) continue;
        UiDrawItem d = base;
        d.kind = UiDrawItem::Kind::Image;
        d.sprite = *p.sprite;
        // The base colour already went into AppendParts, so the part's colour replaces it and is
        // not multiplied in again.
        d.color = p.color;
        d.atlasSized = true;
        d.partTransform = p.transform;
        std::copy(p.corners, p.corners + 4, d.corners);
        // The part's angle is that of its bottom edge, lower left to lower right: an edge of (0,
        // 5) gives 90 degrees.
        Vec2 x = p.corners[3] - p.corners[0];
        d.rotation = std::atan2(x.y, x.x) * kRad2Deg;
        d.screenRect = QuadBounds(d.corners);
        if (d.clipped && !d.screenRect.Overlaps(d.clip)) continue;
        d.order = static_cast<int>(out.size());
        out.push_back(std::move(d));
    }
}
}  // namespace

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
        // Tested after the group alpha is applied, so a group faded to 0 drops its graphics here.
        if (c.a <= 0) continue;
        d.color = c;
        d.clip = e.clip;
        d.clipped = e.clipped;
        d.sortingOrder = e.sortingOrder;
        d.rotation = e.toScreen.RotationDeg();
        // The root of the determinant is the mean scale of both axes and ignores rotation: scales
        // of 2 and 8 give 4. A mirrored element has a negative determinant, hence the fabs.
        d.scale = std::sqrt(std::fabs(e.toScreen.a * e.toScreen.d - e.toScreen.b * e.toScreen.c));
        std::copy(e.corners, e.corners + 4, d.corners);
        if (auto* sk = dynamic_cast<SkeletonGraphic*>(g)) {
            AppendSkeleton(*sk, e, d, out);
            continue;
        }
        if (auto* slot = dynamic_cast<WorldLayerSlot*>(g)) {
            if (slot->sortingLayer.empty()) continue;
            d.kind = UiDrawItem::Kind::WorldLayer;
            d.worldLayer = slot->sortingLayer;
        } else if (auto* img = dynamic_cast<Image*>(g)) {
            d.kind = UiDrawItem::Kind::Image;
            d.sprite = img->sprite;
            d.imageType = img->type;
            d.fillMethod = img->fillMethod;
            d.fillOrigin = img->fillOrigin;
            d.fillClockwise = img->fillClockwise;
            d.fillAmount = img->fillAmount;
            if (img->type == ImageType::Filled && img->fillAmount <= 0) continue;
            // Without a sprite size the shape cannot be fitted here, so the corners stay those of
            // the full rect and the flag passes the work on.
            if (img->preserveAspect && !SpriteSize(img->world(), img->sprite)) {
                d.preserveAspect = true;
            } else if (img->preserveAspect) {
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
        // The bounds wait until here because preserveAspect may have moved the corners, and the
        // clip test must see the final quad.
        d.screenRect = QuadBounds(d.corners);
        if (d.clipped && !d.screenRect.Overlaps(d.clip)) continue;
        d.order = static_cast<int>(out.size());
        out.push_back(std::move(d));
    }
    return out;
}

namespace {
// Where a ray from the centre of the unit square at this angle leaves it.
Vec2 Border(float deg) {
    float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    // Dividing by the larger component stretches the direction until it meets a side: 0 degrees
    // gives (1, 0.5), 45 gives (1, 1). That component is at least about 0.7, so the division is
    // never by zero.
    float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * k, 0.5f + s * k};
}
}  // namespace

std::vector<Vec2> FillOutline(FillMethod method, int origin, bool clockwise, float amount) {
    amount = Clamp01(amount);
    if (amount <= 0) return {};
    if (method == FillMethod::Horizontal) {
        // Origin 1 fills from the right, any other value from the left: an amount of 0.25 covers x
        // from 0.75 to 1, or from 0 to 0.25.
        float x0 = origin == 1 ? 1 - amount : 0, x1 = origin == 1 ? 1 : amount;
        return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
    }
    if (method == FillMethod::Vertical) {
        float y0 = origin == 1 ? 1 - amount : 0, y1 = origin == 1 ? 1 : amount;
        return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
    }
    if (method != FillMethod::Radial360) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float a0 = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = 360 * amount;
    std::vector<Vec2> out{{0.5f, 0.5f}, Border(a0)};
    // The square's corners passed on the way, then the end of the sweep.
    float a = a0;
    // Example: origin 0, clockwise, amount 0.5 starts at -90 and sweeps 180 degrees. The first
    // corner is 45 away (lower left), the next 90 further (upper left); a third would be at 225,
    // so the loop ends and the last point is the middle of the top edge.
    float travelled = 0;
    while (true) {
        // Next corner in the direction of travel.
        float rel = std::fmod((a - 45) * dir + 720, 90.0f);
        float toCorner = rel < 1e-3f ? 90 : 90 - rel;
        // A corner lying right at the end of the sweep is left to the final point below, so it is
        // not added twice.
        if (travelled + toCorner >= sweep - 1e-3f) break;
        travelled += toCorner;
        a += dir * toCorner;
        out.push_back(Border(a));
    }
    out.push_back(Border(a0 + dir * sweep));
    return out;
}

Vec2 UnitToScreen(const UiDrawItem& item, Vec2 u) {
    const Vec2* c = item.corners;  // lower left, upper left, upper right, lower right
    // Two edges from the lower left span the quad; the upper right corner is not read, so the item
    // is taken to be a parallelogram.
    return c[0] + (c[3] - c[0]) * u.x + (c[1] - c[0]) * u.y;
}

}  // namespace eng
