#include "game/stations/KitchenState.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/FoodsBase.h"
#include "game/level/LevelHooks.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

using nlohmann::json;

namespace {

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
    return "";
}

const char* CraftingStateName(CraftingState s) {
    switch (s) {
        case CraftingState::None:
            return "None";
        case CraftingState::InUse:
            return "InUse";
        case CraftingState::Place:
            return "Place";
    }
    return "";
}

json FoodJson(const FoodsBase* food) {
    if (!food) return nullptr;
    return {{"id", food->Id()}, {"state", FoodStateName(food->foodState)}, {"lv", food->lv}};
}

json Point(eng::Vec3 p) { return json::array({p.x, p.y}); }

json CookJson(PlayerController& cook) {
    json c = json::object();
    c["position"] = Point(cook.node().position());
    c["walking"] = cook.isPathfinding;
    c["queue"] = cook.queue.size();
    if (PlayerHands* hands = cook.hands) {
        c["hands"] = {{"right", FoodJson(hands->rightFood.get())},
                      {"left", FoodJson(hands->leftFood.get())},
                      {"count", hands->HeldCount()}};
    }
    return c;
}

json StationJson(const CraftingTableBase& s) {
    json foods = json::array();
    for (const FoodsBase* f : s.HeldFoods()) foods.push_back(FoodJson(f));
    return {{"name", s.node().name},
            {"kind", CraftingNameText(s.craftingName)},
            {"id", s.id},
            {"lv", s.lv},
            {"unlocked", s.Unlock},
            {"state", CraftingStateName(s.state)},
            {"foods", std::move(foods)}};
}

}  // namespace

void AddKitchenState(eng::ControlInterface& control, eng::World& world) {
    eng::World* w = &world;
    control.AddStateProvider([w](json& state) {
        eng::WorldScope scope(*w);
        json k = json::object();
        if (PlayerController* cook = PlayerController::Existing(*w)) k["cook"] = CookJson(*cook);
        json stations = json::array();
        if (auto& list = LevelHooks::inst().stations) {
            for (const CraftingTableBase* s : list())
                if (s) stations.push_back(StationJson(*s));
        }
        k["stations"] = std::move(stations);
        state["kitchen"] = std::move(k);
    });
}

}  // namespace ct
