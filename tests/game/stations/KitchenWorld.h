// A World with one of the real restaurants built from its prefab and driven by the kitchen's
// own station classes: the fixture food and station tables and food templates, the level
// playing, the cook walking the floor with real hands, the assistant, and the input path.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/AssistantController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/characters/StrollComponents.h"
#include "game/config/DataManager.h"
#include "game/decor/DecorComponents.h"
#include "game/foods/FoodTemplates.h"
#include "game/level/InputManager.h"
#include "game/level/InputRoot.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/stations/KitchenComponents.h"
#include "game/stations/KitchenFixture.h"
#include "game/stations/TimedStationsFixture.h"

namespace ct::test {

// A plain struct rather than a gtest fixture, so a test can build it in its body with the
// restaurant it wants, even several in a loop. The constructor does the whole set-up and uses
// EXPECT, because gtest's ASSERT macros cannot be used in a constructor; a failed check there is
// reported and the set-up goes on.
struct KitchenWorld {
    explicit KitchenWorld(int restaurant = 0) {
        // The Instance() calls below take no world, so this one is made current before any of
        // them.
        w.MakeCurrent();
        // Prefabs name their components by type string, so the types are registered before
        // anything is instantiated.
        eng::RegisterEngineComponents(w.components());
        RegisterRestaurantComponents(w.components());
        RegisterKitchenComponents(w.components());
        RegisterStrollComponents(w.components());
        RegisterDecorComponents(w.components());
        w.SetScreenSize(1920, 1080);
        auto& lib = w.Service<eng::PrefabLibrary>();
        lib.LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs");
        w.Service<eng::SkeletonLibrary>().SetFolder(std::string(CT_SOURCE_DIR) + "/content/anim");
        for (const FoodSpec& f : kTemplates) lib.Register(FoodTemplateName(f.id), TemplateJson(f));
        // Id 90 is not in kTemplates, so it is added separately, as a composite of family 5 in
        // state 0.
        lib.Register(FoodTemplateName(90), TemplateJson({90, "FoodsBase", 5, true, 0}));
        DataManager& dm = DataManager::Instance();
        EXPECT_TRUE(dm.ReadFoodJson(kFoodTable));
        EXPECT_TRUE(dm.ReadCraftingTableJson(kTimedCraftingTable));

        DB* db = DB::Create(SaveSettings{});
        db->user = std::make_unique<tbl_user>();
        // RestaurantCtrl::Init() takes no argument; the choice of restaurant travels through the
        // player record and has to be there before that call.
        db->user->set_Restaurant(restaurant);
        // Stations read their unlock flag in Init() and hide their node when it is false, so the
        // flags are set before the station loop further down.
        for (int v = 0; v <= 34; ++v) db->user->CarftingUnlock()[v] = true;
        UserData::set_inst(std::make_unique<UserData>());

        eng::Node* camNode = w.CreateNode("Main Camera");
        camNode->tag = "MainCamera";
        camNode->localPosition = {-1, 1.05f, -10};
        camera = camNode->AddComponent<eng::Camera>();

        scene = SceneController::Instance();
        scene->Init();
        scene->SetGameState(EGameState::Playing, "test");
        scene->_levelTime = 1e6f;
        rc = RestaurantCtrl::Instance();
        rc->Init();

        eng::Node* cookNode = w.CreateNode("Player");
        cookNode->AddComponent<eng::NavAgent>();
        cookNode->AddComponent<eng::SpriteRenderer>()->sortingOrder = 500;
        eng::Node* handsNode = w.CreateNode("Hands", cookNode);
        w.CreateNode("rightHand", handsNode);
        w.CreateNode("leftHand", handsNode);
        hands = handsNode->AddComponent<PlayerHands>();
        cook = cookNode->AddComponent<PlayerController>();
        cook->Init();
        cook->MoveInitialPos();

        assistant = w.Service<eng::PrefabLibrary>()
                        .Instantiate(w, "characters/Assistant")
                        ->GetComponent<AssistantController>();
        assistant->Init();

        // Stations are initialised after the record, level, cook and assistant exist. Empty slots
        // in the list are skipped.
        for (auto& t : rc->currentRt->craftingTable)
            if (t) t->Init();

        router = InputManager::Instance();
        router->Init();
        w.CreateNode("InputRoot")->AddComponent<InputRoot>()->CreateGestures();
    }

    // Looks below the "Stations" node of the current restaurant and gives null when there is no
    // node of that name. Without a template argument the result is the common base class, enough
    // for tapping.
    template <class T = CraftingTableBase>
    T* Station(const std::string& name) const {
        eng::Node* n = rc->currentRt->node().Find("Stations/" + name);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // A quick tap on the middle of an object's collider through the real input path.
    void TapObject(eng::Node& n) {
        eng::Vec3 p = n.position();
        // The collider may sit away from the node's origin, so its offset is added to hit its
        // middle. The offset is added as it is, without the node's scale or rotation.
        if (auto* c = n.GetComponent<eng::Collider2D>()) p += {c->offset.x, c->offset.y, 0};
        eng::Vec2 s = camera->WorldToScreenPoint(p);
        auto& in = w.System<eng::Input>();
        in.TouchDown(1, s);
        // Press and release each get a step of their own, at the same point, so a tap takes two
        // steps. The cook may still be on his way when this returns; tests then run the world
        // until Idle().
        w.Step();
        in.TouchUp(1, s);
        w.Step();
    }
    // Speaks only of the cook: a station may still be cooking while this is true.
    bool Idle() const { return !cook->isPathfinding && cook->queue.empty(); }
    // Puts a food straight into the hands without a walk. The id needs a registered template, as
    // the created food is used at once. Unlike KitchenTest::Make, it leaves isComposite as the
    // template set it, whatever the state.
    FoodsBase* Give(int id, FoodState state = FoodState::Edible) {
        FoodsBase* f = CreateFood(w, id, nullptr);
        f->InitData();
        f->foodState = state;
        hands->PickUpFoods(f);
        return f;
    }
    // Lets a test run up to a moment measured from an earlier event, as in RunSeconds(put + 3.2 -
    // Now()).
    double Now() const { return w.clock().time(); }

    // Declared first, so it is ready before the constructor body runs. The raw pointers below own
    // nothing and must not be used after this struct is gone.
    eng::World w{{.echoLog = false}};
    eng::Camera* camera = nullptr;
    SceneController* scene = nullptr;
    RestaurantCtrl* rc = nullptr;
    PlayerController* cook = nullptr;
    PlayerHands* hands = nullptr;
    AssistantController* assistant = nullptr;
    InputManager* router = nullptr;
};

}  // namespace ct::test
