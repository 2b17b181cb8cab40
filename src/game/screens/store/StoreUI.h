// The store strip on the main screen: free diamonds for a rewarded video, and the button that
// opens the prize wheel (which also opens by itself the first time and on a new day).
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/screens/common/UIBase.h"
#include "game/services/RewardPayouts.h"

namespace eng {
class Button;
class SkeletonAnimation;
}  // namespace eng

namespace ct {

class StoreUI : public UIBase, public IRewardVideoPayout {
  public:
    static constexpr int kFlyingGems = 20;
    static constexpr float kFlyTime = 1;

    eng::Button *gemBtn = nullptr, *prizeWhellBtn = nullptr;
    eng::SkeletonAnimation *gemAnim = nullptr, *prizeWhellAnim = nullptr;
    bool hasShowPrize = false;  // the wheel opened by itself for the new day in this run
    bool isGetGemIng = false;   // a diamond reward is on its way

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;

    void GemBtnEvent();
    void RewardStoreDiamond();
    void PayRewardVideo(RewardTypeEnum) override { RewardStoreDiamond(); }
    void PrizeWhellBtnEvent();
    // The wheel button's attention loop, and its rest.
    void PlayPrizeClick();
    void PlayPrizeSteady();
};

}  // namespace ct
