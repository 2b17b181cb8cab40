// Point queries against the 2D colliders of a World, filtered by node layer names.
//
// Hits come in tree order (depth first, parents before children, components in the order they
// were added); only enabled colliders on active nodes count. The "topmost" hit is the one whose
// node's SpriteRenderer sorts highest by (sorting layer index, order in layer); hits on nodes
// without a sprite rank below every hit with one; on equal rank the first hit in tree order wins.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class World;

namespace Physics2D {

// An empty list accepts every layer.
using LayerNames = std::vector<std::string>;

// The World's woken colliders, so a query tests those instead of walking the whole tree.
class Colliders {
  public:
    void Add(Collider2D* c) { list_.push_back(c); }
    void Remove(Collider2D* c);
    const std::vector<Collider2D*>& list() const { return list_; }

  private:
    std::vector<Collider2D*> list_;
};

std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 worldPoint,
                                         const LayerNames& layers = {});
// The first hit in tree order, or nullptr.
Collider2D* OverlapPoint(World& world, Vec2 worldPoint, const LayerNames& layers = {});
// The topmost of the given hits by the rule above, or nullptr.
Collider2D* Topmost(const std::vector<Collider2D*>& hits);
Collider2D* TopmostAtPoint(World& world, Vec2 worldPoint, const LayerNames& layers = {});

// Screen pixels (origin lower left) through the World's main camera; no camera, no hits.
std::vector<Collider2D*> OverlapScreenPointAll(World& world, Vec2 screenPoint,
                                               const LayerNames& layers = {});
Collider2D* TopmostAtScreenPoint(World& world, Vec2 screenPoint, const LayerNames& layers = {});

}  // namespace Physics2D
}  // namespace eng
