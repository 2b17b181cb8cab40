/*
 * Looks the area up among the World's services, by type.
 */
#include "engine/nav/NavArea.h"

#include "engine/scene/World.h"

namespace eng {

NavArea& NavArea::Of(World& world) {
    return world.Service<NavArea>();
}

}  // namespace eng
