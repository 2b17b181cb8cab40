// Registers the core behaviours (clock manager, developer aids) by class name for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterCoreComponents(eng::ComponentRegistry& registry);

}  // namespace ct
