#include "game/screens/ScreenCommands.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/actions/Upgrades.h"
#include "game/level/SceneController.h"
#include "game/screens/BackKey.h"
#include "game/screens/BetweenLevelState.h"
#include "game/screens/UIController.h"
#include "game/screens/common/SaveNotice.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/common/UIBase.h"
#include "game/screens/common/UILoading.h"
#include "game/screens/upgrade/LeveUpItem.h"
#include "game/screens/upgrade/UILevelUp.h"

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
    out["quitAsk"] = QuitAskOpen(world);
    out["quitRequested"] = world.quitRequested();
}

void AddScreenCommands(eng::ControlInterface& control, eng::World& world) {
    eng::World* w = &world;
    control.AddStateProvider([w](nlohmann::json& s) { FillScreenState(*w, s["screens"]); });
    // A key of the desktop, as the window hands it to the game (Escape: the back key).
    control.SetCommand("key",
                       [w](const nlohmann::json& cmd, nlohmann::json& reply, std::string& err) {
                           const std::string name = cmd.value("name", "");
                           if (name != "Escape") {
                               err = "key: the game binds \"Escape\"";
                               return false;
                           }
                           reply["acted"] = PressBackKey(*w);
                           return true;
                       });
    // Buys the upgrade the upgrade screen recommends when the player can pay for it: what a
    // player does who buys what the gold allows in the order the screen suggests. Answers the
    // card bought, or null with the reason the cheapest card could not be bought.
    control.SetCommand(
        "upgrade", [w](const nlohmann::json&, nlohmann::json& reply, std::string& err) {
            eng::WorldScope scope(*w);
            UILevelUp* up = FindScreen<UILevelUp>(*w);
            if (!up) {
                err = "no upgrade screen";
                return false;
            }
            if (auto* level = SceneController::Existing(*w);
                level && level->GameState() == EGameState::Playing) {
                err = "upgrades are bought between levels";
                return false;
            }
            // The cards the stations opened so far unlock, as the screen's show does.
            up->SetUnlock();
            up->Refresh();
            reply["bought"] = nullptr;
            // The screen's own rule (the first of the cheapest cards),
            // among the cards it shows in this restaurant.
            LeveUpItem* best = nullptr;
            for (auto& ref : up->itemtList) {
                LeveUpItem* c = ref.get();
                if (c && c->IsCurrentRt() && (!best || c->GetPirce() < best->GetPirce())) best = c;
            }
            if (!best) return true;
            const act::Verdict v = act::BuyUpgrade{best->id}.Execute(*w);
            if (!v) {
                reply["refusal"] = act::RefusalName(v.refusal);
                return true;
            }
            up->Refresh();
            reply["bought"] = best->id;
            return true;
        });
}

}  // namespace ct
