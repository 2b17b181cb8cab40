// The tutorial overlay's components for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterTutorialComponents(eng::ComponentRegistry& registry);

}  // namespace ct
