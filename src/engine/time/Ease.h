// Easing curves that turn a tween's linear progress 0..1 into eased progress (the standard
// Penner set). Back and elastic curves overshoot outside 0..1 on purpose.
#pragma once

#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// f(0) = 0 and f(1) = 1 for every curve; t outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

// The curve named as in content ("OutQuad", "InOutBack", ...); Linear for an unknown name.
Ease EaseFromName(const char* name);

}  // namespace eng
