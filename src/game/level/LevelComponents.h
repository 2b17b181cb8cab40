// Makes the level's scene managers known to prefab loading.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterLevelComponents(eng::ComponentRegistry& registry);

}  // namespace ct
