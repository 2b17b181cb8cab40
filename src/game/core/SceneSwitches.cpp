/*
 * Fetches the switches as a World service; needs a current World.
 */
#include "game/core/SceneSwitches.h"

#include "engine/scene/World.h"

namespace ct {

SceneSwitches& SceneSwitches::inst() {
    return eng::World::Current()->Service<SceneSwitches>();
}

}  // namespace ct
