/*
 * Ties each class to the name that prefabs use for it, so a name changed here must change in the
 * prefabs too.
 */
#include "game/boot/CoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/boot/ButtonGUI.h"
#include "game/boot/FPS.h"
#include "game/boot/FunManager.h"
#include "game/core/LongTimeNoOperation.h"

namespace ct {

void RegisterCoreComponents(eng::ComponentRegistry& registry) {
    registry.Register<FunManager>("FunManager");
    registry.Register<FPS>("FPS");
    registry.Register<ButtonGUI>("ButtonGUI");
    registry.Register<LongTimeNoOperation>("LongTimeNoOperation");
}

}  // namespace ct
