// The desktop stand-in of a rewarded video: a full-screen overlay counting down in real
// (unscaled) time, so it plays on while the game is paused at time scale 0. It completes when
// the countdown ends or ends early through its close button ("RewardVideoAd/Close"); the
// countdown text is "RewardVideoAd/Countdown".
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace ct {

class RewardVideoOverlay : public eng::Behaviour {
  public:
    static constexpr const char* kNodeName = "RewardVideoAd";
    static constexpr int kSortingOrder = 30000;  // above every screen

    // Puts a new overlay on top of everything; onEnd(completed) runs once when it ends.
    static RewardVideoOverlay* Create(eng::World& world, double seconds,
                                      std::function<void(bool completed)> onEnd);

    void Update() override;
    void OnDestroy() override;

    // The viewer closes the video before its end.
    void CloseEarly();

    // Forget the end callback (its owner is going away).
    void Detach() { onEnd_ = nullptr; }

    double remaining() const { return remaining_; }
    // Whole seconds shown on the countdown (rounded up).
    int SecondsLeft() const;
    bool ended() const { return ended_; }

  private:
    void End(bool completed);
    void BuildView();
    void RefreshView();

    double remaining_ = 0;
    int shown_ = -1;
    bool ended_ = false;
    std::function<void(bool)> onEnd_;
};

}  // namespace ct
