// What the ordering guests ask of the tutorials, which land later: the running guide's
// step signal and its scripted steps, whether a guide has just been hidden, and the weak hand.
// Opening and closing guides go through the level's hooks (LevelHooks). An unset call does
// nothing and reads as "no guide".
#pragma once

#include <functional>

namespace ct {

struct GuestHooks {
    // The current World's hooks.
    static GuestHooks& inst();

    // The running guide's object has been hidden (`currentFinish`).
    std::function<bool()> currentFinish;
    // The running guide's step signal `num` (0 when none), and setting it.
    std::function<int()> guideStep;
    std::function<void(int)> setGuideStep;
    // The first-shop guide's steps run when a guest orders with the signal at 1 or 2.
    std::function<void()> GiveColaGuide;
    std::function<void()> InvokeClick10;
    std::function<void()> ShowWeakHandGuid;
};

}  // namespace ct
