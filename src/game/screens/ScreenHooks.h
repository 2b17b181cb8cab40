// What the screen framework and the loading screen ask of parts that live elsewhere (the
// upgrade screen's data, the cook, the audio service, the age check). Each area installs its
// call when it exists; an unset call does nothing, so the screens also run without them.
#pragma once

#include <functional>

namespace ct {

struct ScreenHooks {
    // The current World's hooks.
    static ScreenHooks& inst();
    ScreenHooks();

    // The upgrade screen's item data, so red points can be computed before it ever opened.
    std::function<void()> InitHelpData;
    // Puts the cook on the restaurant's start position at once (by default the cook's own).
    std::function<void()> MoveInitialPos;
    // Stops every sound effect that is playing.
    std::function<void()> StopAllEffects;
    // The age-verification entry check (does nothing in this game).
    std::function<void()> AgeCheck;
};

}  // namespace ct
