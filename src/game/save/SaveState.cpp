/*
 * Finds the current World's save state, and creates and destroys it where DB and UserData are
 * complete types.
 */
#include "game/save/SaveState.h"

#include "engine/scene/World.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"

namespace ct {

SaveState::SaveState() = default;
SaveState::~SaveState() = default;

SaveState* CurrentSaveState() {
    eng::World* w = eng::World::Current();
    return w ? &w->Service<SaveState>() : nullptr;
}

}  // namespace ct
