/*
 * Sends the main screen's sounds and volume changes to whichever service is present and raises
 * displays above their siblings. Volume calls prefer the audio manager and fall back to the user
 * data.
 */
#include "game/screens/common/MainScreenLookup.h"

#include "engine/ui/Canvas.h"
#include "game/level/LevelHooks.h"
#include "game/presentation/AudioManager.h"
#include "game/save/UserData.h"

namespace ct {

void PlayScreenSound(eng::World& world, const std::string& name) {
    if (auto& f = LevelHooks::inst().PlaySound)
        f(name);
    else
        PlaySoundByName(world, name);
}

float ScreenVolume(eng::World& world, bool music) {
    if (auto* a = AudioManager::Existing(world)) return music ? a->BgmVolume() : a->EffectsVolume();
    UserData* d = UserData::inst();
    // With neither an audio manager nor user data, the volume reads as full.
    if (!d) return 1;
    return music ? d->BgmVolume() : d->EffectsVolume();
}

void SetScreenVolume(eng::World& world, bool music, float v) {
    if (auto* a = AudioManager::Existing(world)) {
        if (music)
            a->SetBgmVolume(v);
        else
            a->SetEffectsVolume(v);
        return;
    }
    UserData* d = UserData::inst();
    if (!d) return;
    if (music)
        d->set_BgmVolume(v);
    else
        d->set_EffectsVolume(v);
}

void LiftDisplay(eng::Node* display, bool lifted) {
    if (!display) return;
    auto* c = display->GetComponent<eng::Canvas>();
    // The canvas is added at the first lift and kept afterwards; dropping a display that has none
    // changes nothing.
    if (!c) {
        if (!lifted) return;
        c = display->AddComponent<eng::Canvas>();
    }
    c->overrideSorting = lifted;
    c->sortingOrder = lifted ? 100 : 0;
}

}  // namespace ct
