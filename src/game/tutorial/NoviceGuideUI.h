// The tutorial overlay above every screen: it holds one guide object per guide number and a
// full-screen catcher that keeps touches from the scene while a guide runs. Show({n}) shows
// guide n; Hide hides the guide shown, then the overlay.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/common/UIBase.h"

namespace ct {

class NoviceGuideBase;

class NoviceGuideUI : public UIBase {
  public:
    // By guide number; a number without a guide object stays null.
    std::vector<eng::Ref<NoviceGuideBase>> novicePanel;
    int currentIndex = -1;
    eng::Ref<eng::Node> blocker;

    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    NoviceGuideBase* Guide(int index);
    // Touches on the overlay's images reach the scene too (a guide that waits for a swipe).
    void LetTouchesThrough(bool through);

  private:
    void Collect();
};

}  // namespace ct
