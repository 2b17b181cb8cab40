#include "game/screens/ScreenWiring.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/decor/DecorHooks.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/level/LevelHooks.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CoinEffectMgr.h"
#include "game/screens/UIController.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/common/UILoading.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/decoration/UIDecorate.h"
#include "game/screens/level/LevelScreenHooks.h"
#include "game/screens/level/UIGame.h"
#include "game/screens/main/DecorateBox.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/offers/UINotEnoughDiamond.h"
#include "game/screens/offers/UINotEnoughGold.h"
#include "game/screens/upgrade/UILevelUp.h"

namespace ct {

namespace {

template <class S, class F>
void Fill(S& slot, F value) {
    if (!slot) slot = std::move(value);
}

void ShowScreen(eng::World& w, const char* screen, std::vector<int> values = {}) {
    eng::WorldScope scope(w);
    if (UIController* ui = UIController::Existing(w))
        if (UIBase* s = ui->Screen(screen)) {
            s->Show(values);
            return;
        }
    eng::Log::Error(std::string("no screen ") + screen + " to open");
}

UIMain* Main(eng::World& w) {
    return FindScreen<UIMain>(w);
}

eng::Node* MainChild(eng::World& w, const char* name) {
    UIMain* m = Main(w);
    return m ? m->node().FindDeep(name) : nullptr;
}

void SetShown(eng::Node* n, bool shown) {
    if (n && n->activeSelf() != shown) n->SetActive(shown);
}

// A bar drawn above the screen that covers the main screen, its plus button hidden meanwhile.
void LiftBar(eng::World& w, const char* display, const char* plus, bool onTop) {
    LiftDisplay(MainChild(w, display), onTop);
    SetShown(MainChild(w, plus), !onTop);
}

// Coins of a CoinEffect fly from one screen point to another; each piece's share of the amount
// is paid as it lands, in the last part of the flight.
void FlyCoins(eng::World& w, eng::Vec2 from, eng::Vec2 to, int amount, int pieces, float seconds,
              std::function<void(int)> onEach, std::function<void()> onDone) {
    UIController* ui = UIController::Existing(w);
    eng::Canvas* canvas = ui ? ui->canvas.get() : nullptr;
    // A payout of nothing (a win whose gold the trash can took down to 0) has no coins to wait
    // for; coins that only show (amount 0, nothing to call) still fly.
    const bool nothing = amount <= 0 && (onEach || onDone);
    if (pieces <= 0 || nothing || !ui) {
        if (onEach && amount != 0) onEach(amount);
        if (onDone) onDone();
        return;
    }
    eng::Node* root = &canvas->node();
    eng::RectTransform* rect = eng::RectOf(root);
    eng::Vec2 a, b;
    if (rect && rect->ScreenToLocalPoint(from, a) && rect->ScreenToLocalPoint(to, b)) {
        eng::Node* target = w.CreateNode("CoinTarget", root);
        eng::EnsureRect(target);
        target->localPosition = {b.x, b.y, 0};
        if (eng::Node* fx = upui::Spawn(w, "ui/CoinEffect", root)) {
            fx->localPosition = {a.x, a.y, 0};
            if (auto* m = fx->GetComponent<CoinEffectMgr>()) {
                m->targetPos = target;
                m->StartEffect(fx->position(), pieces, seconds, true);
            }
        }
        eng::Ref<eng::Node> t(target);
        eng::Invoke(*ui, "FlyCoins.Target", seconds + 0.5, [t, &w] {
            if (eng::Node* n = t.get()) w.Destroy(n);
        });
    }
    const int share = amount / pieces;
    for (int i = 0; i < pieces; ++i) {
        const bool last = i == pieces - 1;
        const int pay = last ? amount - share * (pieces - 1) : share;
        const double at = seconds * (0.6 + 0.4 * (i + 1) / pieces);
        eng::Invoke(*ui, "FlyCoins.Land", at, [onEach, onDone, pay, last] {
            if (onEach && pay != 0) onEach(pay);
            if (last && onDone) onDone();
        });
    }
}

// The decoration of the restaurant on stage, or none.
DecorateController* Decoration(eng::World& w) {
    auto* rc = RestaurantCtrl::Existing(w);
    Restaurant* r = rc ? rc->currentRt.get() : nullptr;
    return r ? dynamic_cast<DecorateController*>(r->decorateCtrl()) : nullptr;
}

// The main screen's decoration button, box bar and emoji, the scene points' colliders and the
// hold on a point that opens its style editor.
void InstallDecorateWiring(eng::World& world) {
    eng::World* w = &world;
    Fill(world.Service<LevelHooks>().SetDecorationColliders,
         std::function<void(bool)>([w](bool on) {
             if (auto* d = Decoration(*w)) d->SetPointColliderActive(on);
         }));
    Fill(world.Service<DecorHooks>().openStyleEditor, std::function<void(int)>([w](int point) {
             auto* screen = FindScreen<UIDecorate>(*w);
             if (!screen) return;
             if (UIMain* m = Main(*w)) m->Hide();
             screen->Show();
             screen->OpenDetailPanelByGold(point);
         }));
    UIMain* m = Main(world);
    if (!m) return;
    Fill(m->links.hasNewDecorateMission, std::function<bool()>([w] {
             auto* d = Decoration(*w);
             return d && d->HasNewDecorateMission();
         }));
    // Between levels only the points that show something take a hold.
    Fill(m->links.setPointColliderActive, std::function<void(bool)>([w](bool on) {
             auto* d = Decoration(*w);
             if (!d) return;
             if (!on) return d->SetPointColliderActive(false);
             d->SetPointColliderActive(std::function<bool(const DecorateScenePoint&)>(
                 [](const DecorateScenePoint& p) { return !p.EmptySprite(); }));
         }));
    Fill(m->links.refreshDecorateProgress, std::function<void(int, int)>([w](int key, int max) {
             if (UIMain* main = Main(*w)) RefreshDecorateProgress(*main, key, max);
         }));
    Fill(m->links.showEmoji, std::function<void()>([w] {
             UIMain* main = Main(*w);
             auto* screen = FindScreen<UIDecorate>(*w);
             if (main) ShowDecorateEmoji(*main, screen ? screen->_preDecoratePoint.get() : nullptr);
         }));
}

}  // namespace

void InstallLevelScreenWiring(eng::World& world) {
    eng::World* w = &world;
    auto& sh = world.Service<LevelScreenHooks>();
    Fill(sh.OpenMainAndLevelUp, std::function<void()>([w] {
             ShowScreen(*w, "UIMain");
             ShowScreen(*w, "UILevelUp");
         }));
    // The result screen asks for the upgrade screen's red points again when it closes; a screen
    // never opened has no cards to mark yet.
    Fill(sh.ShowLevelUpRed, std::function<void()>([w] {
             if (auto* up = FindScreen<UILevelUp>(*w); up && up->inited) up->ShowRed();
         }));
    Fill(sh.OpenLoading,
         std::function<void(int)>([w](int mode) { ShowScreen(*w, "UILoading", {mode}); }));
    Fill(sh.OpenDiamondOffer, std::function<void(int)>([w](int value) {
             ShowScreen(*w, "UINotEnoughDiamond", {value});
         }));
    Fill(sh.GetSoundVolume, std::function<float()>([w] { return ScreenVolume(*w, false); }));
    Fill(sh.SetSoundVolume,
         std::function<void(float)>([w](float v) { SetScreenVolume(*w, false, v); }));
    Fill(sh.GetMusicVolume, std::function<float()>([w] { return ScreenVolume(*w, true); }));
    Fill(sh.SetMusicVolume,
         std::function<void(float)>([w](float v) { SetScreenVolume(*w, true, v); }));
    Fill(sh.PauseAllEffects, std::function<void(bool)>([w](bool paused) {
             if (auto* a = AudioManager::Existing(*w)) {
                 if (paused)
                     a->PauseAllEffect();
                 else
                     a->PlayAllEffect();
             }
         }));
    // The HUD has no bubble of its own: the condition hints share one made on first use.
    Fill(sh.ShowBoxHint,
         std::function<void(int, const std::string&)>([w](int kind, const std::string& key) {
             UIGame* hud = FindScreen<UIGame>(*w);
             if (!hud) return;
             auto* hint = hud->node().GetComponentInChildren<BoxHintCtrl>(true);
             if (!hint) {
                 eng::Node* n = upui::Spawn(*w, "ui/BoxHint", &hud->node());
                 hint = n ? n->GetComponentInChildren<BoxHintCtrl>(true) : nullptr;
             }
             if (hint) hint->Show(kind, upui::Loc(key));
         }));
    Fill(sh.FlyCoins, std::function<void(eng::Vec2, eng::Vec2, int, int, float,
                                         std::function<void(int)>, std::function<void()>)>(
                          [w](eng::Vec2 from, eng::Vec2 to, int amount, int pieces, float seconds,
                              std::function<void(int)> onEach, std::function<void()> onDone) {
                              FlyCoins(*w, from, to, amount, pieces, seconds, std::move(onEach),
                                       std::move(onDone));
                          }));
    Fill(sh.ShowAppleSystemCommentDialog,
         std::function<void()>([] { eng::Log::Info("CommonUtils.ShowAppleSystemCommentDialog"); }));

    auto& h = world.Service<LevelHooks>();
    Fill(h.IsLoadingShowing, std::function<bool()>([w] {
             UIController* ui = UIController::Existing(*w);
             UILoading* l = ui ? ui->_uiLoading.get() : nullptr;
             return l && l->IsShowing();
         }));
    // A restaurant switch goes through the loading screen back to the main screen.
    if (auto* rc = RestaurantCtrl::Existing(world))
        Fill(rc->showLoading,
             std::function<void(int)>([w](int mode) { ShowScreen(*w, "UILoading", {mode}); }));
    auto& screens = world.Service<ScreenHooks>();
    Fill(screens.StopAllEffects, std::function<void()>([w] {
             if (auto* a = AudioManager::Existing(*w)) a->StopAllAduio();
         }));
}

void InstallOfferWiring(eng::World& world) {
    eng::World* w = &world;
    for (UINotEnoughCurrencyBase* offer :
         world.root()->GetComponentsInChildren<UINotEnoughCurrencyBase>(true)) {
        // Paid from the upgrade screen: its cards see the new total at once.
        Fill(offer->refreshLevelUp, std::function<void()>([w] {
                 if (auto* up = FindScreen<UILevelUp>(*w); up && up->IsShowing()) up->Refresh();
             }));
        Fill(offer->levelUpActive, std::function<bool()>([w] {
                 auto* up = FindScreen<UILevelUp>(*w);
                 return up && up->IsShowing();
             }));
        // Opened from the decoration screen: its gold or diamond display takes the coins and
        // the count, and its plus button comes back when the offer closes.
        const bool diamond = dynamic_cast<UINotEnoughDiamond*>(offer) != nullptr;
        Fill(offer->decorateDisplay, std::function<eng::Node*()>([w, diamond]() -> eng::Node* {
                 auto* d = FindScreen<UIDecorate>(*w);
                 return d ? (diamond ? d->_diamandRec : d->_goldRec).get() : nullptr;
             }));
        Fill(offer->showDecorateGetButton, std::function<void()>([w, diamond] {
                 if (auto* d = FindScreen<UIDecorate>(*w))
                     SetShown((diamond ? d->_getDiamandBtn : d->_getGoldBtn).get(), true);
             }));
        // Opened from the revive offer: the diamonds owned shown there.
        Fill(offer->hudText, std::function<eng::Text*()>([w]() -> eng::Text* {
                 UIGame* hud = FindScreen<UIGame>(*w);
                 eng::Node* n = hud ? hud->node().FindDeep("txtDiaOwned") : nullptr;
                 return n ? n->GetComponent<eng::Text>() : nullptr;
             }));
    }
}

void InstallMainScreenLinks(UIMain& main) {
    eng::World* w = &main.world();
    Fill(main.links.levelUpItemRed, std::function<bool()>([w] {
             auto* up = FindScreen<UILevelUp>(*w);
             return up && up->AnyRed();
         }));
}

void InstallMainScreenWiring(eng::World& world) {
    eng::World* w = &world;
    auto& u = world.Service<UpgradeScreenHooks>();
    Fill(u.SetUpgradeRed, std::function<void(bool)>([w](bool on) {
             if (UIMain* m = Main(*w)) m->SetLevelUpRed(on);
         }));
    Fill(u.SetCurrencyBarsOnTop, std::function<void(bool)>([w](bool onTop) {
             LiftDisplay(MainChild(*w, "goldDisplay"), onTop);
             LiftDisplay(MainChild(*w, "diamondDisplay"), onTop);
         }));
    Fill(u.SetGoldBarOnTop, std::function<void(bool)>([w](bool onTop) {
             LiftBar(*w, "goldDisplay", "getGoldBtn", onTop);
         }));
    Fill(u.SetDiamondBarOnTop, std::function<void(bool)>([w](bool onTop) {
             LiftBar(*w, "diamondDisplay", "getDiamondBtn", onTop);
         }));
    Fill(u.HidePlusButton, std::function<void(bool)>([w](bool diamond) {
             SetShown(MainChild(*w, diamond ? "getDiamondBtn" : "getGoldBtn"), false);
         }));
    Fill(u.RefreshRestaurantRed, std::function<void()>([w] {
             if (UIMain* m = Main(*w)) m->RefreshRtRed();
         }));
    Fill(u.ClickBaseStartBtn, std::function<void()>([w] {
             if (UIMain* m = Main(*w)) m->ClickBaseStartBtn();
         }));
    // The control interface's level command takes the player's way in.
    Fill(world.Service<LevelHooks>().EnterLevelThroughScreens, std::function<bool()>([w] {
             UIMain* m = Main(*w);
             if (!m) return false;
             UIController* ui = UIController::Existing(*w);
             // Time may stand still under the HUD's pause menu or revive offer, and a running
             // guide would go on leading (into the upgrade screen) over the new level: both
             // end first, as the screens' own way out of a level ends them.
             if (UIGame* game = FindScreen<UIGame>(*w)) game->CloseOverlays();
             if (auto& abandon = w->Service<ScreenHooks>().AbandonRunningGuide) abandon();
             // A slide of the main screen under way ends in the screen it was leading to (the
             // guide's first tap opens the upgrade screen that way); the main screen slides
             // back to rest when it next shows.
             w->System<eng::Tweens>().KillAll(m);
             // From wherever the game is (a result screen, a level), as if back on the main
             // screen: what is open goes, as the screens that lead there hide themselves.
             if (ui)
                 for (const std::string& name : ui->ScreenNames())
                     if (UIBase* s = ui->Screen(name);
                         s && name != "UIMain" && name != "UILoading" && s->node().activeSelf())
                         ui->HideScreen(name);
             m->ClickBaseStartBtn();
             UILoading* l = ui ? ui->_uiLoading.get() : nullptr;
             return l && l->IsShowing();
         }));
    Fill(u.ShowNextRtBubble, std::function<void(const std::string&)>([w](const std::string& t) {
             eng::Node* bubble = MainChild(*w, "newRtHint");
             SetShown(bubble, true);
             if (auto* hint = bubble ? bubble->GetComponentInChildren<BoxHintCtrl>(true) : nullptr)
                 hint->Show(0, t);
         }));
    Fill(u.NextRtIconPosition, std::function<eng::Vec3()>([w] {
             eng::Node* icon = MainChild(*w, "rtIconBtn");
             return icon ? icon->position() : eng::Vec3{};
         }));
    InstallDecorateWiring(world);
}

}  // namespace ct
