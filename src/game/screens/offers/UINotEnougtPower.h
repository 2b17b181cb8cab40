// The energy offer: a rewarded video or diamonds buy one heart, with the countdown to the next
// free one; the bought heart flies to the main screen's energy button.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/screens/common/UIBase.h"
#include "game/services/RewardPayouts.h"

namespace eng {
class Node;
class Text;
class Button;
}  // namespace eng

namespace ct {

class UINotEnougtPower : public UIBase, public IRewardVideoPayout {
  public:
    // Lengths of the heart's "chuxian" (appear) and "jia" (added) animations.
    static constexpr float kAppearTime = 0.5f;
    static constexpr float kAddedTime = 0.4f;

    eng::Node *_videoPanel = nullptr, *_fullPanel = nullptr, *_hintPanel = nullptr,
              *_rewardPanel = nullptr, *_bgImage = nullptr, *_heartEffect = nullptr;
    eng::Text *_countDownTimeText = nullptr, *_heartCountText = nullptr, *_diaBtnText = nullptr;
    eng::Button *_videoBtn = nullptr, *_diaBtn = nullptr, *_closeGoldBtn = nullptr;

    // Hooks and payouts are taken as soon as the screen is made, shown or not: the economy
    // and the ad facade reach it while it is still hidden.
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void PayRewardVideo(RewardTypeEnum) override;

    void RefreshCountDownTime(int heartCount, float heartTime);
    void ClickDiaBtn();
    void ClickVideoBtn();
    void ShowRewardPanel();

    // Whole minutes, ":", whole seconds as two digits.
    static std::string CountDownText(float seconds);

  private:
    void ShowVideoPanel();
};

}  // namespace ct
