/*
 * Supplies the World's screen hooks and a default MoveInitialPos, which looks up the cook at call
 * time and does nothing without one.
 */
#include "game/screens/common/ScreenHooks.h"

#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"

namespace ct {

ScreenHooks& ScreenHooks::inst() {
    return eng::World::Current()->Service<ScreenHooks>();
}

ScreenHooks::ScreenHooks() {
    MoveInitialPos = [] {
        if (eng::World* w = eng::World::Current())
            if (PlayerController* cook = PlayerController::Existing(*w)) cook->MoveInitialPos();
    };
}

}  // namespace ct
