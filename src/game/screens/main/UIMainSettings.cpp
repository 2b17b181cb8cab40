// The main screen's settings panel: the sound and music switches and the language list.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/main/UIMain.h"

namespace ct {

namespace {
constexpr float kSwitchTimeScale = 2;
constexpr const char* kLanguageItem = "ui/LanguageItem";
}  // namespace

void UIMain::ClickSettingBtn() {
    PlaySound("ui_click1");
    upui::SetActive(_settingPanel, true);
}
void UIMain::ClickSettingCloseBtn() {
    PlaySound("ui_click2");
    upui::SetActive(_settingPanel, false);
}
// Opens the language panel in place of the settings panel; ClickLanguageCloseBtn swaps them back.
// The marks are refreshed while the panel is still hidden, so it appears with the current language
// already highlighted.
void UIMain::ClickLanguageBtn() {
    PlaySound("ui_click1");
    upui::SetActive(_settingPanel, false);
    MarkChosenLanguage();
    upui::SetActive(_languagePanel, true);
}
void UIMain::ClickLanguageCloseBtn() {
    PlaySound("ui_click2");
    upui::SetActive(_settingPanel, true);
    upui::SetActive(_languagePanel, false);
}

// Plays one switch animation once on track 0, without looping. A missing node, component or
// animation name makes this do nothing, so the callers change the volume without checking for the
// switch first.
void UIMain::PlaySwitch(bool music, const char* animation) {
    eng::Node* n = node().FindDeep(music ? "musicAnim" : "audioAnim");
    auto* anim = n ? n->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!anim) return;
    // A switch never shown yet has not woken: load its data so a hidden switch keeps its state.
    if (!anim->valid()) anim->Initialize();
    anim->timeScale = kSwitchTimeScale;
    if (anim->valid() && anim->HasAnimation(animation)) anim->SetAnimation(0, animation, false);
}

// A volume of 0 or less counts as off and anything above it as on. The earlier level is not
// remembered: at 0.4 a click writes 0, and the next click writes the full 1. The `false` argument
// selects sound, as `true` selects music below.
void UIMain::ClickAudioBtn() {
    if (ScreenVolume(world(), false) <= 0) {
        PlaySwitch(false, "open");
        PlaySound("ui_click1");
        SetScreenVolume(world(), false, 1);
    } else {
        PlaySwitch(false, "close");
        SetScreenVolume(world(), false, 0);
    }
}
void UIMain::ClickMusicBtn() {
    PlaySound("ui_click1");
    // `on` is the state wanted after the click: at volume 0 it is true, so 1 is written and "open"
    // is played.
    bool on = ScreenVolume(world(), true) <= 0;
    SetScreenVolume(world(), true, on ? 1.0f : 0.0f);
    PlaySwitch(true, on ? "open" : "close");
}

// Each item is named after its language. That name stops a repeated call from adding the item
// twice, and MarkChosenLanguage compares it with the current language, so renaming items breaks
// both.
void UIMain::BuildLanguageList() {
    eng::Node* list = node().FindDeep("languageList");
    auto* loc = GPLocalizeMgr::Existing(world());
    if (!list || !loc) return;
    for (const std::string& language : loc->Languages()) {
        if (list->Find(language)) continue;
        eng::Node* item = upui::Spawn(world(), kLanguageItem, list);
        if (!item) return;
        item->name = language;
        upui::SetText(item->Find("label"), GPLocalizeMgr::NativeName(language));
        // The language is captured by value, because the listener runs long after the loop's
        // reference has ended.
        if (auto* b = item->GetComponent<eng::Button>())
            b->onClick.AddListener([this, language] { ChooseLanguage(language); });
    }
    if (auto* g = list->GetComponent<eng::LayoutGroup>()) g->Rebuild();
    MarkChosenLanguage();
}

void UIMain::MarkChosenLanguage() {
    eng::Node* list = node().FindDeep("languageList");
    auto* loc = GPLocalizeMgr::Existing(world());
    if (!list || !loc) return;
    const std::string& current = loc->systemLanguage();
    for (const auto& item : list->children()) {
        // Compares only as many characters as the item's name has, so an item "en" is chosen for
        // "en" and also for "en-US". An item "en-US" is not chosen when the current language is
        // just "en".
        bool chosen = current.compare(0, item->name.size(), item->name) == 0;
        if (auto* img = item->GetComponent<eng::Image>())
            img->sprite = chosen ? "btn_green" : "btn_gray";
    }
}

// Without the localization manager nothing is switched or stored. Marking comes after UseLanguage
// because it reads the current language back from the manager, not from the argument.
void UIMain::ChooseLanguage(const std::string& language) {
    PlaySound("ui_click1");
    auto* loc = GPLocalizeMgr::Existing(world());
    if (!loc) return;
    loc->UseLanguage(language);
    auto& prefs = world().Service<eng::Preferences>();
    prefs.SetString(GPLocalizeMgr::kLanguagePref, language);
    prefs.Save();
    MarkChosenLanguage();
}

}  // namespace ct
