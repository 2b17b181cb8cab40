/*
 * Turns the world's draw list into quads and texts and hands them to the renderer. Draw builds the
 * list, marks the layers left to the interface, lets the kept static picture stand for the items
 * it holds and draws the rest in list order. DrawLayer goes through that same list again for one
 * layer, so it needs a Draw before it. The list points into the world's components and is good
 * only while those live.
 */
#include "frontend/WorldPass.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "frontend/Renderer.h"

namespace fe {

namespace {

TextAlign AlignOf(eng::WorldTextAlign a) {
    return a == eng::WorldTextAlign::Left    ? TextAlign::Left
           : a == eng::WorldTextAlign::Right ? TextAlign::Right
                                             : TextAlign::Center;
}

FillMethod FillOf(eng::SpriteFillMethod m) {
    return m == eng::SpriteFillMethod::Horizontal  ? FillMethod::Horizontal
           : m == eng::SpriteFillMethod::Vertical  ? FillMethod::Vertical
           : m == eng::SpriteFillMethod::Radial360 ? FillMethod::Radial360
                                                   : FillMethod::None;
}

}  // namespace

void WorldPass::Draw(Renderer& r, eng::World& world, const std::vector<std::string>& leftToSlots) {
    eng::Camera* cam = eng::Camera::Main(world);
    if (!cam) return;
    eng::BuildDrawList(world, items_);
    r.BeginWorld(*cam);
    const size_t n = items_.size();
    // One flag for each item, cleared every time because the list is built anew. An item without a
    // layer name is never left out.
    skipped_.assign(n, 0);
    if (!leftToSlots.empty())
        for (size_t i = 0; i < n; ++i)
            skipped_[i] = items_[i].layerName &&
                          std::find(leftToSlots.begin(), leftToSlots.end(), *items_[i].layerName) !=
                              leftToSlots.end();
    // The order of the tests matters: the kept picture is drawn only once it is prepared, and kept
    // is true only when it was drawn. If any step fails, the loop below draws the static items one
    // by one too.
    const bool kept = keepStatic_ && static_.Prepare(r, items_, skipped_) && r.DrawKeptLayer();
    for (size_t i = 0; i < n; ++i)
        if (!skipped_[i] && !(kept && static_.Holds(i))) DrawItem(r, items_[i]);
}

void WorldPass::DrawLayer(Renderer& r, eng::World& world, const std::string& layer) {
    eng::Camera* cam = eng::Camera::Main(world);
    if (!cam) return;
    r.BeginWorld(*cam);
    for (const eng::DrawItem& d : items_)
        if (d.layerName && *d.layerName == layer) DrawItem(r, d);
}

void WorldPass::ToQuad(const eng::DrawItem& d, QuadItem& q) {
    // The same quad serves item after item, so a flip, fill or blend of the one before must not
    // stay.
    q = {};
    if (d.spriteName) q.sprite = *d.spriteName;
    q.transform = d.transform;
    q.color = d.color;
    if (d.kind == eng::DrawItem::Kind::Particle) {
        // A particle is a square around its centre and has no sprite component to read flips or
        // fills from.
        q.size = {d.size, d.size};
        q.pivot = eng::Vec2{0.5f, 0.5f};
        return;
    }
    const eng::SpriteRenderer* s = d.sprite;
    if (!s) return;  // a skeleton's part: the picture's own size and pivot
    q.flipX = s->flipX;
    q.flipY = s->flipY;
    if (s->additive) q.blend = BlendMode::Additive;
    if (s->drawMode == eng::SpriteDrawMode::Sliced) {
        q.sliced = true;
        q.size = s->size;
    }
    if (s->fillMethod != eng::SpriteFillMethod::None) {
        q.fill.method = FillOf(s->fillMethod);
        q.fill.origin = s->fillOrigin;
        q.fill.amount = s->fillAmount;
        q.fill.clockwise = s->fillClockwise;
    }
}

void WorldPass::ToText(const eng::DrawItem& d, TextItem& t) {
    const eng::WorldText* w = d.text;
    t = {};
    t.text = w->text;
    t.fontSize = w->fontSize;
    t.sizeIsLineHeight = true;
    t.color = d.color;
    t.transform = d.transform;
    t.align = AlignOf(w->alignment);
    // The anchor follows the alignment, so left-aligned text starts at its position (0),
    // right-aligned text ends there (1) and the rest is centred (0.5); vertically it is the middle
    // for all.
    t.anchor = {t.align == TextAlign::Left    ? 0.0f
                : t.align == TextAlign::Right ? 1.0f
                                              : 0.5f,
                0.5f};
}

void WorldPass::DrawItem(Renderer& r, const eng::DrawItem& d) {
    if (d.kind == eng::DrawItem::Kind::Text) {
        ToText(d, text_);
        r.Draw(text_);
    } else {
        ToQuad(d, quad_);
        r.Draw(quad_);
    }
}

}  // namespace fe
