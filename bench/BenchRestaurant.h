// Shared by the restaurant benchmarks: the main camera, a level being played that never times
// out, the current restaurant built from its prefab, and the cook on its start point.
#pragma once

#include "engine/nav/NavAgent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"

namespace bench {

inline ct::RestaurantCtrl* BuildPlayingRestaurant(eng::World& w) {
    eng::Node* cam = w.CreateNode("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>();
    auto* scene = ct::SceneController::Instance();
    scene->Init();
    scene->SetGameState(ct::EGameState::Playing, "bench");
    scene->_levelTime = 1e9f;
    auto* rc = ct::RestaurantCtrl::Instance();
    rc->Init();
    return rc;
}

// The cook's node with its agent; `hands`, when given, runs before the cook takes them.
template <class Hands>
ct::PlayerController* AddCook(eng::World& w, Hands&& hands) {
    eng::Node* cookNode = w.CreateNode("Player");
    cookNode->AddComponent<eng::NavAgent>();
    hands(*cookNode);
    auto* cook = cookNode->AddComponent<ct::PlayerController>();
    cook->Init();
    cook->MoveInitialPos();
    return cook;
}

}  // namespace bench
