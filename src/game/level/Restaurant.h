// One built restaurant: its stations in their fixed order, the points the cook, the assistant
// and the tutorials use, the walkable floor, and the controllers of its decoration and
// strolling guests. Points and stations are named children, resolved when it is built.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class NavSurface;
class Node;
}  // namespace eng

namespace ct {

class CraftingTableBase;
class IRestaurantDecorate;
class IRestaurantStrollGuests;

class Restaurant : public eng::Behaviour {
  public:
    int rtIndex = 0;
    eng::Ref<eng::NavSurface> path;
    std::vector<eng::Ref<CraftingTableBase>> craftingTable;
    eng::Ref<eng::Node> playerInitialPos;
    eng::Ref<eng::Node> middleTable;
    std::vector<eng::Ref<eng::Node>> assistantPoint;
    eng::Ref<eng::Node> men;

    // Prefab fields name the children: "craftingTable" and "assistantPoint" are lists of child
    // paths, the others single paths; "path" names the node holding the NavSurface.
    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void InitRestaurant();
    // Empties the strolling-guest pool, leaves the decoration controller, destroys the scene.
    void CloseThis();
    void RefreshDecorateSceneGuest();
    void RecycleAllStrollGuest();
    eng::Node* SetStandPoint(eng::Node* guest);

    IRestaurantDecorate* decorateCtrl() const;
    IRestaurantStrollGuests* strollGuestCtrl() const;
    // The station with this name, or nullptr.
    CraftingTableBase* FindCraftingTable(int craftingName) const;

  private:
    void Resolve();
    std::vector<std::string> tableNames_, assistantNames_;
    std::string pathName_ = "Floor", initialPosName_ = "PlayerInitialPos",
                middleTableName_ = "MiddleTable", menName_ = "Men";
    eng::Ref<eng::Component> decorate_, stroll_;
};

}  // namespace ct
