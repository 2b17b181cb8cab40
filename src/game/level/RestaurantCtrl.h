// Builds the current restaurant from its template and switches restaurants; the cook, the
// assistant and the camera read the built restaurant's points through it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"
#include "game/core/LSingleTonMono.h"

namespace eng {
class Node;
class PrefabLibrary;
}  // namespace eng

namespace ct {

class Restaurant;

// The tutorial the second restaurant opens the first time it is built.
constexpr int kNewShopGuid = 13;

class RestaurantCtrl : public LSingleTonMono<RestaurantCtrl> {
  public:
    eng::Ref<eng::Node> MapPraent;
    // Prefab names, indexed by restaurant index.
    std::vector<std::string> restaurantTemplates{"restaurants/Restaurant0",
                                                 "restaurants/Restaurant1"};
    eng::Ref<Restaurant> currentRt;

    // Where the templates come from: the World's PrefabLibrary service unless set.
    const eng::PrefabLibrary* prefabs = nullptr;
    // The loading screen shows itself with a mode (wired by the screens; unset does nothing).
    eng::Slot<void(int mode)> showLoading{"RestaurantCtrl.showLoading"};

    void Load(const nlohmann::json& fields) override;
    // Answers the level controller's questions about the restaurant (its stations, its
    // strolling guests), then builds it.
    void Init() override;
    // Builds the player's current restaurant and sets the level it plays next.
    void CreantMap();
    void SwitchRt(int rtIndex);

    eng::Vec3 InitialPos() const;
    eng::Node* MiddleTable() const;
    std::vector<eng::Node*> AssistantPoint() const;
};

}  // namespace ct
