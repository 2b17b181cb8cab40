// On the main screen once the decoration opens (level index `zsLevel` of the first
// restaurant): the decoration coin just earned, the brush button, the first point in the hall,
// a style for it in the decoration screen's style view and its confirm, which owns the style
// for one coin and gives a decoration-box key.
#pragma once

#include "game/tutorial/StepGuide.h"

namespace ct {

class DecorateController;
class UIDecorate;

class DressUpGuide : public StepGuide {
  public:
    static constexpr int kPoint = 1;  // the point the guide decorates
    static constexpr int kStyle = 1;  // the style card the hand picks (a coin style)
    static constexpr int kCost = 1;   // decoration coins the guided style costs
    static constexpr float kCameraTime = 1;

    std::vector<GuideStep> Script() override;
    // The guide closes and the main screen comes back, gliding to the hall.
    void Finish() override;
    void Hide() override;

    static DecorateController* Decoration();
    static UIDecorate* Styles();
};

}  // namespace ct
