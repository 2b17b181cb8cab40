// A pile of coins a guest left on the bar counter: collected once (tap, swipe or at level
// end), when its gold joins the level's gold and its seat is freed.
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ct {

class Money : public eng::Behaviour {
  public:
    int _moneyValue = 0;
    int _seatIndex = -1;
    eng::Ref<eng::SkeletonAnimation> anim;  // the coin animation
    eng::Ref<eng::Node> _goldFlyEffect;     // particle effect, where there is one
    eng::Ref<eng::Node> _target;            // the effect's target, where there is one
    bool _isAdd = false;                    // already collected

    std::string animPath = "";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    // Drops the coins, "jinyinbi" with the tip; a pile without a skeleton swaps its picture.
    void PlayMoneyAnimation(bool hasTip);
    void Play2DMoneyEffect();
    void ClearObj();
    // Adds the pile to the level's gold, once; false when it was collected before.
    bool Collect();
};

}  // namespace ct
