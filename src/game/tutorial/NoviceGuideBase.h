// Base of every guide: a screen object of the tutorial overlay that knows its number, its
// controller and the step signal game code gives it (`num`). Hiding it tells the controller
// the guide's object is done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/screens/common/UIBase.h"
#include "game/tutorial/NoviceNum.h"

namespace ct {

class GuideDialogBox;
class NoviceGuideController;

class NoviceGuideBase : public UIBase {
  public:
    eng::Ref<NoviceGuideController> controller;
    NoviceNum noviceNum = NoviceNum::None;
    int num = 0;  // the step signal (FirstShopGuide: 1 and 2), back to 0 on hide
    eng::Ref<GuideDialogBox> guideDialogBox;

    void init() override;
    void Hide() override;
    // The localised text whose key is the number's decimal form.
    static std::string GetString(int index);
    static std::string GetString(const std::string& key);

    // What a finger should tap now to go on with the guide; none while it waits for the game.
    virtual eng::Node* TapTarget() const;
    // The scene points a finger should swipe along to go on (a guide that waits for a swipe).
    virtual std::vector<eng::Vec3> SwipePath() const { return {}; }
};

}  // namespace ct
