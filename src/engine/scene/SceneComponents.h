// Registers the engine's scene components (renderers, colliders, camera) by their class names
// so prefabs can name them.
#pragma once

namespace eng {

class ComponentRegistry;

void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace eng
