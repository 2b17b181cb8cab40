// Registers the main screen with its store strip, prize wheel and shortfall offers for prefabs.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterMainScreenComponents(eng::ComponentRegistry& r);

}  // namespace ct
