// The walkable area agents of a World walk on unless they are given their own. Replaced
// whole when a floor is (re)built; agents pick the new one up with their next destination.
#pragma once

#include <memory>

#include "engine/nav/NavGrid.h"

namespace eng {

class World;

class NavArea {
  public:
    static NavArea& Of(World& world);
    void Set(std::shared_ptr<const NavGrid> grid) { grid_ = std::move(grid); }
    const std::shared_ptr<const NavGrid>& grid() const { return grid_; }

  private:
    std::shared_ptr<const NavGrid> grid_;
};

}  // namespace eng
