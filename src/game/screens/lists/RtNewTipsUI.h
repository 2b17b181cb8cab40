// The notice that the next restaurant is near (mode 1, flies to the main screen's icon) or
// unlocked (mode 2, with a button that goes there).
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/common/UIBase.h"

namespace ct {

class RtNewTipsUI : public UIBase {
  public:
    eng::Ref<eng::Node> icon, nameText, goBtn, closeBtn, titleObj, light;
    int mode = 0;

    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void GoBtnEvent();
    void Close();
};

}  // namespace ct
