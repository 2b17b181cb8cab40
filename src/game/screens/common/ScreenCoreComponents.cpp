/*
 * Makes the controller, the loading screen, the small notices and the reward effects available to
 * prefabs by name. Each string equals its class name and is what a prefab refers to, so renaming
 * one means updating the prefabs that use it.
 */
#include "game/screens/common/ScreenCoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/presentation/CoinEffectMgr.h"
#include "game/presentation/ParticleTargetMove.h"
#include "game/presentation/UICurrencyCollect.h"
#include "game/screens/UIController.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/common/SaveNotice.h"
#include "game/screens/common/ShowNumberUI.h"
#include "game/screens/common/UILoading.h"

namespace ct {

void RegisterScreenCoreComponents(eng::ComponentRegistry& r) {
    r.Register<UIController>("UIController");
    r.Register<UILoading>("UILoading");
    r.Register<ShowNumberUI>("ShowNumberUI");
    r.Register<SaveNotice>("SaveNotice");
    r.Register<BoxHintCtrl>("BoxHintCtrl");
    r.Register<CoinEffectMgr>("CoinEffectMgr");
    r.Register<UICurrencyCollect>("UICurrencyCollect");
    r.Register<ParticleTargetMove>("ParticleTargetMove");
}

}  // namespace ct
