// Fills the dining hall with strolling guests between levels: a few walk between stand points,
// others sit on the seats, each drawn with the World's seeded random generator. Guests are
// pooled per look and sent away when a level starts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/level/RestaurantParts.h"

namespace eng {
class PrefabLibrary;
}

namespace ct {

class SitAiPoint;
class StandAiPoint;
class StrollGuest;

class StrollGuestController : public eng::Behaviour, public IRestaurantStrollGuests {
  public:
    std::vector<eng::Ref<StrollGuest>> strollGuestPoolList;
    // Prefab names of the six looks; a look's objects carry its number 1 to 6 in their name.
    std::vector<std::string> guestTemplates;
    std::vector<eng::Ref<StandAiPoint>> _standPointList;
    std::vector<eng::Ref<SitAiPoint>> _sitPointList;
    int minStand = 1, maxStand = 3;
    int minSit = 6, maxSit = 13;
    std::vector<int> _emptyIndexList;
    // Where the templates come from: the World's PrefabLibrary unless set.
    const eng::PrefabLibrary* prefabs = nullptr;

    // "guestTemplates": prefab names; "standPoints" / "sitPoints": child paths holding the
    // points (every StandAiPoint / SitAiPoint below this node when not given).
    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void Init() { RefreshDecorateSceneGuest(); }
    void RefreshDecorateSceneGuest() override;
    void RecycleAllStrollGuest() override;
    void RecycleStrollGuest(StrollGuest* guest);
    void ClearPool();
    StandAiPoint* SetStandPoint(StrollGuest* guest);
    SitAiPoint* SetSitPoint(StrollGuest* guest);

    // The restaurant's view.
    void InitStrollGuests() override { Init(); }
    eng::Node* SetStandPoint(eng::Node* guest) override;
    void CloseStrollGuests() override { ClearPool(); }

    std::vector<StrollGuest*> ActiveGuests() const;

  private:
    void ResolvePoints();
    StrollGuest* TakeGuest();
    bool DecorateSceneClosed() const;

    std::vector<std::string> standNames_, sitNames_;
    bool resolved_ = false;
};

}  // namespace ct
