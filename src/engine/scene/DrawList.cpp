/*
 * Flattens the World's node tree into a sorted list of things to draw. Collect walks the tree and
 * passes each live, enabled component to AddRenderer or AddSource, which append items in tree
 * order. BuildDrawList then sorts small integer keys instead of the items and copies the items out
 * in key order. The walk order matters, because an item's index breaks ties between equal layers
 * and orders.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/SortingLayers.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

// Sort keys: layer, order and tree position packed into one integer, so the sort moves
// 8 bytes instead of whole items. The low bits are the item's index in tree order.
constexpr int kSeqBits = 24;
constexpr uint64_t kSeqMask = (uint64_t{1} << kSeqBits) - 1;

// Layer fills the top 8 bits, order the next 32 and the index the low 24, so the index must stay
// below 16,777,216. Adding 2^31 makes negative orders sort first as unsigned values: -1 becomes
// 0x7FFFFFFF and 0 becomes 0x80000000.
uint64_t Key(int layer, int order, size_t seq) {
    uint64_t l = static_cast<uint64_t>(std::clamp(layer, 0, 255));
    uint64_t o = static_cast<uint64_t>(static_cast<int64_t>(order) + (int64_t{1} << 31));
    return (l << 56) | ((o & 0xFFFFFFFFu) << kSeqBits) | (seq & kSeqMask);
}

void AddRenderer(const Renderer& r, const Affine2& m, bool isStatic, const SortingLayers& layers,
                 std::vector<DrawItem>& out) {
    DrawItem d;
    d.renderer = &r;
    d.source = &r;
    if (r.kind() == Renderer::Kind::Sprite) {
        d.sprite = static_cast<const SpriteRenderer*>(&r);
        if (d.sprite->sprite.empty()) return;
        d.kind = DrawItem::Kind::Sprite;
        d.spriteName = &d.sprite->sprite;
    } else if (r.kind() == Renderer::Kind::Text) {
        d.text = static_cast<const WorldText*>(&r);
        if (d.text->text.empty()) return;
        d.kind = DrawItem::Kind::Text;
    } else {
        return;
    }
    d.isStatic = isStatic || r.isStatic;
    d.layerName = &r.sortingLayerName;
    d.transform = m;
    d.color = r.color;
    d.layer = r.SortingLayerIndexIn(layers);
    d.order = r.sortingOrder;
    out.push_back(d);
}

void AddSource(const Component& c, const DrawSource& s, bool isStatic, const SortingLayers& layers,
               std::vector<DrawItem>& out) {
    // Items from this index on belong to this source; earlier ones must stay untouched.
    size_t first = out.size();
    s.AppendDrawItems(out);
    if (out.size() == first) return;
    const std::string& layerName = s.drawLayerName();
    int layer = layers.SortIndex(layerName);
    for (size_t i = first; i < out.size(); ++i) {
        DrawItem& d = out[i];
        d.source = &c;
        d.isStatic = isStatic;
        // The item keeps a pointer, so the source must return a reference to a string that
        // outlives the call.
        d.layerName = &layerName;
        d.layer = layer;
        d.order = s.drawOrder();
    }
}

// Depth first with the parent's matrix carried down, so each node costs one multiply.
void Collect(const Node& n, const Affine2& parentWorld, bool parentStatic,
             const SortingLayers& layers, std::vector<DrawItem>& out) {
    for (auto& child : n.children()) {
        // Skipping a child here drops its whole subtree.
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        Affine2 m = parentWorld * child->LocalMatrix();
        bool isStatic = parentStatic || child->isStatic;
        for (auto& c : child->components()) {
            if (c->IsDestroyed() || !c->enabledSelf()) continue;
            // Renderer is tested first, so a component that is both adds only its renderer item.
            if (auto* r = dynamic_cast<const Renderer*>(c.get()))
                AddRenderer(*r, m, isStatic, layers, out);
            else if (auto* s = dynamic_cast<const DrawSource*>(c.get()))
                AddSource(*c, *s, isStatic, layers, out);
        }
        Collect(*child, m, isStatic, layers, out);
    }
}

}  // namespace

void BuildDrawList(World& world, std::vector<DrawItem>& out) {
    thread_local std::vector<DrawItem> items;
    thread_local std::vector<uint64_t> keys;
    items.clear();
    // The walk starts at the root's children, so the root's own components and transform play no
    // part.
    Collect(*world.root(), Affine2{}, false, SortingLayers::Of(world), items);
    keys.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys[i] = Key(items[i].layer, items[i].order, i);
    // The index makes every key distinct, so an unstable sort still gives one fixed order.
    std::sort(keys.begin(), keys.end());
    out.clear();
    out.reserve(items.size());
    // The low bits lead back to the item, which is why items stays in tree order.
    for (uint64_t k : keys) out.push_back(items[k & kSeqMask]);
}

std::vector<DrawItem> BuildDrawList(World& world) {
    std::vector<DrawItem> out;
    BuildDrawList(world, out);
    return out;
}

}  // namespace eng
