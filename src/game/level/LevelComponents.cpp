/*
 * Binds the name "SceneController" to its class in the given registry.
 */
#include "game/level/LevelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/level/SceneController.h"

namespace ct {

void RegisterLevelComponents(eng::ComponentRegistry& r) {
    r.Register<SceneController>("SceneController");
}

}  // namespace ct
