/*
 * Makes the upgrade, level list and restaurant components known to the registry under strings
 * equal to their class names. Prefabs refer to these strings, so a changed spelling, even of an
 * odd one such as LeveUpItem, has to be changed on both sides.
 */
#include "game/screens/UpgradeScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/lists/LevelGridItem.h"
#include "game/screens/lists/RestaurantItem.h"
#include "game/screens/lists/RestaurantUI.h"
#include "game/screens/lists/RtNewTipsUI.h"
#include "game/screens/lists/UILevelList.h"
#include "game/screens/upgrade/LeveUpItem.h"
#include "game/screens/upgrade/UILevelUp.h"

namespace ct {

void RegisterUpgradeScreenComponents(eng::ComponentRegistry& r) {
    r.Register<UILevelUp>("UILevelUp");
    r.Register<LeveUpItem>("LeveUpItem");
    r.Register<UILevelList>("UILevelList");
    r.Register<LevelGridItem>("LevelGridItem");
    r.Register<RestaurantUI>("RestaurantUI");
    r.Register<RestaurantItem>("RestaurantItem");
    r.Register<RtNewTipsUI>("RtNewTipsUI");
}

}  // namespace ct
