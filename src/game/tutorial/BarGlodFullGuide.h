// The counter full of coins (first restaurant): the level and the stations wait while the hand
// shows a swipe along the coin piles; the player's swipe over the coins goes on.
#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/NoviceGuideBase.h"

namespace ct {

class BarGlodFullGuide : public NoviceGuideBase {
  public:
    eng::Ref<eng::Node> quan, hand;  // the ring on the counter, the hand that sweeps along it
    static constexpr float kSweepTime = 1.5f;

    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void Update() override;
    // The swipe reached the coins: the level goes on and the guide closes.
    void GoOnGuid();
    std::vector<eng::Vec3> SwipePath() const override;

  private:
    void Sweep();
    bool done_ = false;
};

}  // namespace ct
