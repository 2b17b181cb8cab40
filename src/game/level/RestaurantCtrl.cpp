/*
 * Turns the restaurant index in the user's record into a live scene subtree and sets the level
 * systems up for it. Init wires the LevelHooks callbacks and then runs CreantMap; SwitchRt closes
 * the old restaurant, stores the new index and runs CreantMap again, which reads the index back
 * from the record. The hooks and the point getters read currentRt at call time, so they follow a
 * switch and give an empty answer while nothing is built.
 */
#include "game/level/RestaurantCtrl.h"
#include "game/characters/PlayerController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/Restaurant.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

void RestaurantCtrl::Load(const nlohmann::json& f) {
    eng::Json::ReadStringList(f, "restaurantTemplates", restaurantTemplates);
}

void RestaurantCtrl::Init() {
    LSingleTonMono::Init();
    auto& hooks = world().Service<LevelHooks>();
    // The hooks are kept by a world service, so they hold a Ref that is tested at each call
    // instead of a bare this.
    eng::Ref<RestaurantCtrl> self(this);
    hooks.stations = [self] {
        std::vector<CraftingTableBase*> out;
        if (self && self->currentRt)
            for (auto& t : self->currentRt->craftingTable)
                if (t) out.push_back(t.get());
        return out;
    };
    hooks.RefreshStrollingGuests = [self] {
        if (self && self->currentRt) self->currentRt->RefreshDecorateSceneGuest();
    };
    CreantMap();
}

void RestaurantCtrl::CreantMap() {
    DB* db = DB::inst();
    // Without a user the index falls back to 0. With the two default templates 0 and 1 pass the
    // check below, while 2 logs an error and builds nothing.
    int rt = db && db->user ? db->user->Restaurant() : 0;
    if (rt < 0 || rt >= static_cast<int>(restaurantTemplates.size())) {
        eng::Log::Error("RestaurantCtrl: no template for restaurant " + std::to_string(rt));
        return;
    }
    const eng::PrefabLibrary& lib = prefabs ? *prefabs : world().Service<eng::PrefabLibrary>();
    eng::Node* parent = MapPraent ? MapPraent.get() : &node();
    eng::Node* n = lib.Instantiate(world(), restaurantTemplates[rt], parent);
    if (!n) return;
    n->localPosition = {0, 0, 0};
    currentRt = n->GetComponent<Restaurant>();
    if (!currentRt) {
        eng::Log::Error("RestaurantCtrl: " + restaurantTemplates[rt] + " has no Restaurant");
        return;
    }
    currentRt->InitRestaurant();
    // The cook belongs to the scene, not to a restaurant: stand him on this one's start point.
    // (Looked up in the scene: at start-up the cook's manager slot is not filled yet.)
    if (auto* cook = world().root()->GetComponentInChildren<PlayerController>())
        cook->MoveInitialPos();
    if (rt == 1) {
        UserData* device = UserData::inst();
        // With no UserData the tutorial counts as not done, so it still opens.
        bool done = device && std::count(device->NoviceGuide().begin(), device->NoviceGuide().end(),
                                         kNewShopGuid) > 0;
        auto& open = world().Service<LevelHooks>().OpenNovice;
        if (!done && open) open(kNewShopGuid);
    }
    // A restaurant absent from the progress map counts as 0 and starts at level 1; a stored 4
    // selects level 5.
    int progress = 0;
    if (db && db->user) {
        auto& pro = db->user->restaurantPro();
        if (auto it = pro.find(rt); it != pro.end()) progress = it->second;
    }
    if (auto* economy = NumericalValueManager::Existing(world())) {
        economy->SetLevelIndex(progress + 1);
        economy->Init();
    }
    if (auto* sc = SceneController::Instance()) {
        // Select first: CraftingTableDisplay works out which stations to unlock from the selected
        // level.
        sc->SelectLevel(progress + 1);
        sc->CraftingTableDisplay();
    }
}

void RestaurantCtrl::SwitchRt(int rtIndex) {
    if (rtIndex < 0 || rtIndex >= static_cast<int>(restaurantTemplates.size())) {
        eng::Log::Error("RestaurantCtrl: no restaurant " + std::to_string(rtIndex));
        return;
    }
    if (currentRt) currentRt->CloseThis();
    currentRt = nullptr;
    showLoading(2);
    if (DB* db = DB::inst(); db && db->user) {
        // CreantMap takes the index from this record, so it has to be stored before the rebuild.
        db->user->set_Restaurant(rtIndex);
        db->saveUser("update", false);
    }
    if (UserData* device = UserData::inst(); device && device->NewRtRed() == rtIndex)
        device->set_NewRtRed(-1);
    CreantMap();
}

eng::Vec3 RestaurantCtrl::InitialPos() const {
    // Falls back to the origin when no restaurant is built or it has no start point.
    Restaurant* r = currentRt.get();
    return r && r->playerInitialPos ? r->playerInitialPos->position() : eng::Vec3{};
}

eng::Node* RestaurantCtrl::MiddleTable() const {
    Restaurant* r = currentRt.get();
    return r ? r->middleTable.get() : nullptr;
}

std::vector<eng::Node*> RestaurantCtrl::AssistantPoint() const {
    // Empty references stay in the list as null pointers, so positions still match assistantPoint;
    // the stations hook drops them instead.
    std::vector<eng::Node*> out;
    if (Restaurant* r = currentRt.get())
        for (auto& p : r->assistantPoint) out.push_back(p.get());
    return out;
}

}  // namespace ct
