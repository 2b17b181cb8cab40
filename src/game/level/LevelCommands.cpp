#include "game/level/LevelCommands.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/economy/BuffController.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"

namespace ct {

using nlohmann::json;

const char* EGameStateName(int state) {
    switch (state) {
        case 0:
            return "None";
        case 1:
            return "Start";
        case 2:
            return "Playing";
        case 3:
            return "Pause";
        case 4:
            return "Finish";
        default:
            return "";
    }
}

void AddLevelCommands(eng::ControlInterface& control, eng::World& world) {
    control.SetCommand("level", [&world](const json& cmd, json& reply, std::string& err) {
        eng::WorldScope scope(world);
        auto it = cmd.find("index");
        if (it == cmd.end() || !it->is_number_integer()) {
            err = "\"index\" needs a level number";
            return false;
        }
        int index = it->get<int>();
        SceneController* level = SceneController::Instance(world);
        int previous = level->_currentLevelIndex;
        level->_currentLevelIndex = index;
        bool known = level->_levelData() != nullptr;
        level->_currentLevelIndex = previous;
        if (!known) {
            err = "no level " + std::to_string(index);
            return false;
        }
        level->JumpLevel(index);
        auto& h = LevelHooks::inst();
        if (h.EnterLevelThroughScreens) {
            reply["loading"] = h.EnterLevelThroughScreens();
            reply["level"] = index;
            return true;
        }
        CallHook(h.SetGamingCamera);
        CallHook(h.RefreshStrollingGuests);
        level->StartGame();
        reply["level"] = index;
        return true;
    });

    control.AddStateProvider([&world](json& state) {
        eng::WorldScope scope(world);
        json s = json::object();
        if (SceneController* level = SceneController::Existing(world)) {
            s["state"] = EGameStateName(static_cast<int>(level->_gameState));
            s["index"] = level->_currentLevelIndex;
            s["timeLeft"] = level->_levelTime;
            s["gold"] = level->_currentGold;
            s["targetType"] = level->_targetType;
            s["targetGold"] = level->_targetGold;
            s["targetGuests"] = level->_targetGuestCount;
            s["guestsLeft"] = level->_currentGuestCount;
            s["guestsServed"] = level->_guestModelGuestCount;
            s["guestsToSeat"] = level->_goldModelGuestCount;
            s["keyValues"] = level->_keyValueList;
            s["specialFail"] = level->_specialFailIndexList;
            s["keys"] = level->_currentLevelKeys;
        }
        if (auto* economy = NumericalValueManager::Existing(world)) {
            s["currencies"] = {{"gold", economy->GetGoldNum()},
                               {"diamond", economy->GetDiamondNum()},
                               {"decorateCoin", economy->GetDecorateCoinNum()},
                               {"levelKeys", economy->GetLevelBoxKey()},
                               {"decorateKeys", economy->GetDecorateBoxKey()}};
            s["hearts"] = economy->GetHeartNum();
            s["heartTime"] = economy->GetHeartTime();
            s["unlockedLevel"] = economy->LevelIndex();
        }
        if (auto* buff = BuffController::Existing(world)) {
            s["powerBuff"] = buff->PowerBuff;
            s["usePowerBuff"] = buff->UsePowerBuff;
        }
        state["level"] = std::move(s);
    });
}

}  // namespace ct
