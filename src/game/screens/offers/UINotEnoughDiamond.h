// The diamond twin of the gold offer; it may also be opened from the in-level HUD.
#pragma once

#include "game/screens/offers/UINotEnoughGold.h"

namespace ct {

// Fills in the steps and names that the base flow leaves open. The child names are searched for in
// init, so they must match the screen's nodes; a miss is logged there. Unlike the gold offer, this
// one does not depend on a configuration value to be allowed.
class UINotEnoughDiamond : public UINotEnoughCurrencyBase {
  protected:
    RewardTypeEnum VideoType() const override { return RewardTypeEnum::FreeDiamond; }
    RewardScreen PayoutScreen() const override { return RewardScreen::NotEnoughDiamond; }
    int MenuId() const override { return 7; }
    bool OfferAllowed() const override { return true; }
    int Amount() const override;
    int Grant() override;
    // Lets the final count-up ignore the time scale wherever the offer was opened; otherwise the
    // base does so just for type 3.
    bool CountUnscaled() const override { return true; }
    const char* FlySound() const override { return "box_gem"; }
    const char* ImageName() const override { return "diamondImage"; }
    const char* EffectName() const override { return "diamondEffect"; }
    const char* CloseName() const override { return "closeDiaBtn"; }
    const char* CoinTemplate() const override { return "ui/CurrencyDiamond"; }
    eng::Node* MainDisplay() const override;
    eng::Text* MainText() const override;
    void ShowMainTotal(int total) const override;
    void ShowGetButtons() override;
};

}  // namespace ct
