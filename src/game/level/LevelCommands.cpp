#include "game/level/LevelCommands.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/config/ContentCheck.h"
#include "game/config/DataManager.h"
#include "game/economy/BuffController.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"

namespace ct {

using nlohmann::json;

// The numbers must stay in step with EGameState. An unknown value gives an empty string rather
// than an error.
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
    // A player who has won every level before `level` in this restaurant: the progress and the
    // stations those levels unlocked, with the ones only an upgrade opens (orange juice after
    // cola, each restaurant's second tray after the first) counted as bought.
    control.SetCommand("progress", [&world](const json& cmd, json& reply, std::string& err) {
        eng::WorldScope scope(world);
        auto it = cmd.find("level");
        DB* db = DB::inst();
        SceneController* level = SceneController::Existing(world);
        auto* rc = RestaurantCtrl::Existing(world);
        if (it == cmd.end() || !it->is_number_integer() || it->get<int>() < 1) {
            err = "\"level\" needs a level number from 1";
            return false;
        }
        if (!db || !db->user || !level || !rc) {
            err = "the game has not started";
            return false;
        }
        const int upTo = it->get<int>();
        const int rt = db->user->Restaurant();
        // Past the last level there is nothing to have won: such a number would only write
        // levels that do not exist into the save.
        const auto* levels = DataManager::Instance().levelDic(rt);
        const int last = levels && !levels->empty() ? levels->rbegin()->first : 0;
        if (upTo > last + 1) {
            err = "restaurant " + std::to_string(rt) + " has levels up to " + std::to_string(last) +
                  ": \"level\" goes up to " + std::to_string(last + 1);
            return false;
        }
        tbl_user& user = *db->user;
        // The stations open by then as the content rules count them (the level's own ones open
        // when it starts anyway).
        for (int station : content::OpenStations(DataManager::Instance(), rt, upTo))
            user.CarftingUnlock()[station] = true;
        auto pro = user.restaurantPro();
        pro[rt] = upTo - 1;
        user.set_restaurantPro(std::move(pro));
        // The next level to play is the first not yet won, as the level list and the main
        // screen show it.
        if (auto* economy = NumericalValueManager::Existing(world)) {
            economy->SetLevelIndex(upTo);
            // Won, no keys yet (a better record stays): the list shows them open, with a star.
            for (int l = 1; l < upTo; ++l) economy->SaveLevelKeyCount(l, 0);
        }
        level->CraftingTableDisplay();
        reply["restaurant"] = rt;
        reply["progress"] = upTo - 1;
        return true;
    });

    control.AddStateProvider([&world](json& state) {
        eng::WorldScope scope(world);
        json s = json::object();
        if (SceneController* level = SceneController::Existing(world)) {
            s["state"] = EGameStateName(static_cast<int>(level->GameState()));
            s["index"] = level->CurrentLevelIndex();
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
