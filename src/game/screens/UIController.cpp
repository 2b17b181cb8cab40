/*
 * Keeps the directory of screens and starts the interface. Awake collects the screens under one
 * canvas and installs the hooks through which the kitchen and the reward effects reach them; Init
 * then sets the canvas scale and opens the first screen through ShowFirstUI. Callers use the typed
 * references or go by class name through Screen, on which ShowScreen and HideScreen also rest.
 * FindScreens fills both, so it has to run before a lookup can succeed, and again when screens are
 * added later.
 */
#include "game/screens/UIController.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/economy/GameConfig.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"
#include "game/screens/ScreenWiring.h"
#include "game/screens/common/SaveNotice.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/common/ShowNumberUI.h"
#include "game/screens/common/UIBase.h"
#include "game/stations/KitchenHooks.h"

// Each screen's header, when that screen is built: a new screen joins without an edit here.
#include "game/presentation/ScreenLink.h"
#include "game/screens/common/UILoading.h"
#include "game/screens/decoration/UIDecorate.h"
#include "game/screens/level/UIFinish.h"
#include "game/screens/level/UIGame.h"
#include "game/screens/lists/RestaurantUI.h"
#include "game/screens/lists/RtNewTipsUI.h"
#include "game/screens/lists/UILevelList.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/offers/UIInfinitePower.h"
#include "game/screens/offers/UINotEnoughDiamond.h"
#include "game/screens/offers/UINotEnoughGold.h"
#include "game/screens/offers/UINotEnougtPower.h"
#include "game/screens/store/StoreUI.h"
#include "game/screens/store/UIPrizeWhell.h"
#include "game/screens/upgrade/UILevelUp.h"

