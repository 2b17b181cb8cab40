// One swooping coin of a coin effect: a curved leg to a random point near its start, a short
// pause, a curved leg to the target, then it destroys itself. Runs on unscaled time, so it
// goes on while the game is paused.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class CanvasGroup;
class Node;
}  // namespace eng

namespace ct {

class UICurrencyCollect : public eng::Behaviour {
  public:
    float t1 = 0.6f;  // first leg, seconds
    float t2 = 0.2f;  // second leg, seconds
    static constexpr float kPause = 0.1f;
    eng::Vec3 _startPos1, _endPos, _v_middle, _v_end;
    eng::Ref<eng::CanvasGroup> cg;

    void Load(const nlohmann::json& fields) override;
    void Start() override;
    void InitAnimation(eng::Node* target);
};

}  // namespace ct
