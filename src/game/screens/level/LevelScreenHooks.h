// What the level HUD and the result screen ask of screens, tutorials, audio volumes and effects
// built elsewhere. An unset call logs its name once and does nothing (a tutorial then never
// runs, so a level starts at once); the defaults of the fly-in effects wait their flight time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Slot.h"

namespace ct {

struct LevelScreenHooks {
    static LevelScreenHooks& inst();

    // Other screens.
    eng::Slot<void()> OpenMainAndLevelUp{
        "LevelScreenHooks.OpenMainAndLevelUp"};  // main screen with the upgrade screen
    eng::Slot<void(int mode)> OpenLoading{
        "LevelScreenHooks.OpenLoading"};  // the loading screen in a mode
    eng::Slot<void(int value)> OpenDiamondOffer{
        "LevelScreenHooks.OpenDiamondOffer"};  // diamond shortfall offer
    eng::Slot<void()> ShowLevelUpRed{
        "LevelScreenHooks.ShowLevelUpRed"};  // upgrade screen's red dot
    eng::Slot<void(int kind, const std::string& textKey)> ShowBoxHint{
        "LevelScreenHooks.ShowBoxHint"};
    // Tutorials: the level starts when the running tutorial closes.
    eng::Slot<void(std::function<void()> closeAction)> SetNoviceCloseAction{
        "LevelScreenHooks.SetNoviceCloseAction"};
    // Audio volumes and pausing all effects.
    eng::Slot<float()> GetSoundVolume{"LevelScreenHooks.GetSoundVolume"};
    eng::Slot<void(float)> SetSoundVolume{"LevelScreenHooks.SetSoundVolume"};
    eng::Slot<float()> GetMusicVolume{"LevelScreenHooks.GetMusicVolume"};
    eng::Slot<void(float)> SetMusicVolume{"LevelScreenHooks.SetMusicVolume"};
    eng::Slot<void(bool paused)> PauseAllEffects{"LevelScreenHooks.PauseAllEffects"};
    // Coins (or diamonds) flying from one screen point to another over `seconds`; onEach gets
    // each arriving piece's share, onDone runs when the last one lands. Unset: they land at once
    // when the time is up.
    eng::Slot<void(eng::Vec2 from, eng::Vec2 to, int amount, int pieces, float seconds,
                   std::function<void(int)> onEach, std::function<void()> onDone)>
        FlyCoins{"LevelScreenHooks.FlyCoins"};
    // The system rating prompt of the maker's device utilities.
    eng::Slot<void()> ShowAppleSystemCommentDialog{"LevelScreenHooks.ShowAppleSystemCommentDialog"};
};

}  // namespace ct
