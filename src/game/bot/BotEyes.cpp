/*
 * Turns the running level into a plain snapshot the bot can plan on, without handing it game
 * objects. LookAtLevel reads the cook's hands, the stations, the guests and the coins into a View,
 * and beside it lists a node for each named thing, so that a choice made by name can be turned
 * back into something to tap. Guest and coin names are numbered afresh at each look, so a name has
 * to be resolved with the Sight it came from. CookBusyAndNoCoins answers one common case without
 * building a snapshot.
 */
#include "game/bot/BotEyes.h"

#include <typeinfo>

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

// Null, as for an empty hand, gives no item; Edible leaves the switch and becomes Ready.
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

// Which of the bot's station classes an object is. Asked of every station at every look, so
// the answer is kept per dynamic type: the chain of casts runs once per class.
enum class Shape { Material, Cooking, Topping, Drink, TeaTable, Tray, Other };

Shape ShapeOf(const CraftingTableBase& t) {
    thread_local std::vector<std::pair<const std::type_info*, Shape>> known;
    // The reference makes typeid give the object's own class and not the base. Type records last
    // for the whole program, so keeping their addresses in the list is sound.
    const std::type_info& type = typeid(t);
    for (const auto& [k, shape] : known)
        if (*k == type) return shape;
    // The first cast that fits decides, so a class derived from another one in this chain has to
    // be asked before its base.
    Shape shape = dynamic_cast<const MaterialScience*>(&t)   ? Shape::Material
                  : dynamic_cast<const CookingTable*>(&t)    ? Shape::Cooking
                  : dynamic_cast<const ToppingTable*>(&t)    ? Shape::Topping
                  : dynamic_cast<const BeverageMachine*>(&t) ? Shape::Drink
                  : dynamic_cast<const MilkyTeaTable*>(&t)   ? Shape::TeaTable
                  : dynamic_cast<const PlaceTable*>(&t)      ? Shape::Tray
                                                             : Shape::Other;
    known.emplace_back(&type, shape);
    return shape;
}

// What kind of work a station does and with which food; false for one the bot does not use.
bool Classify(const CraftingTableBase& t, Shape shape, Station& s) {
    // The static casts below rely on the shape being ShapeOf's answer for this same object.
    switch (shape) {
        case Shape::Material: {
            auto& m = static_cast<const MaterialScience&>(t);
            if (m.materialType == MaterialScienceType::Synthetic) {
                s.kind = StationKind::Adder;
                s.food = m.IngredientId();
            } else {
                s.kind = StationKind::Supply;
                s.food = m.foodsTemplate;
            }
            // A negative id means no food to work with, and the station is dropped; the kind
            // already written does no harm because the caller discards the Station.
            return s.food >= 0;
        }
        case Shape::Cooking:
            // The food stays at its initial value, so cookers all look alike to the planner and
            // any idle one can stand in for another.
            s.kind = StationKind::Cooker;
            return true;
        case Shape::Topping:
            s.kind = StationKind::Topping;
            s.food = static_cast<const ToppingTable&>(t).foodId;
            return s.food >= 0;
        case Shape::Drink:
            s.kind = StationKind::Drink;
            // resolved from the name when the station initialised
            s.food = static_cast<const BeverageMachine&>(t).drinkTemplate;
            return s.food >= 0;
        case Shape::TeaTable:
            s.kind = StationKind::TeaTable;
            return true;
        case Shape::Tray:
            s.kind = StationKind::Tray;
            return true;
        case Shape::Other:
            break;
    }
    // The trash can is told by its crafting name, not its class, and only once the casts have
    // found nothing.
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
    // Set for an empty cup too, since plans go by a station's kind and food whatever its state.
    s.food = cup.milkTeaTemplate;
    s.state = cup.cupType == CupType::Full    ? StationState::Waiting
              : cup.cupType == CupType::InUse ? StationState::Busy
                                              : StationState::Idle;
    return s;
}

}  // namespace

eng::Node* Sight::Target(const std::string& name) const {
    // Searched from the end, so of two entries with the same name the one added last wins.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->first == name) return it->second.get();
    return nullptr;
}

