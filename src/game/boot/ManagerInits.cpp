/*
 * Supplies the start-up steps for the restaurant, stroll and tutorial controllers. Each step is a
 * lambda kept by GameManager and run from InitGame, so a controller is looked up when its step
 * runs and not when it is registered. The restaurant and stroll steps pass over a controller that
 * is not there, while the tutorial step relies on getting one.
 */
#include "game/boot/ManagerInits.h"

#include "engine/assets/Prefab.h"
#include "engine/scene/World.h"
#include "game/boot/GameManager.h"
#include "game/characters/AssistantController.h"
#include "game/characters/BarController.h"
#include "game/characters/GuestController.h"
#include "game/characters/PlayerController.h"
#include "game/level/CameraController.h"
#include "game/level/InputManager.h"
#include "game/level/RestaurantCtrl.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

void RegisterRestaurantManagerInits(GameManager& gm) {
    gm.RegisterManagerInit("InputManager", [] {
        if (auto* m = InputManager::Instance()) m->Init();
    });
    gm.RegisterManagerInit("RestaurantCtrl", [] {
        if (auto* m = RestaurantCtrl::Instance()) m->Init();
    });
    gm.RegisterManagerInit("PlayerController", [] {
        if (auto* m = PlayerController::Instance()) m->Init();
    });
    gm.RegisterManagerInit("CameraController", [] {
        if (auto* m = CameraController::Instance()) m->Init();
    });
}

void RegisterStrollManagerInits(GameManager& gm) {
    gm.RegisterManagerInit("GuestController", [] {
        if (auto* g = GuestController::Instance()) g->Init();
    });
    gm.RegisterManagerInit("BarController", [] {
        if (auto* b = BarController::Instance()) b->Init();
    });
    gm.RegisterManagerInit("AssistantController", [] {
        // The World is looked up when the step runs, and without a current one the step does
        // nothing.
        eng::World* w = eng::World::Current();
        if (!w) return;
        // An assistant already in the scene is kept, so a repeated start-up does not build a
        // second one.
        if (!w->root()->GetComponentInChildren<AssistantController>(true)) {
            auto& lib = w->Service<eng::PrefabLibrary>();
            if (lib.Has("characters/Assistant")) lib.Instantiate(*w, "characters/Assistant");
        }
        // Asked for after the prefab is instantiated, so that an assistant just built can be
        // found.
        if (auto* a = AssistantController::Instance(*w)) a->Init();
    });
}

void RegisterTutorialManagerInit(GameManager& gm) {
    eng::World* w = &gm.world();
    gm.RegisterManagerInit("NoviceGuideController",
                           [w] { NoviceGuideController::Instance(*w)->Init(); });
}

}  // namespace ct
