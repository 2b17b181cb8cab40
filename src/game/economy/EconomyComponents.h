// Makes the economy's scene managers known to prefab loading.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterEconomyComponents(eng::ComponentRegistry& registry);

}  // namespace ct
