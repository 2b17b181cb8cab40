/*
 * Looks the hooks up as a service of the current World, which must exist.
 */
#include "game/characters/GuestHooks.h"

#include "engine/scene/World.h"

namespace ct {

GuestHooks& GuestHooks::inst() {
    return eng::World::Current()->Service<GuestHooks>();
}

}  // namespace ct
