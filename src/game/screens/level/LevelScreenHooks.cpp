/*
 * Looks up the hooks in the current World, which must exist.
 */
#include "game/screens/level/LevelScreenHooks.h"

#include "engine/scene/World.h"

namespace ct {

LevelScreenHooks& LevelScreenHooks::inst() {
    return eng::World::Current()->Service<LevelScreenHooks>();
}

}  // namespace ct
