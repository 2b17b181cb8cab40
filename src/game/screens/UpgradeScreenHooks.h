// What the kitchen upgrade, level list and restaurant screens ask of the main screen, the
// shortfall offers, the restaurant switch and audio. Each owner installs its calls when it
// exists; an unset call does nothing, so these screens also run alone (tests, headless).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace ct {

struct UpgradeScreenHooks {
    // The current World's hooks.
    static UpgradeScreenHooks& inst();

    // Unset: the World's audio manager plays it.
    std::function<void(const std::string& name)> PlaySound;
    // Main screen.
    std::function<void()> ShowMain;              // unset: "UIMain" through the screen manager
    std::function<void(bool on)> SetUpgradeRed;  // the upgrade button's red point
    std::function<void(bool onTop)> SetCurrencyBarsOnTop;  // gold and diamond bars over a screen
    std::function<void(bool onTop)> SetGoldBarOnTop;       // gold bar and its plus button
    std::function<void(bool onTop)> SetDiamondBarOnTop;
    std::function<void(bool diamond)> HidePlusButton;
    std::function<void()> RefreshRestaurantRed;
    std::function<void()> ClickBaseStartBtn;  // the level start with its energy check
    std::function<void(const std::string& text)> ShowNextRtBubble;
    std::function<eng::Vec3()> NextRtIconPosition;  // world position of the next-restaurant icon
    // Shortfall offers (gold or diamonds) in a mode; unset: "UINotEnoughGold" /
    // "UINotEnoughDiamond".
    std::function<void(bool diamond, int mode)> OpenShortfallOffer;
    // Unset: the restaurant controller's switch (it shows the loading screen in mode 2).
    std::function<void(int restaurant)> SwitchRt;
};

template <class F, class... A>
void CallUpgradeHook(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

}  // namespace ct
