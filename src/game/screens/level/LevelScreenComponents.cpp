/*
 * Connects level logic to the HUD and result screen in two directions. Calls go in through the
 * World's LevelHooks and kitchen hooks, whose closures find the screen and forward to it; state
 * comes out through a provider that reads both screens into JSON. Creating either screen from a
 * prefab installs the hooks for the current World, while the state provider has to be added
 * separately.
 */
#include "game/screens/level/LevelScreenComponents.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/level/LevelHooks.h"
#include "game/screens/level/UIFinish.h"
#include "game/screens/level/UIGame.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {

// Searches the tree only while the cached reference is empty, so a screen created after the hooks
// were installed is still found. The true argument includes inactive nodes, which matters because
// a screen may be hidden when its first call arrives.
template <class T>
T* Find(eng::World& world, eng::Ref<T>& cache) {
    if (!cache) cache = world.root()->GetComponentInChildren<T>(true);
    return cache.get();
}

// Gives an empty string for a child that has had no animation; find is used because indexing the
// map would insert an entry.
std::string AnimOf(const LevelScreen& s, const std::string& name) {
    auto it = s.anims.find(name);
    return it == s.anims.end() ? std::string() : it->second;
}

nlohmann::json HudState(eng::World& world) {
    nlohmann::json j;
    UIGame* hud = FindHud(world);
    // Unlike the panel flags below, this also takes hidden parents into account.
    j["open"] = hud && hud->node().activeInHierarchy();
    // Without a HUD the section holds only "open", so readers must not expect the other keys.
    if (!hud) return j;
    j["time"] = hud->TextOf("txtTime");
    j["timeColor"] = hud->timeColor;
    j["progress"] = hud->TextOf("txtProgress");
    j["guests"] = hud->TextOf("txtGuest");
    j["star"] = hud->_starEffect;
    j["keysLit"] = {hud->_key1Effect, hud->_key2Effect};
    j["pauseButton"] = hud->Shown("btnPause");
    nlohmann::json panels = nlohmann::json::object();
    for (const char* p : {"PausePanel", "RetryPanel", "QuitPanel", "EnergyLossPanel", "RevivePanel",
                          "Condition1", "Condition2"})
        panels[p] = hud->Shown(p);
    j["panels"] = panels;
    return j;
}

nlohmann::json FinishState(eng::World& world) {
    nlohmann::json j;
    UIFinish* f = world.root()->GetComponentInChildren<UIFinish>(true);
    j["open"] = f && f->node().activeInHierarchy();
    if (!f) return j;
    nlohmann::json panels = nlohmann::json::object();
    for (const char* p : {"SuccessPanel", "FailPanel", "RewardPanel", "KeyPanel", "Background"})
        panels[p] = f->Shown(p);
    j["panels"] = panels;
    nlohmann::json buttons = nlohmann::json::object();
    for (const char* b : {"btnVideo", "btnSuccessContinue", "btnVideoContinue", "btnFailContinue"})
        buttons[b] = f->Shown(b);
    j["buttons"] = buttons;
    j["times"] = f->times;
    j["sales"] = f->TextOf("txtSales");
    j["tips"] = f->TextOf("txtTips");
    j["total"] = f->TextOf("txtTotal");
    j["reward"] = f->TextOf("txtReward");
    j["curGold"] = f->TextOf("txtCurGold");
    j["curDiamond"] = f->TextOf("txtCurDiamond");
    j["failGold"] = f->TextOf("txtFailGold");
    j["diamondPaid"] = f->diamondPaid;
    j["keyText"] = f->TextOf("txtKey");
    j["boxOpening"] = f->boxOpening;
    j["star"] = AnimOf(*f, "animStar");
    // Judged by the last animation name remembered, not by the skeleton: a key counts as lit once
    // "xing2" was requested on it, even if no skeleton played it.
    j["keysLit"] = {AnimOf(*f, "animKey1") == "xing2", AnimOf(*f, "animKey2") == "xing2"};
    return j;
}

}  // namespace

// Safe to repeat for the same World: each slot is simply assigned again, with fresh caches. The
// closures keep a plain pointer to the World, so they must not be called after it is gone.
void InstallLevelScreenHooks(eng::World& world) {
    auto& h = world.Service<LevelHooks>();
    eng::World* w = &world;
    // One cache per screen, shared by all its closures: the first call that finds the HUD spares
    // the others the search.
    auto hud = std::make_shared<eng::Ref<UIGame>>();
    auto fin = std::make_shared<eng::Ref<UIFinish>>();
    h.RefreshTimeRatio = [w, hud](float t) {
        if (UIGame* s = Find(*w, *hud)) s->RefreshTimeRatio(t);
    };
    h.RefreshHudGold = [w, hud](float c, float t) {
        if (UIGame* s = Find(*w, *hud)) s->RefreshGold(c, t);
    };
    h.RefreshGuestRatio = [w, hud](int c, int t) {
        if (UIGame* s = Find(*w, *hud)) s->RefreshGuestRatio(c, t);
    };
    h.RefreshHudGuest = [w, hud](int g) {
        if (UIGame* s = Find(*w, *hud)) s->RefreshGuest(g);
    };
    h.ShowResurgencePanel = [w, hud] {
        if (UIGame* s = Find(*w, *hud)) s->ShowResurgencePanel();
    };
    // A collected coin pile bursts toward the HUD's gold progress.
    Kitchen(world).coinBurst = [w, hud](eng::Vec3 at) {
        if (UIGame* s = Find(*w, *hud)) s->PlayMoneyEffect(at);
    };
    h.ClearHudMarks = [w, hud] {
        if (UIGame* s = Find(*w, *hud)) s->ClearData();
    };
    h.SetPauseButtonShown = [w, hud](bool shown) {
        if (UIGame* s = Find(*w, *hud)) s->SetPauseButtonShown(shown);
    };
    // Show comes first so the screen is opened before its effect starts; the success panel itself
    // has its own hook, ShowSuccessPanel, which does not call Show again.
    h.OpenSuccessResult = [w, fin] {
        if (UIFinish* s = Find(*w, *fin)) {
            s->Show();
            s->PlaySuccessEffect();
        }
    };
    h.ShowSuccessPanel = [w, fin] {
        if (UIFinish* s = Find(*w, *fin)) s->ShowSuccessPanel();
    };
    // The failure result opens the screen and its panel in a single call, with no separate step as
    // on success.
    h.OpenFailResult = [w, fin] {
        if (UIFinish* s = Find(*w, *fin)) {
            s->Show();
            s->ShowFailPanel();
        }
    };
}

void RegisterLevelScreenComponents(eng::ComponentRegistry& r) {
    // Prefabs are built in their World, which is then the current one.
    r.Register("UIGame", [] {
        if (eng::World* w = eng::World::Current()) InstallLevelScreenHooks(*w);
        return std::make_shared<UIGame>();
    });
    // Installs the same full set as the HUD's factory, so the order in which the two screens are
    // built does not matter.
    r.Register("UIFinish", [] {
        if (eng::World* w = eng::World::Current()) InstallLevelScreenHooks(*w);
        return std::make_shared<UIFinish>();
    });
}

// The sections are built anew each time the provider runs, so they show the screens as they are
// then. The World is captured by pointer and must outlive the provider.
void AddLevelScreenState(eng::ControlInterface& control, eng::World& world) {
    eng::World* w = &world;
    control.AddStateProvider([w](nlohmann::json& state) {
        state["hud"] = HudState(*w);
        state["finish"] = FinishState(*w);
    });
}

}  // namespace ct
