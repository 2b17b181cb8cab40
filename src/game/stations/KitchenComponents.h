// Registers the kitchen's behaviours (stations, dial, foods, hands) by class name for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterKitchenComponents(eng::ComponentRegistry& registry);

}  // namespace ct