Sight LookAtLevel(eng::World& world) {
    Sight sight;
    View& v = sight.view;
    if (PlayerController* cook = PlayerController::Existing(world)) {
        // An empty queue alone is not enough: a cook still on a path counts as busy, and Decide
        // then picks nothing but coins.
        v.cookIdle = cook->queue.empty() && !cook->isPathfinding;
        if (PlayerHands* hands = cook->hands) {
            v.right = ItemOf(hands->rightFood.get());
            v.left = ItemOf(hands->leftFood.get());
        }
    }
    // The hook is tested before it is called; when unset, the view simply has no stations.
    if (auto& list = LevelHooks::inst().stations) {
        const std::vector<CraftingTableBase*> tables = list();
        // Room for a tea table's cups, the guests and the coins, so the lists grow only once.
        v.stations.reserve(tables.size() + 8);
        sight.targets.reserve(tables.size() + 24);
        for (CraftingTableBase* t : tables) {
            // Locked and inactive stations are left out altogether, so no plan can lead through
            // them.
            if (!t || !t->Unlock || !t->node().activeInHierarchy()) continue;
            Station s;
            const Shape shape = ShapeOf(*t);
            if (!Classify(*t, shape, s)) continue;
            s.name = t->node().name;
            s.state = StateOf(t->state);
            std::vector<const FoodsBase*> foods = t->HeldFoods();
            // Only the first held food counts; a station holding none keeps its item unset.
            if (!foods.empty()) s.item = ItemOf(foods.front());
            // The name is copied here before the next line moves the Station away.
            sight.targets.emplace_back(s.name, &t->node());
            v.stations.push_back(std::move(s));
            if (shape == Shape::TeaTable) {
                int n = 0;
                for (const auto& ref : static_cast<const MilkyTeaTable*>(t)->cups) {
                    const MilkyTeaCup* cup = ref.get();
                    if (!cup || !cup->node().activeInHierarchy()) continue;
                    // Only active cups take a number: with the first of three hidden, the others
                    // are cup0 and cup1.
                    std::string name = t->node().name + "/cup" + std::to_string(n++);
                    v.stations.push_back(CupStation(*cup, name));
                    sight.targets.emplace_back(std::move(name), &cup->node());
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
            // The number is spent before the check for empty demands, so names can skip: if guest0
            // wants nothing, the first one listed is guest1. A guest's name can change between
            // looks, which is why AutoPlay remembers the node it works for.
            guest.name = "guest" + std::to_string(n++);
            for (FoodDemand* slot : g->GetCurrentDemandList())
                if (slot && slot->_currentFoodId >= 0)
                    guest.demands.push_back(slot->_currentFoodId);
            // The human pace weighs this against two seconds a tap: an order of three taps looks
            // hopeful only above 6.
            guest.patience = g->_defaultTime;
            if (guest.demands.empty()) continue;
            sight.targets.emplace_back(guest.name, &g->node());
            v.guests.push_back(std::move(guest));
        }
        n = 0;
        for (const auto& ref : bar->_sceneMoneyList) {
            Money* coins = ref.get();
            // Skipped coins take no number. CookBusyAndNoCoins uses the same test, and the two
            // have to stay in step.
            if (!coins || coins->_isAdd) continue;
            std::string name = "coins" + std::to_string(n++);
            sight.targets.emplace_back(name, &coins->node());
            v.coins.push_back(std::move(name));
        }
    }
    return sight;
}

// True just when Decide would have to wait: the cook is busy by the same rule as cookIdle and
// there is no coin to collect. The instant pace then spares itself the full look; without a cook
// the answer is false and the look goes ahead.
bool CookBusyAndNoCoins(eng::World& world) {
    PlayerController* cook = PlayerController::Existing(world);
    if (!cook || (cook->queue.empty() && !cook->isPathfinding)) return false;
    if (BarController* bar = BarController::Existing(world))
        for (const auto& ref : bar->_sceneMoneyList)
            if (Money* coins = ref.get(); coins && !coins->_isAdd) return false;
    return true;
}

}  // namespace ct::bot
