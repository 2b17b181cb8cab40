// Registers the restaurant's behaviours (layout, camera, input, cook) by class name for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

class GameManager;

void RegisterRestaurantComponents(eng::ComponentRegistry& registry);
// Puts the input router, the restaurant, the cook and the camera into the start-up chain's
// manager order.
void RegisterRestaurantManagerInits(GameManager& gm);

}  // namespace ct
