/*
 * Runs one guide at a time through the tutorial overlay and keeps its number in currentNovice.
 * Init connects the controller to the hooks of other systems, and those lambdas look the
 * controller up again on each call. A guide starts in OpenNovice and ends through CloseNovice,
 * AbandonNovice or a hide of the overlay from elsewhere, which arrives at OnOverlayHidden. The
 * closing_ flag separates a regular close from the other two, so that afterClose runs only after a
 * regular one. Finished numbers are kept in the user record and block a second opening.
 */
#include "game/tutorial/NoviceGuideController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/characters/GuestHooks.h"
#include "game/economy/GameConfig.h"
#include "game/level/InputManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/level/LevelScreenHooks.h"
#include "game/screens/main/UIMain.h"
#include "game/services/MyAnalytics.h"
#include "game/stations/KitchenHooks.h"
#include "game/tutorial/BarGlodFullGuide.h"
#include "game/tutorial/FirstShopGuide.h"
#include "game/tutorial/NoviceGuideBase.h"
#include "game/tutorial/NoviceGuideUI.h"
#include "game/tutorial/SpecialLevelGuide.h"
#include "game/tutorial/WeakHandGuide.h"

namespace ct {

// The screen manager is fetched first because the hint hand is created under its canvas. The hand
// is made once and stays inactive until ShowWeakHandGuid; without a canvas or template weakHand
// stays null and that call does nothing.
void NoviceGuideController::Init() {
    LSingleTonMono::Init();
    ui = UIController::Existing(world());
    InstallHooks();
    LinkMainScreen();
    if (!weakHand && ui && ui->canvas) {
        eng::Node* n = world().Service<eng::PrefabLibrary>().Instantiate(world(), kWeakHandTemplate,
                                                                         &ui->canvas->node());
        weakHand = n ? n->GetComponent<WeakHandGuide>() : nullptr;
        if (n) n->SetActive(false);
    }
}

// Fills only links that are still empty, so handlers set earlier are kept. Without a controller
// the first link answers -1, the same value as no running guide.
void NoviceGuideController::LinkMainScreen() {
    UIMain* m = FindScreen<UIMain>(world());
    if (!m) return;
    eng::World* w = &world();
    if (!m->links.currentNovice)
        m->links.currentNovice = [w] {
            auto* c = NoviceGuideController::Existing(*w);
            return c ? c->currentNovice : -1;
        };
    if (!m->links.openGuide)
        m->links.openGuide = [w](const std::string& guide) {
            auto* c = NoviceGuideController::Existing(*w);
            // The name is turned back into its number, so "PlaceGuide" opens guide 3; a name that
            // matches no entry opens nothing.
            for (int n = 0; c && n < kNoviceCount; ++n)
                if (NoviceName(n) == guide) c->OpenNovice(n);
        };
}

void NoviceGuideController::ShowWeakHandGuid() {
    SceneController* sc = SceneController::Existing(world());
    DB* db = DB::inst();
    // A missing database or user counts as restaurant 0, so the hint is still allowed then. The
    // level equal to weakGuidLevel still gets the hint, the one after it does not.
    const int restaurant = db && db->user ? db->user->Restaurant() : 0;
    if (!weakHand || IsRunning() || restaurant != 0 || !sc ||
        sc->CurrentLevelIndex() > GameConfig().weakGuidLevel)
        return;
    weakHand->Show();
}

void NoviceGuideController::CloseWeakHandGuid() {
    if (WeakHandGuide* h = weakHand.get()) h->Close();
}

// Retries the lookup when the stored manager is gone and lets it search for its screens when the
// overlay slot is empty. The result can still be null, so callers test it.
NoviceGuideUI* NoviceGuideController::Overlay() const {
    UIController* c = ui.get();
    if (!c) c = UIController::Existing(world());
    if (!c) return nullptr;
    if (!c->_noviceGuideUI) c->FindScreens();
    return dynamic_cast<NoviceGuideUI*>(c->_noviceGuideUI.get());
}

bool NoviceGuideController::IsFinished(int n) {
    UserData* d = UserData::inst();
    // Without user data every guide counts as unfinished.
    if (!d) return false;
    const auto& done = d->NoviceGuide();
    return std::find(done.begin(), done.end(), n) != done.end();
}

void NoviceGuideController::MarkFinished(int n) {
    UserData* d = UserData::inst();
    if (!d || n < 0 || IsFinished(n)) return;
    // The list is copied, extended and handed back through the setter. With {1, 5} stored, marking
    // 6 stores {1, 5, 6}; marking 6 again returns early above.
    std::vector<int> done = d->NoviceGuide();
    done.push_back(n);
    d->set_NoviceGuide(std::move(done));
}

// The level checks apply only while a SceneController exists, so a guide opened outside a level
// skips them. During play, a GoldModelGuestCount of 1 refuses the guide and 2 lets it through.
void NoviceGuideController::OpenNovice(int n) {
    if (SceneController* sc = SceneController::Existing(world())) {
        if (!sc->isOpenGuid()) return;
        if (sc->GameState() == EGameState::Playing && sc->GoldModelGuestCount() < 2) return;
    }
    if (IsFinished(n) || IsRunning()) return;
    NoviceGuideUI* overlay = Overlay();
    // A number the overlay holds no guide for opens nothing: the game goes on untaught.
    if (!overlay || !overlay->Guide(n)) {
        eng::Log::Info("no guide " + std::to_string(n) + " in the tutorial overlay");
        return;
    }
    // Set before the overlay shows the guide, so code called from Show already sees it as running.
    currentNovice = n;
    currentFinish = false;
    overlay->Show({n});
    if (MyAnalytics* a = MyAnalytics::Instance(world())) a->OpenGuide_Task(n);
    if (auto& f = LevelHooks::inst().SetPauseButtonShown) f(false);
}

// Also works with no guide running: the overlay part is skipped, but the pause button and
// afterClose are still handled.
void NoviceGuideController::CloseNovice() {
    if (IsRunning()) {
        // Hiding the overlay calls OnOverlayHidden. Without this flag it would reset currentNovice
        // before the analytics call below reads it, and drop the afterClose that the guide's own
        // Hide may just have set.
        closing_ = true;
        if (NoviceGuideUI* overlay = Overlay()) overlay->Hide();
        closing_ = false;
        if (MyAnalytics* a = MyAnalytics::Instance(world())) a->FinishGuide_Task(currentNovice);
        currentNovice = -1;
    }
    SceneController* sc = SceneController::Existing(world());
    // Level index 1 does not get its pause button back.
    if (sc && sc->CurrentLevelIndex() != 1)
        if (auto& f = LevelHooks::inst().SetPauseButtonShown) f(true);
    // The slot is emptied before the call, so the action can open another guide that stores its
    // own afterClose. It runs last, when currentNovice is already -1 and OpenNovice accepts a new
    // guide.
    if (auto act = std::exchange(afterClose, nullptr)) act();
}

void NoviceGuideController::AbandonNovice() {
    if (!IsRunning()) return;
    afterClose = nullptr;
    // The guide's Hide may store a new afterClose here. As closing_ is false, OnOverlayHidden then
    // clears it, so the action does not run.
    if (NoviceGuideUI* overlay = Overlay()) overlay->Hide();  // OnOverlayHidden forgets it
    // Needed when no overlay was found, since nothing else has reset the number then.
    currentNovice = -1;
}

// NoviceGuideUI::Hide calls this at its end. Clearing afterClose keeps an interrupted guide's
// action from running when some later guide closes.
void NoviceGuideController::OnOverlayHidden() {
    if (closing_ || !IsRunning()) return;
    currentNovice = -1;
    afterClose = nullptr;
}

// Goes by the overlay's currentIndex, which stays set after hiding. A non-null result therefore
// does not prove that a guide is running; IsRunning answers that.
NoviceGuideBase* NoviceGuideController::GetCurrentNovice() const {
    NoviceGuideUI* overlay = Overlay();
    return overlay ? overlay->Guide(overlay->currentIndex) : nullptr;
}

bool NoviceGuideController::IsRunning(std::string_view guideName) const {
    return IsRunning() && NoviceName(currentNovice) == guideName;
}

std::vector<eng::Vec3> NoviceGuideController::SwipePath() const {
    if (!IsRunning()) return {};
    NoviceGuideBase* g = GetCurrentNovice();
    return g && g->IsShowing() ? g->SwipePath() : std::vector<eng::Vec3>{};
}

eng::Node* NoviceGuideController::TapTarget() const {
    if (!IsRunning()) return nullptr;
    NoviceGuideBase* g = GetCurrentNovice();
    return g && g->IsShowing() ? g->TapTarget() : nullptr;
}

void NoviceGuideController::InstallHooks() {
    eng::World* w = &world();
    // The hooks hold the world, not the controller. When no controller exists, the queries answer
    // false or 0 and the commands do nothing.
    auto self = [w] { return NoviceGuideController::Existing(*w); };
    auto& lh = w->Service<LevelHooks>();
    w->Service<ScreenHooks>().AbandonRunningGuide = [self] {
        if (auto* c = self(); c && c->IsRunning()) c->AbandonNovice();
    };
    lh.OpenNovice = [self](int n) {
        if (auto* c = self()) c->OpenNovice(n);
    };
    lh.IsNoviceRunning = [self] {
        auto* c = self();
        return c && c->IsRunning();
    };
    lh.CloseWeakHandGuid = [self] {
        if (auto* c = self()) c->CloseWeakHandGuid();
    };
    lh.ClearCurrentFinish = [self] {
        if (auto* c = self()) c->currentFinish = false;
    };

    auto& gh = w->Service<GuestHooks>();
    gh.currentFinish = [self] {
        auto* c = self();
        return c && c->currentFinish;
    };
    gh.guideStep = [self] {
        auto* c = self();
        NoviceGuideBase* g = c && c->IsRunning() ? c->GetCurrentNovice() : nullptr;
        // 0 means either no running guide or a guide whose num is 0.
        return g ? g->num : 0;
    };
    gh.setGuideStep = [self](int step) {
        auto* c = self();
        if (NoviceGuideBase* g = c && c->IsRunning() ? c->GetCurrentNovice() : nullptr)
            g->num = step;
    };
    // The cast gives null for other guides, so the two hooks below act only while the first-shop
    // guide runs.
    auto firstShop = [self]() -> FirstShopGuide* {
        auto* c = self();
        return c && c->IsRunning() ? dynamic_cast<FirstShopGuide*>(c->GetCurrentNovice()) : nullptr;
    };
    gh.GiveColaGuide = [firstShop] {
        if (FirstShopGuide* g = firstShop()) g->GiveColaGuide();
    };
    gh.InvokeClick10 = [firstShop] {
        if (FirstShopGuide* g = firstShop()) g->InvokeClick10();
    };
    gh.ShowWeakHandGuid = [self] {
        if (auto* c = self()) c->ShowWeakHandGuid();
    };

    // A swipe over the coins while the full-counter guide waits for it.
    if (InputManager* input = InputManager::Instance(*w))
        input->barGuideGoOn = [self] {
            auto* c = self();
            // The cast alone would also match this guide after it closed, because the overlay
            // keeps its index; the name check requires it to be running.
            if (auto* g = c ? dynamic_cast<BarGlodFullGuide*>(c->GetCurrentNovice()) : nullptr;
                g && c->IsRunning("BarGlodFullGuide"))
                g->GoOnGuid();
        };

    KitchenHooks& k = Kitchen(*w);
    k.anyGuideRunning = [self] {
        auto* c = self();
        return c && c->IsRunning();
    };
    k.guideRunning = [self](std::string_view name) {
        auto* c = self();
        return c && c->IsRunning(name);
    };
    k.weakHandState = [self] {
        auto* c = self();
        WeakHandGuide* h = c ? c->weakHand.get() : nullptr;
        // A hidden hand reports 0 whatever its state field holds.
        return h && h->Showing() ? static_cast<int>(h->state) : 0;
    };
    k.weakHandClick = [self] {
        auto* c = self();
        if (WeakHandGuide* h = c ? c->weakHand.get() : nullptr; h && h->clickCallBack)
            h->clickCallBack();
    };

    // A rule notice before the level: the level starts when the notice hides.
    w->Service<LevelScreenHooks>().SetNoviceCloseAction =
        [self](std::function<void()> closeAction) {
            auto* c = self();
            // With a rule notice the action waits for its Hide. With anything else it runs at
            // once, so a level without a notice is not held up.
            if (auto* g = c ? dynamic_cast<SpecialLevelGuide*>(c->GetCurrentNovice()) : nullptr)
                g->closeAction = std::move(closeAction);
            else if (closeAction)
                closeAction();
        };
}

}  // namespace ct
