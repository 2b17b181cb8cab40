// The prize wheel: eight slots from the prize-wheel table, one free spin a day (and the very
// first one), any further spin for a rewarded video; the won gold or diamonds fly into the main
// screen's display.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/screens/common/UIBase.h"
#include "game/screens/store/PrizeWheelSpin.h"
#include "game/services/RewardPayouts.h"

namespace eng {
class Node;
class Text;
class Image;
class Button;
class SkeletonAnimation;
}  // namespace eng

namespace ct {

class CoinEffectMgr;

class UIPrizeWhell : public UIBase, public IRewardVideoPayout {
  public:
    static constexpr int kMenuId = 9;
    static constexpr int kPayoutCoins = 15;
    static constexpr float kPayoutFlyTime = 2;
    static constexpr const char* kPulseId = "UIPrizeWhell.yoyo";
    static constexpr const char* kPayoutId = "UIPrizeWhell.payout";
    static constexpr const char* kHandId = "UIPrizeWhell.hand";
    static constexpr float kGlowSpeed = 12;  // degrees per second of the rays behind the wheel

    // Parts, found by child name in init.
    eng::Node* RollPanel = nullptr;
    eng::Button *startBtn = nullptr, *closeBtn = nullptr;
    eng::Node *vodioObj = nullptr, *hand = nullptr, *freeText = nullptr, *videoText = nullptr,
              *glow = nullptr;
    CoinEffectMgr* effectCoin = nullptr;
    eng::SkeletonAnimation* wheelAnim = nullptr;
    std::string goldCoin = "ui/CurrencyCoin", diamondCoin = "ui/CurrencyDiamond";
    std::vector<eng::Image*> itemIcons;
    std::vector<eng::Text*> itemTexts;
    // Slot k covers angles[k] ("from,to" in degrees).
    std::vector<std::string> angles = {"0,45",    "45,90",   "90,135",  "135,180",
                                       "180,225", "225,270", "270,315", "315,360"};
    std::vector<int> rates;  // slot weights
    std::vector<int> types, nums;

    bool isFree = false;
    bool isClick = false;
    int rollID = 0;
    int mode = 0;
    int payouts = 0;  // spins paid out in this run
    WheelSpin spin;

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void init() override;
    // Mode 0 from the store strip, 1 the first opening (no closing before the spin), 2 the
    // opening of a new day.
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void Update() override;

    void StartBtnEvent();
    void CloseBtnEvent();
    // Starts a spin; nothing while one runs. Also the payout of the wheel's video.
    void StartTurnWheel();
    void PayRewardVideo(RewardTypeEnum) override { StartTurnWheel(); }

    // The draw for r in [0, 100] over the slot weights (slot 0 when nothing takes it to 0).
    int PickSlot(int draw) const { return prizewheel::PickSlot(rates, draw); }
    float WheelAngle() const;  // the wheel's angle as drawn, in [0, 360)

  private:
    void StartPayout();
    void Pulse(bool on);
    void PlayWheel(const char* name);
    void SetShown(eng::Node* n, bool shown);
    void SetShown(eng::Button* b, bool shown);
};

}  // namespace ct
