// The floating gain or loss number: a signed number that appears near a scene point on the
// screen canvas, drifts up, fades out and destroys itself.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Text;
}

namespace ct {

class ShowNumberUI : public eng::Behaviour {
  public:
    static constexpr float kRise = 100;     // canvas units
    static constexpr float kRiseTime = 2;   // seconds
    static constexpr float kFadeDelay = 1;  // seconds
    static constexpr float kFadeTime = 1;   // seconds

    eng::Ref<eng::Text> text;  // the number; the first text under the template when unset

    // "+12" or "-3" at the canvas point where the scene point is seen, give or take 30 units.
    void ShowNumber(eng::Vec3 worldPosition, int num);
};

}  // namespace ct
