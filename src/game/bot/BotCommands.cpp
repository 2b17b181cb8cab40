/*
 * Registers two commands and one snapshot section with the control interface, as lambdas that look
 * the bot up in the World each time they run. The switch command checks all of its arguments
 * before it calls AutoPlay::Enable, so a refused command leaves the bot as it was. The advice
 * command and the snapshot section only read.
 */
#include "game/bot/BotCommands.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/bot/AutoPlay.h"

namespace ct::bot {

void AddBotCommands(eng::ControlInterface& control, eng::World& world) {
    // The lambdas run after this function has returned and each holds a copy of this pointer, so
    // the World has to outlive them.
    eng::World* w = &world;
    control.SetCommand(
        "autoplay", [w](const nlohmann::json& cmd, nlohmann::json& reply, std::string& err) {
            auto it = cmd.find("on");
            if (it == cmd.end() || !it->is_boolean()) {
                err = "autoplay needs \"on\": true or false";
                return false;
            }
            std::optional<Pace> pace;
            if (auto p = cmd.find("pace"); p != cmd.end()) {
                // A pace that is no string ends up as nullopt, like an unknown word, and gets the
                // same error; an absent one skips this block and Enable keeps the current pace.
                pace = p->is_string() ? PaceNamed(p->get<std::string>()) : std::nullopt;
                if (!pace) {
                    err = "autoplay's \"pace\" is \"instant\" or \"human\"";
                    return false;
                }
            }
            std::optional<uint64_t> seed;
            if (auto s = cmd.find("seed"); s != cmd.end()) {
                // The parser stores 7 as unsigned, but -7 and 7.0 as other number types, so those
                // two are refused.
                if (!s->is_number_unsigned()) {
                    err = "autoplay's \"seed\" is a whole number";
                    return false;
                }
                seed = s->get<uint64_t>();
            }
            AutoPlay::Enable(*w, it->get<bool>(), pace, seed);
            reply["on"] = it->get<bool>();
            // Read back after Enable, so the reply tells the pace in force even when none was
            // given; switching off before a bot exists leaves it out.
            if (AutoPlay* bot = AutoPlay::Find(*w)) reply["pace"] = PaceName(bot->pace);
            return true;
        });
    // {"cmd":"advise"}: what the bot would do now, without doing it (see AdviseNow).
    control.SetCommand("advise", [w](const nlohmann::json&, nlohmann::json& reply, std::string&) {
        const Advice a = AdviseNow(*w);
        reply["kind"] = a.kind;
        reply["target"] = a.target;
        reply["why"] = a.why;
        // Made an array up front so that advice without points replies with [] and not null.
        nlohmann::json points = nlohmann::json::array();
        for (const eng::Vec2& p : a.screen) points.push_back({p.x, p.y});
        reply["screen"] = std::move(points);
        return true;
    });
    control.AddStateProvider([w](nlohmann::json& state) {
        AutoPlay* bot = AutoPlay::Find(*w);
        state["bot"] = {
            {"on", bot && bot->enabled()},
            {"pace", PaceName(bot ? bot->pace : Pace::Instant)},
            {"taps", bot ? bot->taps : 0},
            {"last", bot ? bot->lastWhy : std::string()},
            {"byReason", bot ? nlohmann::json(bot->tapsByWhy) : nlohmann::json::object()}};
    });
}

}  // namespace ct::bot
