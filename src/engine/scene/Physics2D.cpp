/*
 * Walks the node tree from the root to gather the colliders that contain a world point, then ranks
 * them by how their nodes' sprites sort. Screen queries first turn the pixel into a world point
 * through the main camera and then follow the same path. Nothing is kept between calls, so each
 * query sees the tree as it is now.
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

void Collect(const Node& n, Vec2 p, const LayerNames& layers, std::vector<Collider2D*>& out) {
    for (auto& child : n.children()) {
        // Skipping here drops the whole subtree, so colliders below an inactive or destroyed node
        // are never tested.
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        if (Accepts(layers, child->layer)) {
            for (auto& c : child->components()) {
                auto* col = dynamic_cast<Collider2D*>(c.get());
                if (col && !col->IsDestroyed() && col->enabled() && col->OverlapPoint(p))
                    out.push_back(col);
            }
        }
        // Outside the layer test on purpose: a node on a rejected layer can still have children on
        // an accepted one.
        Collect(*child, p, layers, out);
    }
}

}  // namespace

std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 p, const LayerNames& layers) {
    std::vector<Collider2D*> out;
    Collect(*world.root(), p, layers, out);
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
        // The layer decides before the order: (layer 1, order 0) beats (layer 0, order 9). The
        // strict comparisons keep the earlier hit on a tie, and the zeros given to hits without a
        // sprite are never compared.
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
