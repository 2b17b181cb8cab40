// The offers shown when gold or diamonds run short: a rewarded video pays a configured amount,
// which flies into the display of the screen that opened the offer and counts up there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Slot.h"
#include "game/screens/common/UIBase.h"
#include "game/services/AdEnums.h"
#include "game/services/RewardPayouts.h"

namespace eng {
class Node;
class Text;
class Button;
}  // namespace eng

namespace ct {

// What the gold and diamond offers share; each says what differs.
class UINotEnoughCurrencyBase : public UIBase, public IRewardVideoPayout {
  public:
    eng::Node *_hintPanel = nullptr, *_rewardPanel = nullptr, *_rewardImage = nullptr,
              *_effect = nullptr;
    eng::Button *_videoBtn = nullptr, *_closeBtn = nullptr;
    eng::Text* _count = nullptr;
    int type = 1;  // 1 main or upgrade screen, 2 decoration screen, 3 the HUD (diamonds only)
    float _effectTime = 2.0f;
    float _addTime = 1.0f;

    // The decoration screen's display and the HUD's diamond text, the upgrade screen's refresh
    // and whether it shows, and the decoration screen's plus button, from the screen wiring.
    // The coins' flight (unset: the screen's own coin effect).
    eng::Slot<eng::Node*()> decorateDisplay{"UINotEnoughCurrencyBase.decorateDisplay"};
    eng::Slot<eng::Text*()> hudText{"UINotEnoughCurrencyBase.hudText"};
    eng::Slot<void(eng::Node* from, eng::Node* to, int count)> flyIn{
        "UINotEnoughCurrencyBase.flyIn", eng::SlotKind::Optional};
    eng::Slot<void()> refreshLevelUp{"UINotEnoughCurrencyBase.refreshLevelUp"};
    eng::Slot<bool()> levelUpActive{"UINotEnoughCurrencyBase.levelUpActive"};
    eng::Slot<void()> showDecorateGetButton{"UINotEnoughCurrencyBase.showDecorateGetButton"};

    // Hooks and payouts are taken as soon as the screen is made, shown or not: the economy
    // and the ad facade reach it while it is still hidden.
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void PayRewardVideo(RewardTypeEnum) override { ShowRewardPanel(); }
    void ClickVideoBtn();
    void ShowRewardPanel();

  protected:
    virtual RewardTypeEnum VideoType() const = 0;
    virtual RewardScreen PayoutScreen() const = 0;
    virtual int MenuId() const = 0;
    virtual bool OfferAllowed() const = 0;  // logs why not
    virtual int Amount() const = 0;
    virtual int Grant() = 0;  // pays Amount(), returns the new total
    virtual bool CountUnscaled() const = 0;
    virtual const char* FlySound() const = 0;
    virtual const char* ImageName() const = 0;
    virtual const char* EffectName() const = 0;
    virtual const char* CloseName() const = 0;
    virtual const char* CoinTemplate() const = 0;  // one flying coin
    // The main screen's display (its parent node holds "Image_coin") and text.
    virtual eng::Node* MainDisplay() const = 0;
    virtual eng::Text* MainText() const = 0;
    virtual void ShowMainTotal(int total) const = 0;
    virtual void ShowGetButtons() = 0;

    eng::Node* LiftedDisplay() const;
    eng::Text* LiftedText() const;
    void ShowOffer();
};

class UINotEnoughGold : public UINotEnoughCurrencyBase {
  protected:
    RewardTypeEnum VideoType() const override { return RewardTypeEnum::MoneyDeficit; }
    RewardScreen PayoutScreen() const override { return RewardScreen::NotEnoughGold; }
    int MenuId() const override { return 3; }
    bool OfferAllowed() const override;
    int Amount() const override;
    int Grant() override;
    bool CountUnscaled() const override { return false; }
    const char* FlySound() const override { return nullptr; }
    const char* ImageName() const override { return "GoldImage"; }
    const char* EffectName() const override { return "goldEffect"; }
    const char* CloseName() const override { return "closeGoldBtn"; }
    const char* CoinTemplate() const override { return "ui/CurrencyCoin"; }
    eng::Node* MainDisplay() const override;
    eng::Text* MainText() const override;
    void ShowMainTotal(int total) const override;
    void ShowGetButtons() override;
};

}  // namespace ct
