/*
 * Ties each main-screen class to the name prefabs use for it; a prefab must use exactly this
 * string, spellings such as "UINotEnougtPower" and "UIPrizeWhell" included, so renaming one here
 * means changing the prefabs too.
 */
#include "game/screens/MainScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/StoreUI.h"
#include "game/screens/UIInfinitePower.h"
#include "game/screens/UIMain.h"
#include "game/screens/UINotEnoughDiamond.h"
#include "game/screens/UINotEnoughGold.h"
#include "game/screens/UINotEnougtPower.h"
#include "game/screens/UIPrizeWhell.h"

namespace ct {

void RegisterMainScreenComponents(eng::ComponentRegistry& r) {
    r.Register<UIMain>("UIMain");
    r.Register<UINotEnoughGold>("UINotEnoughGold");
    r.Register<UINotEnoughDiamond>("UINotEnoughDiamond");
    r.Register<UINotEnougtPower>("UINotEnougtPower");
    r.Register<UIInfinitePower>("UIInfinitePower");
    r.Register<StoreUI>("StoreUI");
    r.Register<UIPrizeWhell>("UIPrizeWhell");
}

}  // namespace ct
