/*
 * Computes the easing curves and finds them by name. Evaluate clamps the progress, then picks a
 * formula; the helpers mostly describe the "in" shape, from which the out form follows as 1 - in(1
 * - t) and the in-out form through InOut. Bounce is the exception, built from its out shape.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <cstring>

#include "engine/core/Math.h"

namespace eng {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness, each shifted to its own stretch of t and raised so that
// neighbours meet at 1. At t = 1 the last gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out from an "in" curve: the first half eased in, the second mirrored.
template <class F>
float InOut(float t, F in) {
    // With in = x * x, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875, the mirror of 0.125 at t = 0.25.
    return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 - 2 * t) * 0.5f;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InElastic(float t) {
    // The formula gives about -0.0005 at t = 0, so the ends are pinned to exact values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c = 2 * kPi / 3;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

float InExpo(float t) {
    // Without the test, t = 0 would give 2^-10, about 0.001, and the tween would start with a
    // small jump.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InCirc(float t) {
    // The max keeps a rounding error from passing a negative number to sqrt.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBack(float t) {
    // Dips below 0 before rising: at t = 0.5 it gives 0.338 - 0.425, about -0.088.
    return (kBack + 1) * t * t * t - kBack * t * t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return Pow(t, 3);
        case Ease::OutCubic:
            return 1 - Pow(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Pow(x, 3); });
        case Ease::InQuart:
            return Pow(t, 4);
        case Ease::OutQuart:
            return 1 - Pow(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Pow(x, 4); });
        case Ease::InQuint:
            return Pow(t, 5);
        case Ease::OutQuint:
            return 1 - Pow(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Pow(x, 5); });
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            // Uses the larger kBackInOut instead of InBack's kBack, since InOut halves the
            // overshoot.
            return InOut(t,
                         [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t);
        case Ease::InOutElastic: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            constexpr float c = 2 * kPi / 4.5f;
            // At t = 0.5 the sine is -1 and both branches give 0.5, so the halves join without a
            // step.
            float s = std::sin((20 * t - 11.125f) * c);
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2
                            : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enum, which then acts as Linear.
    return t;
}

Ease EaseFromName(const char* name) {
    // Same order as the Ease enum: the index found is cast to the enum value, so a new curve goes
    // in the same place in both.
    static const char* const kNames[] = {
        "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
        "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
        "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
        "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
        "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
        "InOutBounce",
    };
    if (!name) return Ease::Linear;
    for (size_t i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i)
        if (std::strcmp(kNames[i], name) == 0) return static_cast<Ease>(i);
    return Ease::Linear;
}

}  // namespace eng
