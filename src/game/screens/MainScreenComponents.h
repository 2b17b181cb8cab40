// Registers the main screen and its shortfall offers for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterMainScreenComponents(eng::ComponentRegistry& r);

}  // namespace ct
