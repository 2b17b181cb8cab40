/*
 * Binds component classes to text names in the given registry. Renaming a class must leave its
 * string alone, since prefabs refer to it.
 */
#include "game/decor/DecorComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/decor/DirectionalShader.h"

namespace ct {

void RegisterDecorComponents(eng::ComponentRegistry& r) {
    r.Register<DecorateController>("DecorateController");
    r.Register<DecorateScenePoint>("DecorateScenePoint");
    r.Register<DirectionalShader>("DirectionalShader");
}

}  // namespace ct
