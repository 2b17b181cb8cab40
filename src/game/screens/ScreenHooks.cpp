/*
 * Fetches the hooks from the current World's services, so one must be current.
 */
#include "game/screens/ScreenHooks.h"

#include "engine/scene/World.h"

namespace ct {

ScreenHooks& ScreenHooks::inst() {
    return eng::World::Current()->Service<ScreenHooks>();
}

}  // namespace ct
