/*
 * Registers the decoration's component classes under the names prefabs use, so that those names
 * resolve to these types.
 */
#include "game/decor/DecorComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"

namespace ct {

void RegisterDecorComponents(eng::ComponentRegistry& r) {
    r.Register<DecorateController>("DecorateController");
    r.Register<DecorateScenePoint>("DecorateScenePoint");
}

}  // namespace ct
