// What the level HUD and the result screen ask of screens, tutorials, audio volumes and effects
// built elsewhere. An unset call does nothing (a tutorial then never runs, so a level starts at
// once); the defaults of the fly-in effects simply wait their flight time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace ct {

struct LevelScreenHooks {
    static LevelScreenHooks& inst();

    // Other screens.
    std::function<void()> OpenMainAndLevelUp;         // main screen with the upgrade screen
    std::function<void(int mode)> OpenLoading;        // the loading screen in a mode
    std::function<void(int value)> OpenDiamondOffer;  // diamond shortfall offer
    std::function<void()> ShowLevelUpRed;             // upgrade screen's red dot
    std::function<void(int kind, const std::string& textKey)> ShowBoxHint;
    // Tutorials: the level starts when the running tutorial closes.
    std::function<void(std::function<void()> closeAction)> SetNoviceCloseAction;
    // Audio volumes and pausing all effects.
    std::function<float()> GetSoundVolume;
    std::function<void(float)> SetSoundVolume;
    std::function<float()> GetMusicVolume;
    std::function<void(float)> SetMusicVolume;
    std::function<void(bool paused)> PauseAllEffects;
    // Coins (or diamonds) flying from one screen point to another over `seconds`; onEach gets
    // each arriving piece's share, onDone runs when the last one lands. Unset: they land at once
    // when the time is up.
    std::function<void(eng::Vec2 from, eng::Vec2 to, int amount, int pieces, float seconds,
                       std::function<void(int)> onEach, std::function<void()> onDone)>
        FlyCoins;
    // The system rating prompt of the maker's device utilities.
    std::function<void()> ShowAppleSystemCommentDialog;
};

}  // namespace ct
