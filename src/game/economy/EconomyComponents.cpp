/*
 * Binds each economy manager to the string name under which a prefab can ask for it, so the
 * strings must match those used in prefab data.
 */
#include "game/economy/EconomyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/economy/BuffController.h"
#include "game/economy/NumericalValueManager.h"
#include "game/economy/RewardController.h"

namespace ct {

void RegisterEconomyComponents(eng::ComponentRegistry& r) {
    r.Register<NumericalValueManager>("NumericalValueManager");
    r.Register<BuffController>("BuffController");
    r.Register<RewardController>("RewardController");
}

}  // namespace ct
