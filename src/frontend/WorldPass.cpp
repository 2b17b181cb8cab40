#include "frontend/WorldPass.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldText.h"
#include "frontend/Renderer.h"

namespace fe {

namespace {

// The sort key the scene's own draw list uses: layer, order, then the position in tree order
// in the low bits, so one integer sort keeps equal keys in tree order.
constexpr int kSeqBits = 24;
constexpr uint64_t kSeqMask = (uint64_t{1} << kSeqBits) - 1;

uint64_t Key(int layer, int order, size_t seq) {
    uint64_t l = static_cast<uint64_t>(std::clamp(layer, 0, 255));
    uint64_t o = static_cast<uint64_t>(static_cast<int64_t>(order) + (int64_t{1} << 31));
    return (l << 56) | ((o & 0xFFFFFFFFu) << kSeqBits) | (seq & kSeqMask);
}

TextAlign AlignOf(eng::WorldTextAlign a) {
    return a == eng::WorldTextAlign::Left    ? TextAlign::Left
           : a == eng::WorldTextAlign::Right ? TextAlign::Right
                                             : TextAlign::Center;
}

// Scratch buffers of the pose and particle queries, kept between frames.
thread_local std::vector<eng::PosePart> tPose;
thread_local std::vector<eng::ParticleDraw> tParticles;

}  // namespace

void WorldPass::Add(const Entry& e, int layer, int order) {
    keys_.push_back(Key(layer, order, entries_.size()));
    entries_.push_back(e);
}

void WorldPass::Walk(const eng::Node& n, const eng::Affine2& parentWorld,
                     const eng::SortingLayers& layers) {
    for (auto& child : n.children()) {
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        eng::Affine2 m = parentWorld * child->LocalMatrix();
        for (auto& c : child->components()) {
            if (c->IsDestroyed() || !c->enabledSelf()) continue;
            if (auto* r = dynamic_cast<const eng::Renderer*>(c.get())) {
                Entry e;
                e.source = r;
                e.transform = m;
                e.color = r->color;
                e.layer = &r->sortingLayerName;
                if (r->kind() == eng::Renderer::Kind::Sprite) {
                    if (static_cast<const eng::SpriteRenderer*>(r)->sprite.empty()) continue;
                    e.kind = Entry::Kind::Sprite;
                } else if (r->kind() == eng::Renderer::Kind::Text) {
                    if (static_cast<const eng::WorldText*>(r)->text.empty()) continue;
                    e.kind = Entry::Kind::Text;
                } else {
                    continue;
                }
                Add(e, r->SortingLayerIndexIn(layers), r->sortingOrder);
            } else if (auto* s = dynamic_cast<const eng::SkeletonAnimation*>(c.get())) {
                tPose.clear();
                s->GetPose(tPose);
                int layer = layers.SortIndex(s->sortingLayer);
                for (const eng::PosePart& p : tPose) {  // already back to front
                    Entry e;
                    e.kind = Entry::Kind::Part;
                    e.layer = &s->sortingLayer;
                    e.sprite = p.sprite;
                    e.transform = p.world;
                    e.color = p.color;
                    Add(e, layer, s->sortingOrder);
                }
            } else if (auto* ps = dynamic_cast<const eng::ParticleSystem*>(c.get())) {
                if (ps->particleCount() == 0) continue;
                tParticles.clear();
                ps->GetDrawParticles(tParticles);
                int layer = layers.SortIndex(ps->sortingLayer);
                for (const eng::ParticleDraw& p : tParticles) {
                    if (p.color.a <= 0 || p.size <= 0) continue;
                    Entry e;
                    e.kind = Entry::Kind::Particle;
                    e.layer = &ps->sortingLayer;
                    e.sprite = &ps->spriteName;
                    e.transform = eng::Affine2::FromTRS({p.position.x, p.position.y, 0}, p.rotation,
                                                        eng::Vec3::One());
                    e.color = p.color;
                    e.size = {p.size, p.size};
                    Add(e, layer, ps->sortingOrder);
                }
            }
        }
        Walk(*child, m, layers);
    }
}

void WorldPass::Collect(eng::World& world) {
    entries_.clear();
    keys_.clear();
    Walk(*world.root(), eng::Affine2{}, eng::SortingLayers::Of(world));
    std::sort(keys_.begin(), keys_.end());
    sorted_.clear();
    sorted_.reserve(entries_.size());
    for (uint64_t k : keys_) sorted_.push_back(entries_[k & kSeqMask]);
}

void WorldPass::Draw(Renderer& r, eng::World& world, const std::vector<std::string>& leftToSlots) {
    eng::Camera* cam = eng::Camera::Main(world);
    if (!cam) return;
    Collect(world);
    r.BeginWorld(*cam);
    for (const Entry& e : sorted_) {
        if (!leftToSlots.empty() && e.layer &&
            std::find(leftToSlots.begin(), leftToSlots.end(), *e.layer) != leftToSlots.end())
            continue;
        DrawEntry(r, e);
    }
}

void WorldPass::DrawLayer(Renderer& r, eng::World& world, const std::string& layer) {
    eng::Camera* cam = eng::Camera::Main(world);
    if (!cam) return;
    r.BeginWorld(*cam);
    for (const Entry& e : sorted_)
        if (e.layer && *e.layer == layer) DrawEntry(r, e);
}

void WorldPass::DrawEntry(Renderer& r, const Entry& e) {
    QuadItem& q = quad_;  // reused: its sprite string keeps its buffer
    TextItem& t = text_;
    switch (e.kind) {
        case Entry::Kind::Sprite: {
            auto* s = static_cast<const eng::SpriteRenderer*>(e.source);
            q = {};
            q.sprite = s->sprite;
            q.transform = e.transform;
            q.color = e.color;
            q.flipX = s->flipX;
            q.flipY = s->flipY;
            if (s->drawMode == eng::SpriteDrawMode::Sliced) {
                q.sliced = true;
                q.size = s->size;
            }
            if (s->fillMethod != eng::SpriteFillMethod::None) {
                q.fill.method =
                    s->fillMethod == eng::SpriteFillMethod::Horizontal ? FillMethod::Horizontal
                    : s->fillMethod == eng::SpriteFillMethod::Vertical ? FillMethod::Vertical
                                                                       : FillMethod::Radial360;
                q.fill.origin = s->fillOrigin;
                q.fill.amount = s->fillAmount;
                q.fill.clockwise = s->fillClockwise;
            }
            r.Draw(q);
            break;
        }
        case Entry::Kind::Part:
        case Entry::Kind::Particle:
            q = {};
            if (e.sprite) q.sprite = *e.sprite;
            q.transform = e.transform;
            q.color = e.color;
            if (e.kind == Entry::Kind::Particle) {
                q.size = e.size;
                q.pivot = eng::Vec2{0.5f, 0.5f};
            }
            r.Draw(q);
            break;
        case Entry::Kind::Text: {
            auto* w = static_cast<const eng::WorldText*>(e.source);
            t = {};
            t.text = w->text;
            t.fontSize = w->fontSize;
            t.sizeIsLineHeight = true;
            t.color = e.color;
            t.transform = e.transform;
            t.align = AlignOf(w->alignment);
            t.anchor = {t.align == TextAlign::Left    ? 0.0f
                        : t.align == TextAlign::Right ? 1.0f
                                                      : 0.5f,
                        0.5f};
            r.Draw(t);
            break;
        }
    }
}

}  // namespace fe
