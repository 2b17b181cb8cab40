// A restaurant built from its real prefab with the decoration registered, the economy holding
// the player record given (a fresh one when none), and the decoration tables of the content.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/characters/StrollComponents.h"
#include "game/config/DataManager.h"
#include "game/decor/DecorComponents.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"
#include "game/stations/KitchenComponents.h"

namespace ct::testing {

// Reads the tables from the source tree. The function returns void because ASSERT_TRUE needs that,
// and a failed one leaves only this function, not the constructor that called it.
inline void LoadDecorationTables() {
    auto read = [](const char* name) {
        auto text = eng::File::ReadAll(std::string(CT_SOURCE_DIR) + "/content/tables/" + name);
        return text ? *text : std::string();
    };
    auto& dm = DataManager::Instance();
    // Emptied first, so that neither entries from an earlier load nor a test's own edits to a
    // mission remain.
    dm.decorationGroupDic.clear();
    dm.decorationItemDic.clear();
    dm.decorationMissonDic.clear();
    ASSERT_TRUE(dm.ReadDecorationGroupJson(read("deg.json")));
    ASSERT_TRUE(dm.ReadDecorationItemJson(read("dei.json")));
    ASSERT_TRUE(dm.ReadDecorationMissonJson(read("dem.json")));
}

// Building one of these is the whole set-up. The order of the constructor's steps matters, as each
// leans on those before it.
struct DecorWorld {
    explicit DecorWorld(int restaurant, std::unique_ptr<tbl_user> user = nullptr)
        : w({.echoLog = false}) {
        // The Instance() calls below name no world, so this one is made current before any of
        // them.
        w.MakeCurrent();
        // All component types are registered before the prefabs that use them are loaded.
        eng::RegisterEngineComponents(w.components());
        RegisterRestaurantComponents(w.components());
        RegisterKitchenComponents(w.components());
        RegisterStrollComponents(w.components());
        RegisterDecorComponents(w.components());
        const std::string content = std::string(CT_SOURCE_DIR) + "/content";
        w.Service<eng::PrefabLibrary>().LoadFolder(content + "/prefabs");
        w.Service<eng::SkeletonLibrary>().SetFolder(content + "/anim");
        LoadDecorationTables();
        DB* db = DB::Create(SaveSettings{});
        // A given record is taken over, and a null one is replaced by a new player's.
        db->user = user ? std::move(user) : std::make_unique<tbl_user>();
        // Overrides whatever restaurant the given record had. It is set before the managers start,
        // and record() uses the same value to find its entry.
        db->user->set_Restaurant(restaurant);
        UserData::set_inst(std::make_unique<UserData>());
        NumericalValueManager::Instance()->Init();
        SceneController::Instance()->Init();
        rc = RestaurantCtrl::Instance();
        rc->Init();
    }
    // The cast goes from what the current restaurant hands out to the concrete controller, and a
    // mismatch is reported as a test failure.
    DecorateController& deco() const {
        auto* d = dynamic_cast<DecorateController*>(rc->currentRt->decorateCtrl());
        EXPECT_NE(d, nullptr);
        return *d;
    }
    tbl_user& user() const { return *DB::inst()->user; }
    // Gives a reference to the live entry, not a copy, so a test sees what the controller has just
    // saved.
    DecorateData& record() const { return user().Decorate().GetDataByIndex(user().Restaurant()); }

    eng::World w;
    RestaurantCtrl* rc = nullptr;
};

}  // namespace ct::testing
