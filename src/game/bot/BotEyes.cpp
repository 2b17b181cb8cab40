#include "game/bot/BotEyes.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/BarController.h"
#include "game/characters/Guest.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/FoodsBase.h"
#include "game/foods/Money.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/CookingTable.h"
#include "game/stations/CraftingTableBase.h"
#include "game/stations/MaterialScience.h"
#include "game/stations/MilkyTeaCup.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/stations/PlaceTable.h"
#include "game/stations/ToppingTable.h"

namespace ct::bot {

namespace {

std::optional<Item> ItemOf(const FoodsBase* f) {
    if (!f) return std::nullopt;
    switch (f->foodState) {
        case FoodState::Living:
            return Item{f->Id(), ItemState::Raw};
        case FoodState::Cooked:
            return Item{f->Id(), ItemState::Cooked};
        case FoodState::Bad:
            return Item{f->Id(), ItemState::Burnt};
        case FoodState::Edible:
            break;
    }
    return Item{f->Id(), ItemState::Ready};
}

StationState StateOf(CraftingState s) {
    switch (s) {
        case CraftingState::InUse:
            return StationState::Busy;
        case CraftingState::Place:
            return StationState::Waiting;
        case CraftingState::None:
            break;
    }
    return StationState::Idle;
}

// What kind of work a station does and with which food; false for one the bot does not use.
bool Classify(const CraftingTableBase& t, Station& s) {
    if (auto* m = dynamic_cast<const MaterialScience*>(&t)) {
        if (m->materialType == MaterialScienceType::Synthetic) {
            s.kind = StationKind::Adder;
            s.food = m->IngredientId();
        } else {
            s.kind = StationKind::Supply;
            s.food = m->foodsTemplate;
        }
        return s.food >= 0;
    }
    if (dynamic_cast<const CookingTable*>(&t)) {
        s.kind = StationKind::Cooker;
        return true;
    }
    if (auto* top = dynamic_cast<const ToppingTable*>(&t)) {
        s.kind = StationKind::Topping;
        s.food = top->foodId;
        return s.food >= 0;
    }
    if (auto* drink = dynamic_cast<const BeverageMachine*>(&t)) {
        s.kind = StationKind::Drink;
        s.food = drink->drinkTemplate;  // resolved from the name when the station initialised
        return s.food >= 0;
    }
    if (dynamic_cast<const MilkyTeaTable*>(&t)) {
        s.kind = StationKind::TeaTable;
        return true;
    }
    if (dynamic_cast<const PlaceTable*>(&t)) {
        s.kind = StationKind::Tray;
        return true;
    }
    if (t.craftingName == CraftingName::LaJiTong) {
        s.kind = StationKind::Trash;
        return true;
    }
    return false;
}

Station CupStation(const MilkyTeaCup& cup, const std::string& name) {
    Station s;
    s.name = name;
    s.kind = StationKind::Cup;
    s.food = cup.milkTeaTemplate;
    s.state = cup.cupType == CupType::Full    ? StationState::Waiting
              : cup.cupType == CupType::InUse ? StationState::Busy
                                              : StationState::Idle;
    return s;
}

}  // namespace

Sight LookAtLevel(eng::World& world) {
    Sight sight;
    View& v = sight.view;
    if (PlayerController* cook = PlayerController::Existing(world)) {
        v.cookIdle = cook->queue.empty() && !cook->isPathfinding;
        if (PlayerHands* hands = cook->hands) {
            v.right = ItemOf(hands->rightFood.get());
            v.left = ItemOf(hands->leftFood.get());
        }
    }
    if (auto& list = LevelHooks::inst().stations) {
        for (CraftingTableBase* t : list()) {
            if (!t || !t->Unlock || !t->node().activeInHierarchy()) continue;
            Station s;
            s.name = t->node().name;
            if (!Classify(*t, s)) continue;
            s.state = StateOf(t->state);
            std::vector<const FoodsBase*> foods = t->HeldFoods();
            if (!foods.empty()) s.item = ItemOf(foods.front());
            sight.targets[s.name] = eng::Ref<eng::Node>(&t->node());
            v.stations.push_back(std::move(s));
            if (auto* table = dynamic_cast<const MilkyTeaTable*>(t)) {
                int n = 0;
                for (const auto& ref : table->cups) {
                    const MilkyTeaCup* cup = ref.get();
                    if (!cup || !cup->node().activeInHierarchy()) continue;
                    std::string name = t->node().name + "/cup" + std::to_string(n++);
                    v.stations.push_back(CupStation(*cup, name));
                    sight.targets[name] = eng::Ref<eng::Node>(&cup->node());
                }
            }
        }
    }
    if (SceneController* level = SceneController::Existing(world))
        for (int type : level->_specialFailIndexList) v.noThrowing |= type == 4;
    if (BarController* bar = BarController::Existing(world)) {
        int n = 0;
        for (ct::Guest* g : bar->GetCurrentGuestList()) {
            if (!g || !g->ordering() || g->_isLeave) continue;
            Guest guest;
            guest.name = "guest" + std::to_string(n++);
            for (FoodDemand* slot : g->GetCurrentDemandList())
                if (slot && slot->_currentFoodId >= 0)
                    guest.demands.push_back(slot->_currentFoodId);
            guest.patience = g->_defaultTime;
            if (guest.demands.empty()) continue;
            sight.targets[guest.name] = eng::Ref<eng::Node>(&g->node());
            v.guests.push_back(std::move(guest));
        }
        n = 0;
        for (const auto& ref : bar->_sceneMoneyList) {
            Money* coins = ref.get();
            if (!coins || coins->_isAdd) continue;
            std::string name = "coins" + std::to_string(n++);
            sight.targets[name] = eng::Ref<eng::Node>(&coins->node());
            v.coins.push_back(name);
        }
    }
    return sight;
}

bool CookBusyAndNoCoins(eng::World& world) {
    PlayerController* cook = PlayerController::Existing(world);
    if (!cook || (cook->queue.empty() && !cook->isPathfinding)) return false;
    if (BarController* bar = BarController::Existing(world))
        for (const auto& ref : bar->_sceneMoneyList)
            if (Money* coins = ref.get(); coins && !coins->_isAdd) return false;
    return true;
}

}  // namespace ct::bot
