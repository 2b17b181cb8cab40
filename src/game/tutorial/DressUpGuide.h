// On the main screen once the decoration opens (level index `zsLevel` of the first
// restaurant): a star flies into the decoration coin just earned, the screen darkens but for
// the brush button, the first point in the hall, then the player picks one of its styles on
// the guide's toggles and confirms it, which owns that style for one coin and gives a
// decoration-box key.
#pragma once

#include "game/tutorial/StepGuide.h"

namespace ct {

class DecorateController;

class DressUpGuide : public StepGuide {
  public:
    static constexpr int kPoint = 1;  // the point the guide decorates
    static constexpr int kStyle = 1;  // the style card the hand picks (a coin style)
    static constexpr int kCost = 1;   // decoration coins the guided style costs
    static constexpr float kCameraTime = 1;
    static constexpr float kHoleRadius = 150;  // the round hole over the brush button
    static constexpr float kRectPad = 20;      // the hole around the style toggles
    static constexpr float kLightTurn = 10;    // seconds per turn of the opening's light

    int chosen = 0;  // the style the player's toggle shows (0: none yet)

    std::vector<GuideStep> Script() override;
    // The guide closes and the main screen comes back, gliding to the hall.
    void Finish() override;
    void Hide() override;

    // A toggle switched on: style k shows at the point, its cursor over the toggle.
    void ChooseStyle(int k);
    void Confirm();
    static DecorateController* Decoration();

  private:
    void Opening();
    void StarToCoins();
};

}  // namespace ct
