/*
 * Handles the control interface's request to start a level: it checks the index, the level's data
 * and the hearts, jumps to the level, then hands over to the loading screen or starts play
 * directly. Every refusal comes before JumpLevel, so a rejected command leaves the current level
 * as it was.
 */
#include "game/screens/LevelStartCommand.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/screens/UIBase.h"
#include "game/screens/UIController.h"

namespace ct {

using nlohmann::json;

void AddLevelStartCommand(eng::ControlInterface& control, eng::World& world) {
    control.SetCommand("level", [&world](const json& cmd, json& reply, std::string& err) {
        // Makes this World the current one while the command runs, since lookups such as
        // LevelHooks::inst() are given no World.
        eng::WorldScope scope(world);
        auto it = cmd.find("index");
        if (it == cmd.end() || !it->is_number_integer()) {
            err = "\"index\" needs a level number";
            return false;
        }
        int index = it->get<int>();
        SceneController* level = SceneController::Instance(world);
        int previous = level->_currentLevelIndex;
        // _levelData() takes no index and goes by the current one, so the requested index is put
        // in just for this test and the previous one restored before the result is acted on.
        level->_currentLevelIndex = index;
        bool known = level->_levelData() != nullptr;
        level->_currentLevelIndex = previous;
        if (!known) {
            err = "no level " + std::to_string(index);
            return false;
        }
        UIController* ui = UIController::Existing(world);
        UIBase* loading = ui ? ui->Screen("UILoading") : nullptr;
        // Hearts are checked only when the loading screen exists, and only if an economy manager
        // is there to count them.
        if (loading) {
            auto* economy = NumericalValueManager::Existing(world);
            if (economy && economy->GetHeartNum() <= 0) {
                err = "no hearts left to start a level";
                return false;
            }
        }
        auto& h = LevelHooks::inst();
        level->JumpLevel(index);
        CallHook(h.SetGamingCamera);
        reply["level"] = index;
        // Past this branch loading is set, which implies that ui is not null either, so the code
        // below uses it without a check.
        if (!loading) {
            CallHook(h.RefreshStrollingGuests);
            level->StartGame();
            return true;
        }
        // Whatever is open goes, as the screens that start a level hide themselves.
        for (const std::string& name : ui->ScreenNames())
            if (UIBase* s = ui->Screen(name); s && s != loading && s->node().activeSelf())
                ui->HideScreen(name);
        ui->ShowScreen("UILoading", {1});
        reply["via"] = "loading";
        return true;
    });
}

}  // namespace ct
