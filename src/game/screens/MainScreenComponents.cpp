/*
 * Binds each component class of the main screen family to the string key under which the registry
 * knows it.
 */
#include "game/screens/MainScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/offers/UIInfinitePower.h"
#include "game/screens/offers/UINotEnoughDiamond.h"
#include "game/screens/offers/UINotEnoughGold.h"
#include "game/screens/offers/UINotEnougtPower.h"
#include "game/screens/store/StoreUI.h"
#include "game/screens/store/UIPrizeWhell.h"

namespace ct {

void RegisterMainScreenComponents(eng::ComponentRegistry& r) {
    r.Register<UIMain>("UIMain");
    r.Register<UINotEnoughGold>("UINotEnoughGold");
    r.Register<UINotEnoughDiamond>("UINotEnoughDiamond");
    // The odd spelling here, like UIPrizeWhell below, is part of the lookup key, so changing it
    // means changing whatever uses that name.
    r.Register<UINotEnougtPower>("UINotEnougtPower");
    r.Register<UIInfinitePower>("UIInfinitePower");
    r.Register<StoreUI>("StoreUI");
    r.Register<UIPrizeWhell>("UIPrizeWhell");
}

}  // namespace ct
