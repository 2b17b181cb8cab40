// A floor's walkable area set in a prefab: walkable and obstacle polygons in the node's local
// space. Building it (on Awake, or Build() after a change) makes it the World's NavArea.
#pragma once

#include <memory>
#include <vector>

#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"

namespace eng {

class NavSurface : public Behaviour {
  public:
    std::vector<NavPolygon> walkable;
    std::vector<NavPolygon> obstacles;
    float cellSize = 0.1f;
    float agentRadius = 0;

    void Load(const nlohmann::json& fields) override;
    void Awake() override { Build(); }
    void Build();
    const std::shared_ptr<const NavGrid>& grid() const { return grid_; }

  private:
    std::shared_ptr<const NavGrid> grid_;
};

}  // namespace eng
