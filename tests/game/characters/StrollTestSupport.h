// Worlds for the strolling guests and the assistant: the real restaurant prefab built by the
// restaurant controller with the stroller components registered, or a bare world with hand-made
// points and the real guest templates.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/StrollComponents.h"
#include "game/characters/StrollGuest.h"
#include "game/characters/StrollGuestController.h"
#include "game/characters/StrollPoints.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"

namespace ct::testing {

// Taken from the source directory set at build time, so tests do not depend on the working
// directory.
inline std::string StrollPrefabDir() {
    return std::string(CT_SOURCE_DIR) + "/content/prefabs";
}

// The restaurant of index `restaurant` built from its prefab, with the World seeded.
struct StrollRestaurantWorld {
    explicit StrollRestaurantWorld(int restaurant = 0, uint64_t seed = 1)
        : w({.seed = seed, .echoLog = false}) {
        w.MakeCurrent();
        eng::RegisterEngineComponents(w.components());
        RegisterRestaurantComponents(w.components());
        RegisterStrollComponents(w.components());
        w.Service<eng::PrefabLibrary>().LoadFolder(StrollPrefabDir());
        w.Service<eng::SkeletonLibrary>().SetFolder(std::string(CT_SOURCE_DIR) + "/content/anim");
        DB* db = DB::Create(SaveSettings{});
        db->user = std::make_unique<tbl_user>();
        db->user->set_Restaurant(restaurant);
        UserData::set_inst(std::make_unique<UserData>());
        SceneController::Instance()->Init();
        rc = RestaurantCtrl::Instance();
        rc->Init();
    }
    Restaurant* restaurant() const { return rc->currentRt.get(); }
    StrollGuestController* strollers() const {
        return dynamic_cast<StrollGuestController*>(restaurant()->strollGuestCtrl());
    }
    // Every table the seats are bound to stands in the hall (as its decoration mission placed
    // it), and the hall is filled again.
    void PlaceTables() {
        for (SitAiPoint* seat : restaurant()->node().GetComponentsInChildren<SitAiPoint>(true))
            if (eng::Node* table = seat->_bindPoint.get())
                if (auto* pic = table->GetComponentInChildren<eng::SpriteRenderer>(true))
                    pic->sprite = "zs_zhuozi_1";
        restaurant()->RefreshDecorateSceneGuest();
    }
    std::vector<StrollGuest*> Active(EStrollType type) const {
        std::vector<StrollGuest*> out;
        for (StrollGuest* g : strollers()->ActiveGuests())
            if (g->_type == type) out.push_back(g);
        return out;
    }

    eng::World w;
    RestaurantCtrl* rc = nullptr;
};

// A controller with no points of its own; tests add them.
struct BareStrollWorld {
    // Sets up no save data, scene or restaurant. The controller starts without points, and nothing
    // is filled until a test calls it.
    BareStrollWorld() {
        w.MakeCurrent();
        eng::RegisterEngineComponents(w.components());
        RegisterStrollComponents(w.components());
        w.Service<eng::PrefabLibrary>().LoadFolder(StrollPrefabDir());
        w.Service<eng::SkeletonLibrary>().SetFolder(std::string(CT_SOURCE_DIR) + "/content/anim");
        eng::Node* n = w.CreateNode("StrollGuests");
        ctrl = n->AddComponent<StrollGuestController>();
        // The six looks must be listed by hand here, as no restaurant prefab supplies them.
        for (int i = 1; i <= 6; ++i)
            ctrl->guestTemplates.push_back("characters/StrollGuest" + std::to_string(i));
    }
    StandAiPoint* AddStand(eng::Vec3 pos) {
        // The current list size numbers the node, so names stay distinct as long as points are
        // only added.
        eng::Node* n =
            w.CreateNode("Stand" + std::to_string(ctrl->_standPointList.size()), &ctrl->node());
        n->SetPosition(pos);
        auto* p = n->AddComponent<StandAiPoint>();
        // The controller draws from this list, so a point that is created but not added would
        // never be handed out.
        ctrl->_standPointList.emplace_back(p);
        return p;
    }
    // A seat; with `decorated` it is bound to a decoration point whose sprite is returned.
    SitAiPoint* AddSeat(eng::Vec3 pos, bool decorated, bool isLeft = false,
                        eng::SpriteRenderer** item = nullptr) {
        eng::Node* n =
            w.CreateNode("Seat" + std::to_string(ctrl->_sitPointList.size()), &ctrl->node());
        n->SetPosition(pos);
        auto* p = n->AddComponent<SitAiPoint>();
        p->_isLeft = isLeft;
        if (decorated) {
            eng::Node* deco = w.CreateNode("Deco" + n->name);
            auto* s = deco->AddComponent<eng::SpriteRenderer>();
            // The binding is what makes the seat a decorated one; without it the seat is plain.
            p->_bindPoint = deco;
            if (item) *item = s;
        }
        ctrl->_sitPointList.emplace_back(p);
        return p;
    }
    std::vector<StrollGuest*> Active(EStrollType type) const {
        std::vector<StrollGuest*> out;
        for (StrollGuest* g : ctrl->ActiveGuests())
            if (g->_type == type) out.push_back(g);
        return out;
    }

    // Declared with its default seed, so a test that needs several draws reseeds w.random() before
    // the refresh.
    eng::World w{{.echoLog = false}};
    StrollGuestController* ctrl = nullptr;
};

}  // namespace ct::testing
