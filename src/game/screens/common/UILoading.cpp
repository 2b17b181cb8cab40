/*
 * Runs the wait between two screens and then opens the one asked for. Show turns its mode number
 * into a stored callback and starts a fresh StartLoading routine, which counts game time down,
 * eases the bar along and calls that callback at the end. The callbacks hide this screen first and
 * then open others through UIController, with OpenMain shared by the two returns to the main
 * screen. The parts found in init are tested before use, so a scene may lack some of them.
 */
#include "game/screens/common/UILoading.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneSwitches.h"
#include "game/level/CameraController.h"
#include "game/level/LevelHooks.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/services/ExternalMethodManager.h"

namespace ct {

namespace {

template <class T>
void FindIn(eng::Node& under, const char* name, eng::Ref<T>& slot) {
    // A slot already filled is kept, so the search by name is only the fallback.
    if (slot) return;
    if (eng::Node* n = under.FindDeep(name)) slot = n->GetComponent<T>();
}

void FindNode(eng::Node& under, const char* name, eng::Ref<eng::Node>& slot) {
    if (!slot) slot = under.FindDeep(name);
}

// The scene file's closed decoration scene: the dining hall and the main screen's decoration
// controls are hidden and the camera keeps the level view.
void CloseDecorateScene(eng::World& w) {
    const SceneSwitches& sw = w.Service<SceneSwitches>();
    if (auto* rc = RestaurantCtrl::Existing(w); rc && rc->currentRt)
        if (eng::Node* hall = rc->currentRt->node().Find(sw._decorateScene)) hall->SetActive(false);
    if (auto* cam = CameraController::Existing(w)) cam->SetOnlyGameModel();
    // OpenMain shows UIMain before coming here, so these controls are switched off after that
    // Show, not before it.
    eng::Node* main = w.root()->FindDeep("UIMain");
    if (!main) return;
    for (const std::string& path : sw._decorateControls)
        if (eng::Node* n = main->Find(path)) n->SetActive(false);
}

UIController* Controller() {
    return UIController::Instance();
}

}  // namespace

void UILoading::init() {
    UIBase::init();
    eng::Node& n = node();
    FindIn(n, "_progressBg", _progressBg);
    FindIn(n, "_progressField", _progressField);
    FindNode(n, "agePanel", agePanel);
    FindNode(n, "warningPanel", warningPanel);
    // Measured once: InitOnce has laid the nodes out before init, so this is the width the anchors
    // give.
    if (eng::Image* bg = _progressBg.get()) _bgWidth = bg->rectTransform().size().x;
    if (eng::Node* w = warningPanel.get())
        if (eng::Node* b = w->FindDeep("warningBtn"))
            if (auto* button = b->GetComponent<eng::Button>())
                button->onClick.AddListener([this] { CloseWaring(); });

    auto& host = ExternalMethodManager::Of(world());
    if (eng::Node* age = agePanel.get()) {
        if (host.InvokeAndroidMethodBool("showAgePanel")) {
            age->SetActive(true);
            if (eng::Node* t = age->FindDeep("copyRight"))
                if (auto* text = t->GetComponent<eng::Text>())
                    text->SetText(host.InvokeAndroidMethodString("getCopyRight"));
        } else {
            age->SetActive(false);
        }
    }
}

void UILoading::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    if (auto& stop = LevelHooks::inst().StopBgm) stop(1);
    if (auto& stop = ScreenHooks::inst().StopAllEffects) stop();
    const int mode = values.empty() ? 0 : values[0];
    UIController* ui = Controller();
    switch (mode) {
        case kToGame:
            if (ui) ui->HideScreen("UIMain");
            _nextAction = [this] { ToGameScene(); };
            break;
        case kToMain:
            if (auto& move = ScreenHooks::inst().MoveInitialPos) move();
            _nextAction = [this] { ReturnMainScene(); };
            break;
        case kToMainFCM:
            if (ui) ui->HideScreen("UIMain");
            _nextAction = [this] { ReturnMainSceneFCM(); };
            break;
        case kToLevelUp:
            _nextAction = [this] { ReturnLevelUp(); };
            break;
        default:
            break;  // keeps the transition already chosen
    }
    // A run still going is stopped first, or two routines would both take time off _loadingTime
    // and the wait would end early.
    eng::StopRoutine(*this, loading_);
    loading_ = eng::StartRoutine(*this, StartLoading());
}

// One pass per fixed step, so the bar stands still while the time scale is 0.
eng::Routine UILoading::StartLoading() {
    SetBarWidth(_defaultFieldWidth);
    while (true) {
        if (_loadingTime <= 0) {
            _loadingTime = _defaultTime;
            // Cleared before the action runs: if the action calls Show, StopRoutine must not get
            // the handle of this very routine, and the new handle that Show stores must not be
            // wiped afterwards.
            loading_ = {};
            if (_nextAction) {
                auto action = _nextAction;  // the action may reopen this screen
                action();
            }
            co_return;
        }
        _loadingTime -= world().clock().deltaTime();
        // The elapsed share of the time, scaled to the usable width. With a 416 wide background
        // and 1.5 of 3 seconds left, target is 1.5 / 3 * (416 - 16) = 200.
        const float target = (_defaultTime - _loadingTime) / _defaultTime * (_bgWidth - kBarInset);
        const float w = BarWidth();
        // Covers a tenth of the gap per step, so from width 100 towards 200 the bar goes to 110;
        // it trails the target rather than landing on it.
        SetBarWidth(w + (target - w) * kBarEase);
        co_await eng::WaitFixed();
    }
}

float UILoading::BarWidth() const {
    eng::Image* f = _progressField.get();
    return f ? f->rectTransform().size().x : 0;
}

void UILoading::SetBarWidth(float w) {
    if (eng::Image* f = _progressField.get())
        f->rectTransform().SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, w);
}

bool UILoading::IsRunning() const {
    auto* r = world().FindSystem<eng::Routines>();
    return r && r->IsRunning(loading_);
}

void UILoading::ToGameScene() {
    Hide();
    if (UIController* ui = Controller()) ui->ShowScreen("UIGame");
}

void UILoading::OpenMain(bool decorateStep) {
    Hide();
    // The flag lives on the screen object, so the age check belongs to the first return to the
    // main screen and not to later ones.
    if (!isShowAge) {
        isShowAge = true;
        if (auto& check = ScreenHooks::inst().AgeCheck) check();
    }
    if (UIController* ui = Controller()) ui->ShowScreen("UIMain");
    if (!decorateStep) return;
    if (world().Service<SceneSwitches>()._closeDecorateScene) CloseDecorateScene(world());
}

void UILoading::ReturnMainScene() {
    OpenMain(true);
}

void UILoading::ReturnMainSceneFCM() {
    OpenMain(false);
}

void UILoading::ReturnLevelUp() {
    Hide();
    // Over the main screen, whose gold and diamond bars the upgrade screen lifts above itself:
    // the player sees what they can afford.
    if (UIController* ui = Controller()) {
        ui->ShowScreen("UIMain");
        ui->ShowScreen("UILevelUp");
    }
}

void UILoading::CloseWaring() {
    // Lets a bar that stood still at time scale 0 move on.
    world().clock().SetTimeScale(1);
    if (eng::Node* w = warningPanel.get()) w->SetActive(false);
}

}  // namespace ct
