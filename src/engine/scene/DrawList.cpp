#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/SortingLayers.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

struct Keyed {
    DrawItem item;
    uint32_t seq;
};

// Depth first with the parent's matrix carried down, so each node costs one multiply.
void Collect(const Node& n, const Affine2& parentWorld, const SortingLayers& layers,
             std::vector<Keyed>& out) {
    for (auto& child : n.children()) {
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        Affine2 m = parentWorld * child->LocalMatrix();
        for (auto& c : child->components()) {
            auto* r = dynamic_cast<const Renderer*>(c.get());
            if (!r || r->IsDestroyed() || !r->enabled()) continue;
            DrawItem d;
            d.renderer = r;
            d.sprite = dynamic_cast<const SpriteRenderer*>(r);
            d.text = d.sprite ? nullptr : dynamic_cast<const WorldText*>(r);
            if (d.sprite && d.sprite->sprite.empty()) continue;
            if (d.text && d.text->text.empty()) continue;
            d.transform = m;
            d.color = r->color;
            d.layer = layers.SortIndex(r->sortingLayerName);
            d.order = r->sortingOrder;
            out.push_back({d, static_cast<uint32_t>(out.size())});
        }
        Collect(*child, m, layers, out);
    }
}

}  // namespace

void BuildDrawList(World& world, std::vector<DrawItem>& out) {
    thread_local std::vector<Keyed> keyed;
    keyed.clear();
    Collect(*world.root(), Affine2{}, SortingLayers::Of(world), keyed);
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.item.layer != b.item.layer) return a.item.layer < b.item.layer;
        if (a.item.order != b.item.order) return a.item.order < b.item.order;
        return a.seq < b.seq;
    });
    out.clear();
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.item);
}

std::vector<DrawItem> BuildDrawList(World& world) {
    std::vector<DrawItem> out;
    BuildDrawList(world, out);
    return out;
}

}  // namespace eng
