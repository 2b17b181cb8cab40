/*
 * Adds a state provider that writes the "guests" section from the live bar and guest line. It only
 * reads: seats lead to guests, the money list to coins, and the line controller gives its counts.
 * The "seated" and "coins" arrays are present even when empty, but the bar and line fields appear
 * only if their controllers exist, so a reader must allow for missing keys.
 */
#include "game/characters/GuestState.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/characters/GuestController.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/Money.h"

namespace ct {

namespace {

nlohmann::json GuestJson(const BarSeat& seat, const Guest& g) {
    nlohmann::json demands = nlohmann::json::array();
    // Lists the food ids of the current demands; "demandsLeft" comes from the guest's own counter,
    // not from the length of this array.
    for (FoodDemand* slot : g.GetCurrentDemandList()) demands.push_back(slot->_currentFoodId);
    eng::Vec3 at = g.node().position();
    return {{"seat", seat._seatIndex},
            {"id", g._guestData.id},
            {"name", g.node().Path()},
            {"position", {at.x, at.y}},
            {"demands", std::move(demands)},
            {"demandsLeft", g.demandFoodCount},
            {"patienceLeft", g._defaultTime},
            {"waitTime", g._guestData.waitTime},
            {"mood", MoodBandName(g.moodBand())},
            {"ordering", g.ordering()},
            {"walking", g.walking()},
            {"leaving", g._isLeave},
            {"paid", g._costMoney}};
}

nlohmann::json GuestSection(eng::World& w) {
    nlohmann::json s = nlohmann::json::object();
    nlohmann::json seated = nlohmann::json::array(), coins = nlohmann::json::array();
    if (BarController* bar = BarController::Existing(w)) {
        for (const auto& ref : bar->Seats()) {
            BarSeat* seat = ref.get();
            eng::Node* n = seat ? seat->_currentGuest.get() : nullptr;
            Guest* g = n ? n->GetComponent<Guest>() : nullptr;
            // A seat's node counts only if it carries a Guest and is active in the hierarchy, so a
            // hidden guest is left out even while the seat still refers to it.
            if (g && n->activeInHierarchy()) seated.push_back(GuestJson(*seat, *g));
        }
        for (const auto& ref : bar->_sceneMoneyList) {
            Money* m = ref.get();
            // Coins already marked _isAdd are skipped, although they may still be in the list.
            if (!m || m->_isAdd) continue;
            eng::Vec3 at = m->node().position();
            coins.push_back({{"seat", m->_seatIndex},
                             {"value", m->_moneyValue},
                             {"name", m->node().Path()},
                             {"position", {at.x, at.y}}});
        }
        s["barOpen"] = bar->_barOpenCount;
        s["barFull"] = bar->IsBarSeatFull();
    }
    s["seated"] = std::move(seated);
    s["coins"] = std::move(coins);
    if (GuestController* line = GuestController::Existing(w)) {
        s["waiting"] = line->WaitingCount();
        s["heldBack"] = line->HeldBackCount();
        s["arrivalTimer"] = line->ArrivalTimerRunning();
    }
    return s;
}

}  // namespace

void AddGuestState(eng::ControlInterface& control, eng::World& world) {
    eng::World* w = &world;
    // The provider keeps a plain pointer, so the world must outlive every call to it.
    control.AddStateProvider([w](nlohmann::json& state) {
        // Makes the captured world current while the section is built, for code that looks up the
        // current World instead of being handed one.
        eng::WorldScope scope(*w);
        state["guests"] = GuestSection(*w);
    });
}

}  // namespace ct
