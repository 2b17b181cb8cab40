#include "game/bot/BotCommands.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/bot/AutoPlay.h"

namespace ct::bot {

void AddBotCommands(eng::ControlInterface& control, eng::World& world) {
    eng::World* w = &world;
    control.SetCommand("autoplay",
                       [w](const nlohmann::json& cmd, nlohmann::json& reply, std::string& err) {
                           auto it = cmd.find("on");
                           if (it == cmd.end() || !it->is_boolean()) {
                               err = "autoplay needs \"on\": true or false";
                               return false;
                           }
                           AutoPlay::Enable(*w, it->get<bool>());
                           reply["on"] = it->get<bool>();
                           return true;
                       });
    control.AddStateProvider([w](nlohmann::json& state) {
        AutoPlay* bot = AutoPlay::Find(*w);
        state["bot"] = {
            {"on", bot && bot->enabled()},
            {"taps", bot ? bot->taps : 0},
            {"last", bot ? bot->lastWhy : std::string()},
            {"byReason", bot ? nlohmann::json(bot->tapsByWhy) : nlohmann::json::object()}};
    });
}

}  // namespace ct::bot
