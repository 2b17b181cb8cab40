// Registers the interface components by class name for prefabs.
#pragma once

namespace eng {

class ComponentRegistry;
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace eng
