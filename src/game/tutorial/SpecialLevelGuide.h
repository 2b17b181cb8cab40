// The notice of a level's extra rule (nothing thrown away, nothing burnt, no guest leaving, no
// guest angry), shown before the level starts; the level starts when it hides.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "game/tutorial/NoviceGuideBase.h"

namespace ct {

class SpecialLevelGuide : public NoviceGuideBase {
  public:
    eng::Ref<eng::Node> icon, text, btn;
    std::function<void()> closeAction;  // run once when the notice hides

    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    eng::Node* TapTarget() const override;

    // The icon and text key of a rule guide (6 to 9); empty for others.
    static const char* IconOf(NoviceNum n);
    static int TextKeyOf(NoviceNum n);
};

}  // namespace ct
