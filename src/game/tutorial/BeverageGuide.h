// On the main screen after the first win: the hand leads to the upgrade screen, onto the cola
// machine's card, pays its first upgrade, closes the screen and starts the next level.
#pragma once

#include "game/tutorial/StepGuide.h"

namespace ct {

class LeveUpItem;

class BeverageGuide : public StepGuide {
  public:
    static constexpr float kSlideTime = 0.6f;  // the screens slide before the next step

    std::vector<GuideStep> Script() override;
    void Finish() override;
    void Hide() override;
    static LeveUpItem* ColaCard();
};

// The hand on an interface element; tapping it runs `act`, which calls `next` when done.
GuideStep TapInterface(std::function<eng::Node*()> target, int key,
                       std::function<void(GuideStep::Next)> act,
                       GuidePos at = GuidePos::LeftBottom);

}  // namespace ct
