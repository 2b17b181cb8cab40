// The notice that an infinite-energy period was granted; its button flies the heart to the
// main screen's energy button and starts the period's countdown.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>
#include "engine/core/Math.h"

#include "game/screens/common/UIBase.h"

namespace eng {
class Node;
class Button;
}  // namespace eng

namespace ct {

class UIInfinitePower : public UIBase {
  public:
    eng::Node *_bgImage = nullptr, *_lightImage = nullptr, *_heartImage = nullptr;
    eng::Button* _nextBtn = nullptr;
    eng::Vec3 _heartPos;
    float _moveTime = 1.5f;

    // Hooks and payouts are taken as soon as the screen is made, shown or not: the economy
    // and the ad facade reach it while it is still hidden.
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void ClickNextBtn();

  private:
    bool lifted_ = false;
};

}  // namespace ct
