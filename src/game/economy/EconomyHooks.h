// What the economy asks of the screens and of analytics, as replaceable calls. Screens install
// their own when they exist; the analytics calls default to the analytics catalogue.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Slot.h"

namespace eng {
class World;
}

namespace ct {

// What the main screen's heart display writes into the player record: the count, and the
// timer (0 when the count is 5, else the time given).
void WriteHeartToRecord(int heartCount, float heartTime);

// What the economy reads of the level in play; the level's controller answers.
class ILevelInPlay {
  public:
    virtual ~ILevelInPlay() = default;
    // The controller has left its initial state (start-up has put it into `Start`).
    virtual bool LevelStateSet() const = 0;
    virtual int LevelIndexInPlay() const = 0;
};
// The World's level controller, null when it has none. The kitchen, above the economy, names
// the function that finds it once as the program starts (SetLevelInPlayFinder); code, not
// state, so one for every World.
ILevelInPlay* LevelInPlay(eng::World& world);
using LevelInPlayFinder = ILevelInPlay* (*)(eng::World&);
bool SetLevelInPlayFinder(LevelInPlayFinder find);

struct EconomyHooks {
    // The current World's hooks.
    static EconomyHooks& inst();
    EconomyHooks();

    // Main screen. SetHeartText's default only writes the record (WriteHeartToRecord); the
    // screen's own must do the same after drawing, because infinite energy relies on it.
    eng::Slot<void(int heartCount, float heartTime, bool isInfinite)> SetHeartText{
        "EconomyHooks.SetHeartText",
        [](int heartCount, float heartTime, bool) { WriteHeartToRecord(heartCount, heartTime); }};
    // These three act only when the main screen is open (the hook checks).
    eng::Slot<void(int gold)> SetGoldText{"EconomyHooks.SetGoldText"};
    eng::Slot<void(int diamonds)> SetDiamondText{"EconomyHooks.SetDiamondText"};
    eng::Slot<void()> EnableStartButton{
        "EconomyHooks.EnableStartButton"};  // interactable again if it was not
    // Energy shortfall screen: refreshes its countdown when it is open.
    eng::Slot<void(int heartCount, float heartTime)> RefreshCountDownTime{
        "EconomyHooks.RefreshCountDownTime"};
    // Opens the infinite-energy screen.
    eng::Slot<void()> OpenInfinitePowerScreen{"EconomyHooks.OpenInfinitePowerScreen"};

    // Analytics user properties (default: the analytics catalogue of the World).
    eng::Slot<void(int)> TotalCoins_User{"EconomyHooks.TotalCoins_User"};
    eng::Slot<void(int)> TotalGems_User{"EconomyHooks.TotalGems_User"};
    eng::Slot<void(int)> TotalStars_User{"EconomyHooks.TotalStars_User"};
    eng::Slot<void(int)> PowerRecovery_User{"EconomyHooks.PowerRecovery_User"};
    eng::Slot<void(int)> PowerConsume_User{"EconomyHooks.PowerConsume_User"};
};

// Calls a hook (an empty slot logs its name once; a plain function only when set).
template <class F, class... A>
void CallHook(const F& f, A&&... a) {
    eng::CallSlot(f, std::forward<A>(a)...);
}

}  // namespace ct
