// Registers every engine component (scene, interface, animation, navigation, gestures) by class
// name, so prefabs can name them. The game adds its own behaviours after this.
#pragma once

namespace eng {

class ComponentRegistry;
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace eng
