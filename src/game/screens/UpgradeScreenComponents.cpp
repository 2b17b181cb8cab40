/*
 * Links each screen and card class to the string under which the registry can find it.
 */
#include "game/screens/UpgradeScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/LeveUpItem.h"
#include "game/screens/LevelGridItem.h"
#include "game/screens/RestaurantItem.h"
#include "game/screens/RestaurantUI.h"
#include "game/screens/RtNewTipsUI.h"
#include "game/screens/UILevelList.h"
#include "game/screens/UILevelUp.h"

namespace ct {

void RegisterUpgradeScreenComponents(eng::ComponentRegistry& r) {
    // The strings are lookup keys: renaming one means changing the prefabs that use it as well.
    r.Register<UILevelUp>("UILevelUp");
    r.Register<LeveUpItem>("LeveUpItem");
    r.Register<UILevelList>("UILevelList");
    r.Register<LevelGridItem>("LevelGridItem");
    r.Register<RestaurantUI>("RestaurantUI");
    r.Register<RestaurantItem>("RestaurantItem");
    r.Register<RtNewTipsUI>("RtNewTipsUI");
}

}  // namespace ct
