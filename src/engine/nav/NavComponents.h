// Registers the path-finding components (NavAgent, NavSurface) for prefabs.
#pragma once

namespace eng {

class ComponentRegistry;

void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace eng
