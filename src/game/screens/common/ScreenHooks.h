// What the screen framework and the loading screen ask of parts that live elsewhere (the
// upgrade screen's data, the cook, the audio service, the age check). Each area installs its
// call when it exists; an unset call logs its name once, so the screens also run without them.
#pragma once

#include <functional>

#include "engine/scene/Slot.h"

namespace ct {

struct ScreenHooks {
    // The current World's hooks.
    static ScreenHooks& inst();
    ScreenHooks();

    // The upgrade screen's item data, so red points can be computed before it ever opened.
    eng::Slot<void()> InitHelpData{"ScreenHooks.InitHelpData"};
    // Puts the cook on the restaurant's start position at once (by default the cook's own).
    eng::Slot<void()> MoveInitialPos{"ScreenHooks.MoveInitialPos"};
    // Stops every sound effect that is playing.
    eng::Slot<void()> StopAllEffects{"ScreenHooks.StopAllEffects"};
    // The network-error panel's retry: runs start-up again from fetching the configuration.
    eng::Slot<void()> RetryStartup{"ScreenHooks.RetryStartup"};
    // Ends the tutorial's guide when one is running (the tutorial installs it).
    eng::Slot<void()> AbandonRunningGuide{"ScreenHooks.AbandonRunningGuide"};
    // The age-verification entry check (does nothing in this game).
    eng::Slot<void()> AgeCheck{"ScreenHooks.AgeCheck", eng::SlotKind::Optional};
};

}  // namespace ct
