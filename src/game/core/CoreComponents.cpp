/*
 * Binds four behaviour types to the string names a component registry knows them by, each name
 * spelled exactly like its C++ class.
 */
#include "game/core/CoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/ButtonGUI.h"
#include "game/core/FPS.h"
#include "game/core/FunManager.h"
#include "game/core/LongTimeNoOperation.h"

namespace ct {

void RegisterCoreComponents(eng::ComponentRegistry& registry) {
    registry.Register<FunManager>("FunManager");
    registry.Register<FPS>("FPS");
    registry.Register<ButtonGUI>("ButtonGUI");
    registry.Register<LongTimeNoOperation>("LongTimeNoOperation");
}

}  // namespace ct
