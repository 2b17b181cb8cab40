// A World with one of the real restaurants built from its prefab: stand-in stations under the
// station class names (they log their clicks and send the cook to their stand points), a
// main camera, the level controller, the cook with its agent and test hands, and the input
// root and router.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/PanGesture.h"
#include "engine/input/PinchGesture.h"
#include "engine/input/SwipeGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/level/CameraController.h"
#include "game/level/InputManager.h"
#include "game/level/InputRoot.h"
#include "game/level/LevelHooks.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/stations/CraftingTableBase.h"

namespace ct::testing {

// One entry for each class name that ClassOf in the restaurant tests can return. A class missing
// here would not be replaced by TestStation, and the casts to it would no longer hold.
inline const char* kStationClasses[] = {"TrashCan",     "BeverageMachine", "MaterialScience",
                                        "KitchenRange", "PlaceTable",      "CuttingTable",
                                        "OvenTable",    "IngredientTable", "MilkyTeaTable"};

// What happened, in order: "click:<station>", "arrive:<station>", ...
struct EventLog {
    // Kept as a service of the world, so stations and tests share one log and each new world
    // begins with an empty one.
    std::vector<std::string> events;
};

// Replaces what a station does when tapped but keeps the base class's data from the prefab, such
// as its name, id and target points.
class TestStation : public CraftingTableBase {
  public:
    std::string className;
    int closeCheckmarks = 0;

    // Logs the click at once and the arrival when the walk ends. Without a player only the click
    // is logged, and the callback is not run.
    void Click(PlayerController* player, Action callBack, Action) override {
        auto& log = world().Service<EventLog>().events;
        std::string me = node().name;
        log.push_back("click:" + me);
        if (!player) return;
        // The restaurant may be switched while the cook is still walking. The callback checks this
        // reference before it touches the station, which is destroyed together with its node.
        eng::Ref<eng::Node> self(&node());
        player->Move(targetPoints, [this, self, me, callBack] {
            if (!self) return;
            world().Service<EventLog>().events.push_back("arrive:" + me);
            // Notes where the cook stood on arrival, so a test can compare it with the target
            // points. Without a Player node it is the zero vector.
            arrivedAt = self->world().Find("Player") ? self->world().Find("Player")->position()
                                                     : eng::Vec3{};
            if (callBack) callBack();
        });
    }
    void CloseCheckmarks() override { ++closeCheckmarks; }
    // Counts the closes after set-up (Init closes the marks too).
    void Init() override {
        CraftingTableBase::Init();
        closeCheckmarks = 0;
    }
    eng::Vec3 arrivedAt;
};

// Counts the calls the cook makes on its hands and records the layers it passes, in order, without
// doing any of the work.
class TestHands : public PlayerHands {
  public:
    int resets = 0, guideClears = 0;
    std::vector<int> spawnLayers;
    void ResetHand() override { ++resets; }
    void ClearHandGuide() override { ++guideClears; }
    void SetSpawnLayer(int layer) override { spawnLayers.push_back(layer); }
};

// CT_SOURCE_DIR is set by the build, so the real content is found whatever folder the tests run
// from.
inline std::string PrefabDir() {
    return std::string(CT_SOURCE_DIR) + "/content/prefabs";
}

// The constructor follows the order of a real start: components, content, save, level controller,
// restaurant, cook. Each stage relies on the ones before it, so move its lines with care.
struct RestaurantWorld {
    explicit RestaurantWorld(int restaurant = 0, int screenWidth = 1920, int screenHeight = 1080) {
        // The Instance() calls below name no world, so this one must be the current world before
        // they run.
        w.MakeCurrent();
        eng::RegisterEngineComponents(w.components());
        RegisterRestaurantComponents(w.components());
        for (const char* cls : kStationClasses) {
            std::string name = cls;
            // The factory runs long after this loop, when a prefab is built, so it holds its own
            // copy of the name.
            w.components().Register(name, [name] {
                auto s = std::make_shared<TestStation>();
                s->className = name;
                return s;
            });
        }
        w.SetScreenSize(screenWidth, screenHeight);
        w.Service<eng::PrefabLibrary>().LoadFolder(PrefabDir());
        w.Service<eng::SkeletonLibrary>().SetFolder(std::string(CT_SOURCE_DIR) + "/content/anim");
        DB* db = DB::Create(SaveSettings{});
        db->user = std::make_unique<tbl_user>();
        // The choice has to be in the save before RestaurantCtrl's Init, which builds the
        // restaurant recorded there.
        db->user->set_Restaurant(restaurant);
        // Every station unlocked: a station's Init hides the locked ones.
        for (int v = 0; v <= 34; ++v) db->user->CarftingUnlock()[v] = true;
        UserData::set_inst(std::make_unique<UserData>());

        eng::Node* camNode = w.CreateNode("Main Camera");
        camNode->tag = "MainCamera";
        camNode->localPosition = {-1, 1.05f, -10};
        camera = camNode->AddComponent<eng::Camera>();

        scene = SceneController::Instance();
        scene->Init();
        scene->SetGameState(EGameState::Playing, "test");
        // About eleven days of game time. It is set after the controller's Init and the change to
        // Playing, so that neither replaces it.
        scene->_levelTime = 1e6f;  // a level that does not time out under the test
        rc = RestaurantCtrl::Instance();
        rc->Init();

        eng::Node* cookNode = w.CreateNode("Player");
        // The agent, sprite and hands are all in place before PlayerController is added and
        // initialised.
        agent = cookNode->AddComponent<eng::NavAgent>();
        cookSprite = cookNode->AddComponent<eng::SpriteRenderer>();
        cookSprite->sortingOrder = 500;
        eng::Node* handsNode = w.CreateNode("Hands", cookNode);
        hands = handsNode->AddComponent<TestHands>();
        hands->rightHandSprite =
            w.CreateNode("Right", handsNode)->AddComponent<eng::SpriteRenderer>();
        hands->leftHandSprite =
            w.CreateNode("Left", handsNode)->AddComponent<eng::SpriteRenderer>();
        cook = cookNode->AddComponent<PlayerController>();
        cook->Init();
        // The hook holds the address of this struct, so a RestaurantWorld must stay where it was
        // built and not be copied or moved.
        w.Service<LevelHooks>().PlaySound = [this](const std::string& s) { sounds.push_back(s); };
        cook->MoveInitialPos();
    }

