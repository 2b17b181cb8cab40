// What the kitchen upgrade, level list and restaurant screens ask of the main screen, the
// shortfall offers, the restaurant switch and audio. Each owner installs its calls when it
// exists; an unset call logs its name once and does nothing, so these screens also run alone.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Slot.h"

namespace ct {

struct UpgradeScreenHooks {
    // The current World's hooks.
    static UpgradeScreenHooks& inst();

    // Unset: the World's audio manager plays it.
    eng::Slot<void(const std::string& name)> PlaySound{"UpgradeScreenHooks.PlaySound",
                                                       eng::SlotKind::Optional};
    // Main screen.
    eng::Slot<void()> ShowMain{
        "UpgradeScreenHooks.ShowMain",
        eng::SlotKind::Optional};  // unset: "UIMain" through the screen manager
    eng::Slot<void(bool on)> SetUpgradeRed{
        "UpgradeScreenHooks.SetUpgradeRed"};  // the upgrade button's red point
    eng::Slot<void(bool onTop)> SetCurrencyBarsOnTop{
        "UpgradeScreenHooks.SetCurrencyBarsOnTop"};  // gold and diamond bars over a screen
    eng::Slot<void(bool onTop)> SetGoldBarOnTop{
        "UpgradeScreenHooks.SetGoldBarOnTop"};  // gold bar and its plus button
    eng::Slot<void(bool onTop)> SetDiamondBarOnTop{"UpgradeScreenHooks.SetDiamondBarOnTop"};
    eng::Slot<void(bool diamond)> HidePlusButton{"UpgradeScreenHooks.HidePlusButton"};
    eng::Slot<void()> RefreshRestaurantRed{"UpgradeScreenHooks.RefreshRestaurantRed"};
    eng::Slot<void()> ClickBaseStartBtn{
        "UpgradeScreenHooks.ClickBaseStartBtn"};  // the level start with its energy check
    eng::Slot<void(const std::string& text)> ShowNextRtBubble{
        "UpgradeScreenHooks.ShowNextRtBubble"};
    eng::Slot<eng::Vec3()> NextRtIconPosition{
        "UpgradeScreenHooks.NextRtIconPosition"};  // world position of the next-restaurant icon
    // Shortfall offers (gold or diamonds) in a mode; unset: "UINotEnoughGold" /
    // "UINotEnoughDiamond".
    eng::Slot<void(bool diamond, int mode)> OpenShortfallOffer{
        "UpgradeScreenHooks.OpenShortfallOffer", eng::SlotKind::Optional};
    // Unset: the restaurant controller's switch (it shows the loading screen in mode 2).
    eng::Slot<void(int restaurant)> SwitchRt{"UpgradeScreenHooks.SwitchRt",
                                             eng::SlotKind::Optional};
};

template <class F, class... A>
void CallUpgradeHook(const F& f, A&&... a) {
    eng::CallSlot(f, std::forward<A>(a)...);
}

}  // namespace ct
