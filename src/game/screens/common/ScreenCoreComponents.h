// Registers the screen framework's and the reward effects' behaviours for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterScreenCoreComponents(eng::ComponentRegistry& registry);

}  // namespace ct