    // The router and input root, as start-up makes them.
    void AddInput() {
        router = InputManager::Instance();
        router->Init();
        eng::Node* n = w.CreateNode("InputRoot");
        root = n->AddComponent<InputRoot>();
        root->CreateGestures();
    }

    // Ask again after SwitchRt and do not keep the pointer, since the switch destroys the old
    // restaurant.
    Restaurant* restaurant() const { return rc->currentRt.get(); }
    // Looks only in the current restaurant, and gives null when it has no station of that name.
    TestStation* Station(const std::string& name) const {
        eng::Node* n = restaurant()->node().Find("Stations/" + name);
        return n ? n->GetComponent<TestStation>() : nullptr;
    }
    std::vector<std::string>& events() { return w.Service<EventLog>().events; }
    eng::Vec3 cookPos() const { return cook->node().position(); }
    eng::Vec2 ScreenOf(eng::Vec3 world) const { return camera->WorldToScreenPoint(world); }
    // A quick tap at a world point through the real input path.
    void TapWorld(eng::Vec3 p, int id = 1) {
        auto& in = w.System<eng::Input>();
        in.TouchDown(id, ScreenOf(p));
        w.Step();
        in.TouchUp(id, ScreenOf(p));
        w.Step();
    }
    // Looks at the queue as well, because a cook who is standing still may have another errand
    // waiting.
    bool Idle() const { return !cook->isPathfinding && cook->queue.empty(); }

    // The pointers below refer to objects inside this world and own nothing.
    eng::World w{{.echoLog = false}};
    eng::Camera* camera = nullptr;
    SceneController* scene = nullptr;
    RestaurantCtrl* rc = nullptr;
    PlayerController* cook = nullptr;
    eng::NavAgent* agent = nullptr;
    eng::SpriteRenderer* cookSprite = nullptr;
    TestHands* hands = nullptr;
    InputManager* router = nullptr;
    InputRoot* root = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace ct::testing
