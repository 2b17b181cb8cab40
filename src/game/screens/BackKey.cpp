#include "game/screens/BackKey.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiClick.h"
#include "game/screens/UIController.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/level/UIGame.h"
#include "game/screens/main/UIMain.h"

namespace ct {

namespace {

constexpr const char* kQuitAsk = "QuitAsk";

// What Escape closes, by the button a player would tap. Only one of them is reachable at a
// time where they overlap (the click path refuses a covered button), so the order only
// matters for panels side by side. The revive offer and the result screen are decisions,
// not closable panels: Escape leaves them alone.
const char* const kClosers[] = {
    "UINotEnoughGold/hintPanel/closeGoldBtn",
    "UINotEnoughDiamond/hintPanel/closeDiaBtn",
    "UINotEnougtPower/hintPanel/closeGoldBtn",
    "UIPrizeWhell/Panel/closeBtn",
    "RtNewTipsUI/Panel/CloseBtn",
    "UIDecorate/HintPanel/CloseBtn",
    "UIDecorate/DetailPanel/CloseBtn",
    "UIDecorate/TaskPanel/CloseBtn",
    "UILevelUp/Panel/CloseBtn",
    "UILevelList/Panel/CloseBtn",
    "RestaurantUI/Panel/CloseBtn",
    "UIMain/languagePanel/languageFrame/languageCloseBtn",
    "UIMain/settingPanel/settingFrame/settingCloseBtn",
    "UIGame/QuitPanel/Panel/btnQuitNo",
    "UIGame/RetryPanel/Panel/btnRetryNo",
    "UIGame/PausePanel/Panel/btnContinue",
};

constexpr const char* kSettingBtn = "UIMain/basePanel/basicsTopModel/settingBtn";

eng::Node* Canvas(eng::World& world) {
    auto* c = UIController::Existing(world);
    return c && c->canvas ? &c->canvas->node() : nullptr;
}

eng::Node* QuitAsk(eng::World& world) {
    eng::Node* canvas = Canvas(world);
    return canvas ? canvas->Find(kQuitAsk) : nullptr;
}

void CloseQuitAsk(eng::World& world) {
    if (eng::Node* ask = QuitAsk(world)) ask->SetActive(false);
}

bool Press(eng::World& world, const std::string& path) {
    return eng::CanClickUi(world, path) && eng::ClickUi(world, path);
}

}  // namespace

bool QuitAskOpen(eng::World& world) {
    eng::Node* ask = QuitAsk(world);
    return ask && ask->activeInHierarchy();
}

void AskBeforeQuitting(eng::World& world) {
    eng::Node* canvas = Canvas(world);
    if (!canvas) return;
    eng::Node* ask = QuitAsk(world);
    if (!ask) {
        ask = upui::Spawn(world, "ui/QuitAsk", canvas);
        if (!ask) return;
        ask->name = kQuitAsk;
        eng::World* w = &world;
        if (auto* yes = ask->Find("Panel/YesBtn")->GetComponent<eng::Button>())
            yes->onClick.AddListener([w] { w->RequestQuit(); });
        if (auto* no = ask->Find("Panel/NoBtn")->GetComponent<eng::Button>())
            no->onClick.AddListener([w] { CloseQuitAsk(*w); });
    }
    ask->SetAsLastSibling();  // over every screen
    ask->SetActive(true);
}

bool PressBackKey(eng::World& world) {
    if (QuitAskOpen(world)) {
        CloseQuitAsk(world);
        return true;
    }
    for (const char* path : kClosers)
        if (Press(world, path)) return true;
    if (UIGame* hud = FindHud(world); hud && hud->node().activeInHierarchy()) {
        // The button's own path, so a second canvas holding a like-named node cannot take it.
        if (eng::Node* pause = hud->Child("btnPause"); pause && Press(world, pause->Path()))
            return true;
    } else if (auto* c = UIController::Existing(world);
               c && c->_uiMain && c->_uiMain->node().activeInHierarchy()) {
        if (Press(world, kSettingBtn)) return true;
        // Sliding in or behind a box opening: the settings button comes back in a moment.
        if (eng::FindUi(world, kSettingBtn) && eng::FindUi(world, kSettingBtn)->activeInHierarchy())
            return false;
    }
    AskBeforeQuitting(world);
    return true;
}

}  // namespace ct
