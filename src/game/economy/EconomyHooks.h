// What the economy asks of the screens and of analytics, as replaceable calls. Screens install
// their own when they exist; the analytics calls default to the analytics catalogue.
#pragma once

#include <functional>
#include <utility>

namespace ct {

// What the main screen's heart display writes into the player record: the count, and the
// timer (0 when the count is 5, else the time given).
void WriteHeartToRecord(int heartCount, float heartTime);

struct EconomyHooks {
    // The current World's hooks.
    static EconomyHooks& inst();
    EconomyHooks();

    // Main screen. SetHeartText's default only writes the record (WriteHeartToRecord); the
    // screen's own must do the same after drawing, because infinite energy relies on it.
    std::function<void(int heartCount, float heartTime, bool isInfinite)> SetHeartText =
        [](int heartCount, float heartTime, bool) { WriteHeartToRecord(heartCount, heartTime); };
    // These three act only when the main screen is open (the hook checks).
    std::function<void(int gold)> SetGoldText;
    std::function<void(int diamonds)> SetDiamondText;
    std::function<void()> EnableStartButton;  // interactable again if it was not
    // Energy shortfall screen: refreshes its countdown when it is open.
    std::function<void(int heartCount, float heartTime)> RefreshCountDownTime;
    // Opens the infinite-energy screen.
    std::function<void()> OpenInfinitePowerScreen;

    // Analytics user properties (default: the analytics catalogue of the World).
    std::function<void(int)> TotalCoins_User;
    std::function<void(int)> TotalGems_User;
    std::function<void(int)> TotalStars_User;
    std::function<void(int)> PowerRecovery_User;
    std::function<void(int)> PowerConsume_User;
};

// Calls a hook when it is set.
template <class F, class... A>
void CallHook(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

}  // namespace ct
