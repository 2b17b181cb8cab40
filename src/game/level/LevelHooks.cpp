#include "game/level/LevelHooks.h"

#include "engine/scene/World.h"

namespace ct {

LevelHooks& LevelHooks::inst() {
    return eng::World::Current()->Service<LevelHooks>();
}

}  // namespace ct
