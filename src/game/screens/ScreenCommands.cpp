#include "game/screens/ScreenCommands.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/screens/BetweenLevelState.h"
#include "game/screens/SaveNotice.h"
#include "game/screens/UIBase.h"
#include "game/screens/UIController.h"
#include "game/screens/UILoading.h"

namespace ct {

void FillScreenState(eng::World& world, nlohmann::json& out) {
    out = nlohmann::json::object();
    UIController* ui = UIController::Existing(world);
    if (!ui) return;
    nlohmann::json open = nlohmann::json::array();
    for (const std::string& name : ui->ScreenNames())
        if (UIBase* s = ui->Screen(name); s && s->IsShowing() && !IsPartOfScreen(*s))
            open.push_back(name);
    out["open"] = std::move(open);
    if (auto* notice = ui->node().GetComponentInChildren<SaveNotice>(true))
        out["saveNotice"] = notice->Shown();
    out["isPad"] = ui->isPad;
    out["reference"] = {ui->UIWidth(), ui->UIHeight()};
    if (UILoading* l = ui->_uiLoading.get())
        out["loading"] = {{"running", l->IsRunning()}, {"timeLeft", l->_loadingTime}};
    out["main"] = MainScreenState(world);
    out["levelUp"] = LevelUpState(world);
    out["levelList"] = LevelListState(world);
    out["wheel"] = WheelState(world);
    out["buttons"] = ClickableButtons(world);
}

void AddScreenCommands(eng::ControlInterface& control, eng::World& world) {
    eng::World* w = &world;
    control.AddStateProvider([w](nlohmann::json& s) { FillScreenState(*w, s["screens"]); });
}

}  // namespace ct
