/*
 * Finds screens by the class name taken from their runtime type, and gives screens shared access
 * to sound, volume and display order. Sound goes to the hook first; volume goes to the audio
 * manager first, then to the user data.
 */
#include "game/screens/common/ScreenLookup.h"

#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "game/core/LSingleTonMono.h"
#include "game/level/LevelHooks.h"
#include "game/presentation/AudioManager.h"
#include "game/save/UserData.h"
#include "game/screens/common/UIBase.h"

namespace ct {

std::string ScreenClassName(const UIBase& screen) {
    // The reference's dynamic type is used, so a UIBase that is really a ct::UIGame yields
    // "UIGame". A name without "::" is returned whole.
    std::string n = DemangledTypeName(typeid(screen).name());
    auto p = n.rfind("::");
    return p == std::string::npos ? n : n.substr(p + 2);
}

UIBase* FindScreenNamed(eng::World& world, std::string_view className) {
    // Walks the whole tree and builds a name for each screen until one matches; the first match
    // wins.
    for (UIBase* s : world.root()->GetComponentsInChildren<UIBase>(true))
        if (ScreenClassName(*s) == className) return s;
    return nullptr;
}

void PlayScreenSound(eng::World& world, const std::string& name) {
    if (auto& f = LevelHooks::inst().PlaySound)
        f(name);
    else
        PlaySoundByName(world, name);
}

float ScreenVolume(eng::World& world, bool music) {
    if (auto* a = AudioManager::Existing(world)) return music ? a->BgmVolume() : a->EffectsVolume();
    UserData* d = UserData::inst();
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
    // Without a manager or user data the new volume is dropped.
    if (!d) return;
    if (music)
        d->set_BgmVolume(v);
    else
        d->set_EffectsVolume(v);
}

void LiftDisplay(eng::Node* display, bool lifted) {
    if (!display) return;
    auto* c = display->GetComponent<eng::Canvas>();
    if (!c) {
        if (!lifted) return;
        c = display->AddComponent<eng::Canvas>();
    }
    // Dropping turns the override off and resets the order to 0, but the canvas stays for the next
    // lift.
    c->overrideSorting = lifted;
    c->sortingOrder = lifted ? 100 : 0;
}

}  // namespace ct
