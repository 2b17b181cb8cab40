/*
 * Finds the colliders under a world or screen point and can pick a single one of them. The queries
 * all go through OverlapPointAll, which filters the World's Colliders list and puts the hits in
 * tree order; the single-hit functions then take its front or pass it to Topmost. Topmost settles
 * ties by position in the list, so it depends on that sort having run first.
 */
#include "engine/scene/Physics2D.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace eng::Physics2D {

namespace {

bool Accepts(const LayerNames& layers, const std::string& layer) {
    return layers.empty() || std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// Where a collider comes in a depth-first walk: parents before children, components in the
// order they were added. Per level from the root, 1 + the child's index; then 0 and the
// component's index, so a node's own colliders sort before its children's.
std::vector<size_t> TreeOrder(const Collider2D& c) {
    // The key is built from the collider up to the root and then reversed, which is why the
    // component index goes in before the 0. The third component on the root's first child pushes
    // 2, 0, 1 and ends as {1, 0, 2}; the root's own first component gets {0, 0} and sorts ahead of
    // it.
    std::vector<size_t> key;
    const Node* n = &c.node();
    const auto& comps = n->components();
    size_t ci = 0;
    while (ci < comps.size() && comps[ci].get() != &c) ++ci;
    key.push_back(ci);
    key.push_back(0);
    for (; n->parent(); n = n->parent()) {
        const auto& kids = n->parent()->children();
        size_t i = 0;
        while (i < kids.size() && kids[i].get() != n) ++i;
        key.push_back(i + 1);
    }
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void Colliders::Remove(Collider2D* c) {
    list_.erase(std::remove(list_.begin(), list_.end(), c), list_.end());
}

std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 p, const LayerNames& layers) {
    std::vector<Collider2D*> out;
    Colliders* all = world.FindService<Colliders>();
    if (!all) return out;
    for (Collider2D* col : all->list()) {
        const Node& n = col->node();
        // The point test comes last, so it runs only for live, active colliders on an accepted
        // layer.
        if (col->IsDestroyed() || !col->enabled() || n.IsDestroyed() || !n.activeInHierarchy() ||
            !Accepts(layers, n.layer) || !col->OverlapPoint(p))
            continue;
        out.push_back(col);
    }
    // The list holds colliders in the order Add was called, which need not be tree order. Keys are
    // built once per hit up front, because each one takes a walk to the root.
    if (out.size() > 1) {
        std::vector<std::pair<std::vector<size_t>, Collider2D*>> keyed;
        for (Collider2D* c : out) keyed.emplace_back(TreeOrder(*c), c);
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
    }
    return out;
}

Collider2D* OverlapPoint(World& world, Vec2 p, const LayerNames& layers) {
    auto hits = OverlapPointAll(world, p, layers);
    return hits.empty() ? nullptr : hits.front();
}

Collider2D* Topmost(const std::vector<Collider2D*>& hits) {
    Collider2D* best = nullptr;
    bool bestHasSprite = false;
    int bestLayer = 0, bestOrder = 0;
    for (Collider2D* c : hits) {
        if (!c) continue;
        auto* sr = c->node().GetComponent<SpriteRenderer>();
        bool has = sr != nullptr;
        int layer = has ? sr->sortingLayerIndex() : 0;
        int order = has ? sr->sortingOrder : 0;
        // Both comparisons are strict, so an equal rank keeps the earlier hit: of (layer 1, order
        // 5), (2, 0), (2, 0) the second wins. The zeros stored for a hit without a sprite are
        // never compared.
        bool better = !best || (has && !bestHasSprite) ||
                      (has && bestHasSprite &&
                       (layer > bestLayer || (layer == bestLayer && order > bestOrder)));
        if (better) {
            best = c;
            bestHasSprite = has;
            bestLayer = layer;
            bestOrder = order;
        }
    }
    return best;
}

Collider2D* TopmostAtPoint(World& world, Vec2 p, const LayerNames& layers) {
    return Topmost(OverlapPointAll(world, p, layers));
}

std::vector<Collider2D*> OverlapScreenPointAll(World& world, Vec2 s, const LayerNames& layers) {
    Camera* cam = Camera::Main(world);
    if (!cam) return {};
    return OverlapPointAll(world, cam->ScreenToWorldPoint(s).xy(), layers);
}

Collider2D* TopmostAtScreenPoint(World& world, Vec2 s, const LayerNames& layers) {
    return Topmost(OverlapScreenPointAll(world, s, layers));
}

}  // namespace eng::Physics2D
