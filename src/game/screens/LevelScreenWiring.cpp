/*
 * Fills the hooks that lead from the in-level screens to other screens and to the audio settings.
 * Only an empty hook is set, so functions installed earlier stay in force and a second call
 * changes nothing. The lambdas keep the World by pointer and look up the controller or the audio
 * manager when they run, so neither has to exist at installation.
 */
#include "game/screens/LevelScreenWiring.h"

#include "engine/scene/World.h"
#include "game/presentation/AudioManager.h"
#include "game/screens/LevelScreenHooks.h"
#include "game/screens/MainScreenLookup.h"
#include "game/screens/UIController.h"

namespace ct {

namespace {
// Does nothing in a World that has no UIController.
void ShowScreen(eng::World& world, const char* name, std::vector<int> values = {}) {
    if (UIController* ui = UIController::Existing(world)) ui->ShowScreen(name, values);
}
}  // namespace

void InstallLevelScreenDefaults(eng::World& world) {
    auto& h = world.Service<LevelScreenHooks>();
    eng::World* w = &world;
    if (!h.OpenLoading) h.OpenLoading = [w](int mode) { ShowScreen(*w, "UILoading", {mode}); };
    if (!h.OpenMainAndLevelUp)
        h.OpenMainAndLevelUp = [w] {
            ShowScreen(*w, "UIMain");
            ShowScreen(*w, "UILevelUp");
        };
    if (!h.OpenDiamondOffer)
        h.OpenDiamondOffer = [w](int v) { ShowScreen(*w, "UINotEnoughDiamond", {v}); };
    if (!h.GetSoundVolume) h.GetSoundVolume = [w] { return ScreenVolume(*w, false); };
    if (!h.SetSoundVolume) h.SetSoundVolume = [w](float v) { SetScreenVolume(*w, false, v); };
    if (!h.GetMusicVolume) h.GetMusicVolume = [w] { return ScreenVolume(*w, true); };
    if (!h.SetMusicVolume) h.SetMusicVolume = [w](float v) { SetScreenVolume(*w, true, v); };
    // Without an audio manager the pause request is dropped.
    if (!h.PauseAllEffects)
        h.PauseAllEffects = [w](bool paused) {
            AudioManager* a = AudioManager::Existing(*w);
            if (!a) return;
            if (paused)
                a->PauseAllEffect();
            else
                a->PlayAllEffect();
        };
}

}  // namespace ct
