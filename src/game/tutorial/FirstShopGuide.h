// The first level's guide: a burger made and served step by step, its coins collected, a
// cola poured for the next guest and fries for the one after; then the player is on their own.
// Between the three guests the level runs and the guide waits for the next order
// (`num` 1: the cola guest, 2: the fries guest).
#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/StepGuide.h"

namespace ct {

class FirstShopGuide : public StepGuide {
  public:
    eng::Ref<eng::Node> arrow_Click12;  // points at the level's target when the guide ends
    int phase = 0;                      // 0 burger and cola, 1 serving the cola, 2 the fries

    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    std::vector<GuideStep> Script() override;
    void Finish() override;
    // The cola guest's order is shown: serve it.
    void GiveColaGuide();
    // The fries guest's order is shown: fries, served, then the last word.
    void InvokeClick10();
};

}  // namespace ct
