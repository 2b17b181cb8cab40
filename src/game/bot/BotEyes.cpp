#include "game/bot/BotEyes.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/FoodsBase.h"
#include "game/level/LevelHooks.h"
#include "game/stations/CraftingTableBase.h"
#include "game/stations/MaterialScience.h"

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
    switch (t.craftingName) {
        case CraftingName::LaJiTong:
            s.kind = StationKind::Trash;
            return true;
        default:
            return false;
    }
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
        }
    }
    return sight;
}

}  // namespace ct::bot
