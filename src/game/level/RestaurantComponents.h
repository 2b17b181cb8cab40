// Registers the restaurant's behaviours (layout, camera, input, cook) by class name for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterRestaurantComponents(eng::ComponentRegistry& registry);

}  // namespace ct
