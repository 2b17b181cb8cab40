/*
 * Builds the "kitchen" section of the state snapshot afresh each time the control interface asks.
 * The registered provider makes its World current, then FillKitchenState goes through the current
 * restaurant's stations, its foods and the cook. Station kinds are told apart by dynamic_cast, so
 * keys such as "dial", "burnt" and "cups" appear only where they apply. Foods held by stations and
 * hands are gathered in one set, which then shows which foods nobody holds.
 */
#include "game/stations/KitchenState.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/DrinksFood.h"
#include "game/foods/FoodsBase.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/CookingTable.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/MilkyTeaCup.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/stations/PlaceTable.h"
#include "game/stations/ToppingTable.h"

namespace ct {

using nlohmann::json;

namespace {
const char* StateName(CraftingState s) {
    switch (s) {
        case CraftingState::None:
            return "None";
        case CraftingState::InUse:
            return "InUse";
        case CraftingState::Place:
            return "Place";
    }
    // Reached only by a number outside the enum, which is reported like the idle state.
    return "None";
}

const char* FoodStateName(FoodState s) {
    switch (s) {
        case FoodState::Edible:
            return "Edible";
        case FoodState::Living:
            return "Living";
        case FoodState::Cooked:
            return "Cooked";
        case FoodState::Bad:
            return "Bad";
    }
    return "Edible";
}

// The path a "tap" command finds the node by.
std::string PathOf(const eng::Node& n) {
    std::string path = n.name;
    // Stops below the topmost node, whose name is left out: for root, Kitchen, Oven and spawn, the
    // path of spawn is "Kitchen/Oven/spawn".
    for (const eng::Node* p = n.parent(); p && p->parent(); p = p->parent())
        path = p->name + "/" + path;
    return path;
}

json FoodJson(const FoodsBase* f) {
    // Becomes a JSON null, so an empty station or hand keeps its key in the snapshot.
    if (!f) return nullptr;
    return {{"id", f->Id()}, {"state", FoodStateName(f->foodState)}};
}

const FoodsBase* HeldFood(const CraftingTableBase* s) {
    std::vector<const FoodsBase*> foods = s->HeldFoods();
    // Only the first food is shown for a station; the search for loose foods below uses the full
    // list.
    return foods.empty() ? nullptr : foods.front();
}

// A new kind of timed station needs its own line here. With nullptr the snapshot has no "dial" key
// at all, which differs from false for a hidden dial.
const CraftingTimer* DialOf(const CraftingTableBase* s) {
    if (auto* c = dynamic_cast<const CookingTable*>(s)) return c->craftingTimer.get();
    if (auto* t = dynamic_cast<const ToppingTable*>(s)) return t->craftingTimer.get();
    if (auto* b = dynamic_cast<const BeverageMachine*>(s)) return b->craftingTimer.get();
    if (auto* m = dynamic_cast<const MilkyTeaTable*>(s)) return m->craftingTimer.get();
    return nullptr;
}

const char* CupName(CupType t) {
    return t == CupType::Full ? "Full" : t == CupType::InUse ? "InUse" : "Null";
}
}  // namespace

void FillKitchenState(eng::World& world, json& out) {
    // Done before the early return, so the section is an empty object rather than old content when
    // there is no restaurant.
    out = json::object();
    auto* rc = RestaurantCtrl::Existing(world);
    if (!rc || !rc->currentRt) return;
    json stations = json::array();
    for (auto& ref : rc->currentRt->craftingTable) {
        const CraftingTableBase* s = ref.get();
        if (!s) continue;
        json j = {{"name", s->node().name},
                  {"path", PathOf(s->node())},
                  {"craftingName", static_cast<int>(s->craftingName)},
                  {"kind", CraftingNameText(s->craftingName)},
                  {"unlocked", s->Unlock},
                  {"lv", s->lv},
                  {"state", StateName(s->state)},
                  {"food", FoodJson(HeldFood(s))}};
        if (const CraftingTimer* dial = DialOf(s)) j["dial"] = dial->IsShown();
        if (auto* c = dynamic_cast<const CookingTable*>(s)) j["burnt"] = c->isBurn;
        if (auto* m = dynamic_cast<const MilkyTeaTable*>(s)) {
            json cups = json::array();
            // Empty cup references are skipped, so a position in this array need not match the
            // index in the table's own list.
            for (auto& cup : m->cups)
                if (cup)
                    cups.push_back({{"path", PathOf(cup->node())}, {"cup", CupName(cup->cupType)}});
            j["cups"] = std::move(cups);
        }
        stations.push_back(std::move(j));
    }
    out["stations"] = std::move(stations);
    // Foods in the restaurant that neither a station nor a hand holds (nor a dish they are part
    // of): none should ever be left lying about.
    std::set<const FoodsBase*> held;
    for (auto& ref : rc->currentRt->craftingTable)
        if (const CraftingTableBase* s = ref.get())
            for (const FoodsBase* f : s->HeldFoods()) held.insert(f);
    if (auto* cook = PlayerController::Existing(world); cook && cook->hands) {
        // An empty hand puts a null in the set, which does no harm because the lookups below use
        // only real components.
        held.insert(cook->hands->rightFood.get());
        held.insert(cook->hands->leftFood.get());
    }
    json loose = json::array();
    for (const FoodsBase* f : rc->currentRt->node().GetComponentsInChildren<FoodsBase>()) {
        bool owned = false;
        // Climbs from the food itself through its parents and stops at the first held food. A
        // topping under a burger in the cook's hand is thus owned through the burger, while one
        // lying under a plain node is climbed to the top and listed as loose.
        for (const eng::Node* n = &f->node(); n && !owned; n = n->parent())
            for (const FoodsBase* g : n->GetComponents<FoodsBase>())
                if (held.count(g)) owned = true;
        if (!owned) loose.push_back(PathOf(f->node()));
    }
    out["looseFoods"] = std::move(loose);
    // Without a cook both "cook" and "hands" are absent, and a cook without hands leaves out only
    // "hands", so readers must test for the keys.
    if (auto* cook = PlayerController::Existing(world)) {
        eng::Vec3 p = cook->node().position();
        out["cook"] = {{"position", {p.x, p.y}},
                       {"queue", cook->queue.size()},
                       {"walking", cook->isPathfinding}};
        if (PlayerHands* h = cook->hands)
            out["hands"] = {{"right", FoodJson(h->rightFood.get())},
                            {"left", FoodJson(h->leftFood.get())},
                            {"count", h->HeldCount()}};
    }
}

void AddKitchenState(eng::ControlInterface& control, eng::World& world) {
    // The provider keeps this plain pointer, so the World must outlive every snapshot taken
    // through the control interface.
    eng::World* w = &world;
    control.AddStateProvider([w](json& state) {
        // Snapshots may be asked for while another World or none is current; the scope makes
        // lookups through World::Current() find this one.
        eng::WorldScope scope(*w);
        FillKitchenState(*w, state["kitchen"]);
    });
}

}  // namespace ct