namespace ct {

namespace {

// A slot that is already set is kept, so running FindScreens again fills only the gaps. Hidden
// screens are found too.
template <class T>
void Bind(eng::Node* under, eng::Ref<T>& slot) {
    if (!slot) slot = under->GetComponentInChildren<T>(true);
}

}  // namespace

void UIController::Awake() {
    FindScreens();
    // The upgrade screen's red points exist before it first opens.
    if (auto& help = world().Service<ScreenHooks>().InitHelpData; !help) {
        // The hook captures the World, not this controller, and looks the controller up at each
        // call, so it does nothing once the controller or its upgrade screen is gone. A hook that
        // was set earlier is left in place.
        eng::World* w = &world();
        help = [w] {
            if (UIController* ui = UIController::Existing(*w))
                if (UILevelUp* up = ui->_uiLevelUp.get()) up->InitHelpData();
        };
    }
    InstallLevelScreenWiring(world());
    // What the kitchen gains or loses floats up where it happens: collected coins, the trash.
    eng::World* w = &world();
    Kitchen(world()).floatNumber = [w](eng::Vec3 at, int num) {
        if (UIController* c = UIController::Existing(*w)) c->ShowNumber(at, num);
    };
    // The reward effects fly over the screens' canvas and know when the HUD shows.
    ScreenLink& link = world().Service<ScreenLink>();
    // Null without a controller or a canvas, so the caller has to check the result.
    link.screenCanvas = [w]() -> eng::Canvas* {
        UIController* c = UIController::Existing(*w);
        return c ? c->canvas.get() : nullptr;
    };
    link.hudShowing = [w] {
        UIController* c = UIController::Existing(*w);
        UIBase* hud = c ? c->Screen("UIGame") : nullptr;
        return hud && hud->IsShowing();
    };
}

void UIController::FindScreens() {
    // An enclosing canvas wins over one below this node. With neither, the search for screens
    // starts at the controller's own node.
    if (!canvas) canvas = node().GetComponentInParent<eng::Canvas>();
    if (!canvas) canvas = node().GetComponentInChildren<eng::Canvas>(true);
    if (!cScaler && canvas) cScaler = canvas->node().GetComponent<eng::CanvasScaler>();
    eng::Node* under = canvas ? &canvas->node() : &node();
    Bind(under, _uiMain);
    Bind(under, _uiGame);
    Bind(under, _uiFinish);
    Bind(under, _uiLevelUp);
    Bind(under, _uiDecorate);
    Bind(under, _uiLoading);
    Bind(under, _uiNotEnoughGold);
    Bind(under, _uiNotEnoughDiamond);
    Bind(under, _uiNotEnougtPower);
    Bind(under, _uiInfinitePower);
    Bind(under, _uiLevelList);
    Bind(under, storeUI);
    Bind(under, _uiPrizeWhell);
    Bind(under, restaurantUI);
    Bind(under, rtNewTipsUI);
    // Unlike the typed references, the name list is rebuilt from nothing, so a second run adds no
    // duplicates and drops screens that have left the canvas.
    screens_.clear();
    for (UIBase* s : under->GetComponentsInChildren<UIBase>(true))
        screens_.push_back({ScreenClassName(*s), s});
    // Screen reads the list filled just above, so this lookup has to come after the loop.
    if (!_noviceGuideUI) _noviceGuideUI = Screen("NoviceGuideUI");
}

void UIController::Init() {
    LSingleTonMono::Init();
    InstallLevelScreenWiring(world());  // the managers made since waking join too
    InstallOfferWiring(world());
    eng::CanvasScaler* scaler = cScaler.get();
    if (scaler) scaler->SetEnabled(false);
    const eng::World& w = world();
    // Height over width, whatever the name suggests: 2560 x 1440 gives 0.5625, under pad_rate, so
    // the phone resolution; 2048 x 1536 gives 0.75, so the pad one. A width of 0 gives 0 and
    // therefore the phone resolution.
    w_h_rate = w.screenWidth() != 0
                   ? static_cast<float>(w.screenHeight()) / static_cast<float>(w.screenWidth())
                   : 0;
    isPad = w_h_rate > pad_rate;
    if (scaler) {
        scaler->referenceResolution =
            isPad ? eng::Vec2{padUIWidth, padUIHeight} : eng::Vec2{defaultUIWidth, defaultUIHeight};
        scaler->SetEnabled(true);
    }
    if (!world().Service<eng::PrefabLibrary>().Instantiate(world(), SaveNotice::kTemplate, &node()))
        eng::Log::Error(std::string("UIController: no ") + SaveNotice::kTemplate);
    ShowFirstUI();
}

// Each path that opens a screen opens the loading screen, and the number passed is its mode. A
// level other than 1 gives mode 2, provided UIMain exists. On level 1 a nonzero fcm gives 3,
// restaurant 0 gives 1 together with the gaming camera, and another restaurant gives 2. So level 1
// with fcm 0 and restaurant 4 ends in mode 2.
void UIController::ShowFirstUI() {
    if (auto& f = ScreenHooks::inst().InitHelpData) f();
    SceneController* sc = SceneController::Instance();
    // Without a scene controller the level counts as 1, which leads to the fcm and restaurant
    // checks.
    const int level = sc ? sc->CurrentLevelIndex() : 1;
    UIBase* loading = Screen("UILoading");
    if (!loading) {
        eng::Log::Error("UIController: no loading screen under the canvas");
        return;
    }
    if (level != 1) {
        if (!Screen("UIMain")) return;
        loading->Show({2});
        return;
    }
    if (GameConfig().fcm != 0) {
        loading->Show({3});
        return;
    }
    DB* db = DB::inst();
    // A missing database or user record reads as restaurant 0 and so takes the mode 1 path.
    const int restaurant = db && db->user ? db->user->Restaurant() : 0;
    if (restaurant == 0) {
        loading->Show({1});
        if (auto& f = LevelHooks::inst().SetGamingCamera) f();
        return;
    }
    loading->Show({2});
}

int UIController::UIHeight() const {
    const eng::World& w = world();
    if (w.screenWidth() == 0) return 0;
    // The product is formed in 64 bits before dividing, so it cannot overflow an int and only the
    // final quotient is truncated: a 1920 x 1080 phone gives 1080 * 2560 / 1920 = 1440.
    return static_cast<int>(static_cast<long long>(w.screenHeight()) * UIWidth() / w.screenWidth());
}

void UIController::ShowNumber(eng::Vec3 worldPosition, int num) {
    eng::Node* n =
        world().Service<eng::PrefabLibrary>().Instantiate(world(), kNumberTemplate, &node());
    if (!n) return;
    if (auto* s = n->GetComponent<ShowNumberUI>())
        s->ShowNumber(worldPosition, num);
    else
        eng::Log::Error(std::string("UIController: ") + kNumberTemplate + " has no ShowNumberUI");
}

UIBase* UIController::Screen(std::string_view className) const {
    // An entry whose reference has become null is passed over, and the search goes on to a later
    // entry of the same name.
    for (const Entry& e : screens_)
        if (e.name == className)
            if (UIBase* s = e.screen.get()) return s;
    return nullptr;
}

void UIController::ShowScreen(std::string_view className, const std::vector<int>& values) const {
    if (UIBase* s = Screen(className)) s->Show(values);
}

std::vector<std::string> UIController::ScreenNames() const {
    std::vector<std::string> out;
    for (const Entry& e : screens_)
        if (e.screen) out.push_back(e.name);
    return out;
}

void UIController::BringToFront(UIBase& screen) const {
    eng::Node& n = screen.node();
    eng::Node* parent = n.parent();
    if (!parent) return;
    // Moving the screen to the end first closes the gap it left, so the indices read below are
    // already the final ones. With ten siblings, the screen at 3 and the loading screen at 9, the
    // loading screen drops to 8; the screen then takes 8 and pushes it back to 9.
    n.SetAsLastSibling();
    // Below the first of the layers that stay on top (indices as they stand with this screen
    // last).
    int top = static_cast<int>(parent->childCount()) - 1;
    const UIBase* onTop[] = {_uiLoading.get(), _noviceGuideUI.get()};
    // Layers under another parent are ignored, since their sibling indices belong to a different
    // list.
    for (const UIBase* layer : onTop)
        if (layer && layer->node().parent() == parent)
            top = std::min(top, layer->node().GetSiblingIndex());
    n.SetSiblingIndex(top);
}

void UIController::HideScreen(std::string_view className) const {
    if (UIBase* s = Screen(className)) s->Hide();
}

}  // namespace ct
