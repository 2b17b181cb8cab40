/*
 * Maps string keys to the component types of a restaurant scene; prefab data finds a type by its
 * key, so a C++ class can be renamed freely while changing its string breaks that data.
 */
#include "game/level/RestaurantComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/PlayerController.h"
#include "game/level/CameraController.h"
#include "game/level/InputManager.h"
#include "game/level/InputRoot.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"

namespace ct {

void RegisterRestaurantComponents(eng::ComponentRegistry& r) {
    r.Register<Restaurant>("Restaurant");
    r.Register<RestaurantCtrl>("RestaurantCtrl");
    r.Register<CameraController>("CameraController");
    r.Register<InputRoot>("InputRoot");
    r.Register<InputManager>("InputManager");
    r.Register<PlayerController>("PlayerController");
}

}  // namespace ct
