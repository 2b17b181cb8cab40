/*
 * Turns the engine's list of interface items into the renderer's quads and text lines, in list
 * order, so later items land on top. Frame gives an item a transform and a size in canvas units;
 * plain images fill that frame and text lines are placed within it, while skeleton parts bring
 * their own transform. A world layer slot hands over to the caller's callback in the middle of the
 * list, and canvas drawing then starts anew.
 */
#include "frontend/CanvasPass.h"

#include <cmath>

#include "engine/ui/UiDrawList.h"
#include "frontend/Renderer.h"
#include "frontend/TextureAtlases.h"

namespace fe {

namespace {

FillMethod FillOf(eng::FillMethod m) {
    switch (m) {
        case eng::FillMethod::Horizontal:
            return FillMethod::Horizontal;
        case eng::FillMethod::Vertical:
            return FillMethod::Vertical;
        case eng::FillMethod::Radial360:
            return FillMethod::Radial360;
        default:
            return FillMethod::None;  // drawn whole, as the engine's fill outline has it
    }
}

// The item's rect as a frame in canvas units: x along its bottom edge, y along its left edge,
// scaled to screen pixels. Returns the rect's size in canvas units ({0, 0}: nothing to draw).
eng::Vec2 Frame(const eng::UiDrawItem& d, eng::Affine2& m) {
    eng::Vec2 ex = d.corners[3] - d.corners[0], ey = d.corners[1] - d.corners[0];
    float w = ex.Length(), h = ey.Length();
    if (w <= 0 || h <= 0) return {};
    float s = d.scale > 0 ? d.scale : 1.0f;
    // The edges become unit vectors times the scale, so one step is one canvas unit. A bottom edge
    // of 200 pixels at scale 2 gives an x axis of length 2 and a width of 100.
    m = {ex.x / w * s, ex.y / w * s, ey.x / h * s, ey.y / h * s, d.corners[0].x, d.corners[0].y, 0};
    return {w / s, h / s};
}

// The largest rect of the sprite's shape inside the item's, centred in it.
void FitAspect(const TextureAtlases& atlases, const std::string& sprite, eng::Affine2& m,
               eng::Vec2& size) {
    const SpriteRef ref = atlases.Find(sprite);
    // With no usable frame the shape is unknown, so the transform and size stay as they are and
    // the item's full rect is used.
    if (!ref.frame || ref.frame->w <= 0 || ref.frame->h <= 0) return;
    const float want = static_cast<float>(ref.frame->w) / static_cast<float>(ref.frame->h);
    eng::Vec2 fit = size;
    if (size.x / size.y > want)
        fit.x = size.y * want;
    else
        fit.y = size.x / want;
    // The shift is applied inside the frame, so it follows the item's rotation. A square sprite in
    // a 200 by 100 rect becomes 100 by 100, moved 50 along x.
    m = m * eng::Affine2{1, 0, 0, 1, (size.x - fit.x) / 2, (size.y - fit.y) / 2, 0};
    size = fit;
}

}  // namespace

void CanvasPass::Draw(Renderer& r, eng::World& world) {
    // No callback is given, so world layer slots are skipped on this path.
    Draw(r, eng::BuildUiDrawList(world), nullptr);
}

void CanvasPass::Draw(Renderer& r, const std::vector<eng::UiDrawItem>& items,
                      const WorldLayerDraw& drawLayer) {
    r.BeginCanvas();
    QuadItem q;
    TextItem t;
    for (const eng::UiDrawItem& d : items) {
        if (d.kind == eng::UiDrawItem::Kind::WorldLayer) {
            if (!drawLayer) continue;
            drawLayer(d.worldLayer);
            r.BeginCanvas();
            continue;
        }
        eng::Affine2 m;
        eng::Vec2 size = Frame(d, m);
        // Skeleton parts pass this test too, although their corners serve only as bounds.
        if (size.x <= 0 || size.y <= 0) continue;
        std::optional<eng::Rect> clip;
        if (d.clipped) clip = d.clip;
        if (d.kind == eng::UiDrawItem::Kind::Image && d.atlasSized) {
            q = {};
            q.sprite = d.sprite;
            q.transform = d.partTransform;
            q.color = d.color;
            q.clip = clip;
            r.Draw(q);
            continue;
        }
        if (d.kind == eng::UiDrawItem::Kind::Image) {
            if (d.preserveAspect) FitAspect(r.atlases(), d.sprite, m, size);
            // The quad is reused from item to item, so it is reset to keep an earlier fill or clip
            // from carrying over.
            q = {};
            q.sprite = d.sprite;
            q.transform = m;
            q.size = size;
            // The frame starts at the rect's lower left corner, so the quad is pinned there and
            // not at the sprite's own pivot.
            q.pivot = eng::Vec2{0, 0};
            q.color = d.color;
            q.clip = clip;
            q.sliced = d.imageType == eng::ImageType::Sliced;
            if (d.imageType == eng::ImageType::Filled) {
                q.fill.method = FillOf(d.fillMethod);
                q.fill.origin = d.fillOrigin;
                q.fill.amount = d.fillAmount;
                q.fill.clockwise = d.fillClockwise;
            }
            r.Draw(q);
            continue;
        }
        // Text: the engine broke the lines with the front end's measurer; each line sits in
        // the block the alignment places in the rect.
        if (d.lines.empty() || d.fontSize <= 0) continue;
        eng::Vec2 f = eng::AnchorFraction(d.alignment);
        float lh = d.lineHeight > 0 ? d.lineHeight : d.fontSize * 1.2f;
        float block = lh * static_cast<float>(d.lines.size());
        // Places the top of the text block, measured up from the bottom edge. With a rect 100
        // high, two lines of 20 and f.y at 0.5, top is 70 and the line centres fall at 60 and 40.
        float top = f.y * size.y + (1 - f.y) * block;
        TextAlign align = f.x < 0.25f   ? TextAlign::Left
                          : f.x > 0.75f ? TextAlign::Right
                                        : TextAlign::Center;
        for (size_t i = 0; i < d.lines.size(); ++i) {
            // A blank line draws nothing but keeps its space, since y comes from the line's index.
            if (d.lines[i].empty()) continue;
            t = {};
            t.text = d.lines[i];
            t.fontSize = static_cast<float>(d.fontSize);
            t.color = d.color;
            t.align = align;
            // The line hangs by its middle, which matches the half line height taken off in y.
            t.anchor = {f.x, 0.5f};
            float y = top - (static_cast<float>(i) + 0.5f) * lh;
            t.transform = m * eng::Affine2{1, 0, 0, 1, f.x * size.x, y, 0};
            t.clip = clip;
            r.Draw(t);
        }
    }
}

}  // namespace fe
