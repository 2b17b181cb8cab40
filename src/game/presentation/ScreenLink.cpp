/*
 * Hands out the current World's screen hooks; a World must be current.
 */
#include "game/presentation/ScreenLink.h"

#include "engine/scene/World.h"

namespace ct {

ScreenLink& ScreenLink::inst() {
    return eng::World::Current()->Service<ScreenLink>();
}

}  // namespace ct
