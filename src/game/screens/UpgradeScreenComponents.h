// Registers the kitchen upgrade, level list and restaurant screens and their cards with the
// component registry, so their prefabs name them by class.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterUpgradeScreenComponents(eng::ComponentRegistry& registry);

}  // namespace ct
