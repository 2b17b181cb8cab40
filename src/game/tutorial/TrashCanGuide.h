// The first burnt food of the first restaurant: the level and the stations wait, the cook puts
// his items aside, takes the burnt food off its griddle and throws it in the trash can; then
// he gets his items back and the level goes on.
#pragma once

#include "game/tutorial/StepGuide.h"

namespace ct {

class TrashCanGuide : public StepGuide {
  public:
    CraftingName burnt = CraftingName::LuZao1;  // the griddle whose food burnt

    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    std::vector<GuideStep> Script() override;
    void Finish() override;
    // The stations that wait while the guide talks (all but the burnt griddle).
    std::vector<CraftingName> PausedStations() const;
};

}  // namespace ct
