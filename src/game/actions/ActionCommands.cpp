/*
 * Registers three commands with the control interface: two jumps for the developer and "act",
 * which runs a player's action by its name. "act" looks the name up in a table of runners; each
 * builds its action from the command's fields and either asks it or carries it out. The rules of
 * the game stay in the actions, and the Verdict they return is copied into the reply. Starting a
 * level takes two steps, the StartLevel action and then the entering, which goes through the
 * screens when their hook is bound.
 */
#include "game/actions/ActionCommands.h"

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/actions/Boxes.h"
#include "game/actions/DecorActions.h"
#include "game/actions/LevelActions.h"
#include "game/actions/Rewards.h"
#include "game/actions/Upgrades.h"
#include "game/level/LevelHooks.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"

namespace ct::act {

namespace {

using nlohmann::json;

// A field that is missing or not an integer (2.5, or "3" in quotes) reads as 0 and is left for the
// action to judge. So "switchRestaurant" without a number asks for restaurant 0, while a style of
// 0 is refused.
int Int(const json& cmd, const char* key) {
    auto it = cmd.find(key);
    return it != cmd.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Gold unless the command says exactly "diamonds"; another word is no error.
Currency CurrencyOf(const json& cmd) {
    return cmd.value("currency", "gold") == "diamonds" ? Currency::Diamonds : Currency::Gold;
}

// Diamonds pay by default; a video has to be named.
bool ByVideo(const json& cmd) {
    return cmd.value("pay", "diamonds") == "video";
}

// Asks or runs one action; `query` only asks.
template <class A>
Verdict Run(const A& action, eng::World& w, bool query) {
    return query ? action.Query(w) : action.Execute(w);
}

// Enters the level the start button would enter: through the screens (the loading screen)
// when the game has them.
void EnterLevel(eng::World& w) {
    auto& h = LevelHooks::inst();
    if (h.EnterLevelThroughScreens.bound()) {
        h.EnterLevelThroughScreens();
        return;
    }
    // Without screens the steps are done here directly, the camera and the guests before the game
    // starts.
    eng::CallSlot(h.SetGamingCamera);
    eng::CallSlot(h.RefreshStrollingGuests);
    SceneController::Instance(w)->StartGame();
}

using Runner = std::function<Verdict(const json&, eng::World&, bool)>;

// Built on the first call and shared afterwards. The map is ordered, so the error for an unknown
// name lists the actions alphabetically.
const std::map<std::string, Runner>& Runners() {
    static const std::map<std::string, Runner> runners = {
        {"chooseLevel", [](const json& c, eng::World& w,
                           bool q) { return Run(ChooseLevel{Int(c, "level")}, w, q); }},
        {"startLevel",
         [](const json& c, eng::World& w, bool q) {
             // StartLevel only checks and prepares the level. Entering it is a second step, taken
             // on a yes and never for a query, which must change nothing.
             Verdict v = Run(StartLevel{Int(c, "level")}, w, q);
             if (v && !q) EnterLevel(w);
             return v;
         }},
        {"revive",
         [](const json& c, eng::World& w, bool q) {
             return Run(Revive{ByVideo(c) ? RevivePay::Video : RevivePay::Diamonds}, w, q);
         }},
        {"switchRestaurant",
         [](const json& c, eng::World& w, bool q) {
             return Run(SwitchRestaurant{Int(c, "restaurant")}, w, q);
         }},
        {"buyUpgrade",
         [](const json& c, eng::World& w, bool q) {
             return Run(BuyUpgrade{Int(c, "card"), ByVideo(c)}, w, q);
         }},
        {"confirmMission",
         [](const json& c, eng::World& w, bool q) {
             // The held styles, the icon and the group's end keep their defaults, so a mission
             // confirmed from here does not end its group.
             return Run(ConfirmMission{Int(c, "point"), Int(c, "style"), Int(c, "coins")}, w, q);
         }},
        {"buyStyle",
         [](const json& c, eng::World& w, bool q) {
             // The currency decides how to pay unless "pay" is "video". As hold stays false, the
             // style is owned at once and waits for no mission.
             BuyStyle buy{Int(c, "point"), Int(c, "style"), Int(c, "price"), CurrencyOf(c)};
             buy.byVideo = c.value("pay", "") == "video";
             return Run(buy, w, q);
         }},
        {"openDecorateBox",
         [](const json&, eng::World& w, bool q) {
             return q ? OpenDecorateBox{}.Query(w) : OpenDecorateBox{}.Execute(w);
         }},
        {"openLevelBox",
         [](const json& c, eng::World& w, bool q) {
             // No BoxReward is passed in, so what the box paid does not show in the reply.
             const OpenLevelBox box{Int(c, "level")};
             return q ? box.Query(w) : box.Execute(w);
         }},
        {"claimRestaurantBox",
         [](const json& c, eng::World& w, bool q) {
             const ClaimRestaurantBox box{Int(c, "restaurant")};
             return q ? box.Query(w) : box.Execute(w);
         }},
        {"buyEnergy",
         [](const json& c, eng::World& w, bool q) {
             return Run(BuyEnergy{ByVideo(c) ? EnergyPay::Video : EnergyPay::Diamonds}, w, q);
         }},
    };
    return runners;
}

}  // namespace

// The handlers keep a reference or pointer to the world, so it must outlive the commands
// registered here.
void AddActionCommands(eng::ControlInterface& control, eng::World& world) {
    control.SetCommand("level", [&world](const json& cmd, json& reply, std::string& err) {
        eng::WorldScope scope(world);
        auto it = cmd.find("index");
        if (it == cmd.end() || !it->is_number_integer()) {
            err = "\"index\" needs a level number";
            return false;
        }
        int index = it->get<int>();
        // An optional "restaurant" switches there first, as the restaurant list does.
        if (auto rt = cmd.find("restaurant"); rt != cmd.end()) {
            if (!rt->is_number_integer() || rt->get<int>() < 0 || rt->get<int>() > 1) {
                err = "\"restaurant\" is 0 or 1";
                return false;
            }
            DB* db = DB::inst();
            RestaurantCtrl* ctrl = RestaurantCtrl::Existing(world);
            // All three are needed: the user's record tells which restaurant is current, and the
            // controller does the switch.
            if (!db || !db->user || !ctrl) {
                err = "no restaurant to switch";
                return false;
            }
            // Like the jump, a developer's switch: the restaurant need not be open yet.
            if (db->user->Restaurant() != rt->get<int>()) ctrl->SwitchRt(rt->get<int>());
        }
        SceneController* level = SceneController::Instance(world);
        // Asked after the switch, which is not undone when the level is refused.
        if (!level->LevelDataAt(index)) {
            err = "no level " + std::to_string(index);
            return false;
        }
        // A developer's jump: any level, locked or not (the player's choice, with its lock,
        // is the "act" command's "chooseLevel"); the start keeps the start button's checks.
        level->JumpLevel(index);
        auto& h = LevelHooks::inst();
        if (h.EnterLevelThroughScreens) {
            // The hook does the entering, and its answer goes into the reply as "loading".
            // StartLevel is carried out here only on the path without screens.
            reply["loading"] = h.EnterLevelThroughScreens();
            reply["level"] = index;
            return true;
        }
        // This can still refuse, for example when no heart is left; the reason then becomes the
        // command's error.
        if (const Verdict v = StartLevel{index}.Execute(world); !v) {
            err = v.why;
            return false;
        }
        eng::CallSlot(h.SetGamingCamera);
        eng::CallSlot(h.RefreshStrollingGuests);
        level->StartGame();
        reply["level"] = index;
        return true;
    });

    // A developer's switch, locked or not (the player's is "switchRestaurant"), as the
    // restaurant list switches (loading screen, save, rebuild).
    control.SetCommand("restaurant", [&world](const json& cmd, json& reply, std::string& err) {
        eng::WorldScope scope(world);
        auto it = cmd.find("index");
        auto* rc = RestaurantCtrl::Existing(world);
        if (it == cmd.end() || !it->is_number_integer() || !rc) {
            err = "\"index\" needs a restaurant number";
            return false;
        }
        int index = it->get<int>();
        // Numbers run from 0 to one less than the templates: with two of them 0 and 1 pass, and 2
        // is refused.
        if (index < 0 || index >= static_cast<int>(rc->restaurantTemplates.size())) {
            err = "no restaurant " + std::to_string(index);
            return false;
        }
        rc->SwitchRt(index);
        reply["restaurant"] = index;
        return true;
    });

    eng::World* w = &world;
    control.SetCommand("act", [w](const json& cmd, json& reply, std::string& err) {
        eng::WorldScope scope(*w);
        const std::string name = cmd.value("action", "");
        const auto& runners = Runners();
        auto it = runners.find(name);
        if (it == runners.end()) {
            // A wrong name is a failed command, and the error lists the names that would work.
            err = "act: no action \"" + name + "\"; there are";
            for (const auto& [n, r] : runners) err += " " + n;
            return false;
        }
        const bool query = cmd.value("query", false);
        const Verdict v = it->second(cmd, *w, query);
        // A refused action is still an answered command, so the handler returns true and the reply
        // carries the refusal. A query that is allowed gives "allowed" true and "done" false; an
        // action carried out gives true for both.
        reply["action"] = name;
        reply["allowed"] = v.ok();
        reply["done"] = v.ok() && !query;
        reply["refusal"] = RefusalName(v.refusal);
        reply["why"] = v.why;
        return true;
    });
}

}  // namespace ct::act
