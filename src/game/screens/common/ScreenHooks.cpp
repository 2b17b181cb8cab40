#include "game/screens/common/ScreenHooks.h"

#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/screens/UIController.h"
#include "game/screens/upgrade/UILevelUp.h"

namespace ct {

ScreenHooks& ScreenHooks::inst() {
    return eng::World::Current()->Service<ScreenHooks>();
}

ScreenHooks::ScreenHooks() {
    MoveInitialPos = [] {
        if (eng::World* w = eng::World::Current())
            if (PlayerController* cook = PlayerController::Existing(*w)) cook->MoveInitialPos();
    };
    // The upgrade screen's red points exist before it first opens.
    InitHelpData = [] {
        if (eng::World* w = eng::World::Current())
            if (UIController* ui = UIController::Existing(*w))
                if (UILevelUp* up = ui->_uiLevelUp.get()) up->InitHelpData();
    };
}

}  // namespace ct
