/*
 * Turns the state object of the control interface into one printed line, with a default for each
 * field that is absent, so a partial state still prints.
 */
#include "DemoSummary.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace app {

void PrintDemoSummary(const nlohmann::json& state) {
    // value() returns a copy, or an empty object when the key is absent; binding it to a const
    // reference keeps that copy alive until the function ends.
    const nlohmann::json& level = state.value("level", nlohmann::json::object());
    const nlohmann::json& finish = state.value("finish", nlohmann::json::object());
    const nlohmann::json& bot = state.value("bot", nlohmann::json::object());
    const bool won = finish.value("open", false) &&
                     finish.value("panels", nlohmann::json::object()).value("SuccessPanel", false);
    std::string target =
        level.value("targetType", 0) == 2
            ? std::to_string(level.value("targetGuests", 0)) + " guests"
            : std::to_string(static_cast<int>(level.value("targetGold", 0.0))) + " gold";
    std::printf("level %d: %s, gold %d, target %s; the bot tapped %d times (last: %s)\n",
                level.value("index", 0),
                won ? "won" : level.value("state", std::string("?")).c_str(),
                static_cast<int>(level.value("gold", 0.0)), target.c_str(), bot.value("taps", 0),
                bot.value("last", std::string()).c_str());
}

}  // namespace app
