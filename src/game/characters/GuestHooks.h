// What the ordering guests ask of the tutorials, which land later: the running guide's
// step signal and its scripted steps, whether a guide has just been hidden, and the weak hand.
// Opening and closing guides go through the level's hooks (LevelHooks). An unset call logs its
// name once and reads as "no guide".
#pragma once

#include <functional>

#include "engine/scene/Slot.h"

namespace ct {

struct GuestHooks {
    // The current World's hooks.
    static GuestHooks& inst();

    // The running guide's object has been hidden (`currentFinish`).
    eng::Slot<bool()> currentFinish{"GuestHooks.currentFinish"};
    // The running guide's step signal `num` (0 when none), and setting it.
    eng::Slot<int()> guideStep{"GuestHooks.guideStep"};
    eng::Slot<void(int)> setGuideStep{"GuestHooks.setGuideStep"};
    // The first-shop guide's steps run when a guest orders with the signal at 1 or 2.
    eng::Slot<void()> GiveColaGuide{"GuestHooks.GiveColaGuide"};
    eng::Slot<void()> InvokeClick10{"GuestHooks.InvokeClick10"};
    eng::Slot<void()> ShowWeakHandGuid{"GuestHooks.ShowWeakHandGuid"};
};

}  // namespace ct
