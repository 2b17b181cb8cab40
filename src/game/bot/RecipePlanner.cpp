/*
 * Searches breadth-first for the shortest run of station taps that turns what the cook holds into
 * a wanted food. Plan keeps a queue of reached items and asks Move for each station's effect; Move
 * answers from the caller's cache when it was given one and otherwise from Apply, which holds the
 * station rules and looks dishes up in the recipe tables. The planner keeps only references to the
 * recipes and stations, so both must outlive it, and the step numbers index that same station
 * list.
 */
#include "game/bot/RecipePlanner.h"

#include <deque>
#include <set>

#include "game/config/DataManager.h"
#include "game/config/Recipe.h"
#include "game/core/FoodTypes.h"

namespace ct::bot {

Recipes Recipes::FromGame() {
    Recipes r;
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, food] : data.foodDic) r.compositeOf[id] = food.compositeId;
    r.dishOf = data.synthesisFoodsDic;
    return r;
}

RecipePlanner::RecipePlanner(const Recipes& recipes, const std::vector<Station>& stations,
                             Moves* moves)
    : recipes_(recipes), stations_(stations), moves_(moves) {}

std::optional<Item> RecipePlanner::Move(size_t station, const std::optional<Item>& item) const {
    if (!moves_) return Apply(stations_[station], item);
    // The key packs station, item id and state into separate bits: station 2 with item 5 Cooked
    // gives 2 << 40 plus 5 * 256 + 2. The state counts from 1 here, so a held item never shares a
    // key with empty hands.
    uint64_t key = static_cast<uint64_t>(station) << 40;  // empty hands: the low bits 0
    if (item)
        key |= static_cast<uint64_t>(static_cast<uint32_t>(item->id)) << 8 |
               (static_cast<uint64_t>(item->state) + 1);
    auto it = moves_->find(key);
    // A refusal is kept too, as an empty optional, so a station that does nothing to an item is
    // also worked out once.
    if (it == moves_->end()) it = moves_->emplace(key, Apply(stations_[station], item)).first;
    return it->second;
}

bool RecipePlanner::IsDish(const Item& item) const {
    if (FoodId::IsRawCookable(item.id) || item.id == FoodId::UncookedBase) return false;
    auto it = recipes_.compositeOf.find(item.id);
    return it != recipes_.compositeOf.end() && it->second != "-1" && !it->second.empty();
}

std::optional<Item> RecipePlanner::Apply(const Station& s, const std::optional<Item>& item) const {
    auto dish = [&](const std::string& key) -> std::optional<Item> {
        auto it = recipes_.dishOf.find(key);
        if (it == recipes_.dishOf.end()) return std::nullopt;
        return Item{it->second, ItemState::Ready};
    };
    if (!item) {
        switch (s.kind) {
            case StationKind::Supply:
                if (s.food < 0) return std::nullopt;
                return Item{s.food,
                            FoodId::IsRawCookable(s.food) ? ItemState::Raw : ItemState::Ready};
            case StationKind::Drink:
            case StationKind::Cup:
                if (s.food < 0) return std::nullopt;
                return Item{s.food, ItemState::Ready};
            default:
                return std::nullopt;
        }
    }
    if (item->state == ItemState::Burnt) return std::nullopt;
    switch (s.kind) {
        case StationKind::Cooker:
            if (item->state != ItemState::Raw || !FoodId::IsRawCookable(item->id))
                return std::nullopt;
            return Item{item->id, ItemState::Cooked};
        case StationKind::Adder:
            if (item->state != ItemState::Cooked && item->id != FoodId::UncookedBase)
                return std::nullopt;
            return dish(RecipeKeyOf(item->id, s.food));
        case StationKind::Topping: {
            if (!IsDish(*item)) return std::nullopt;
            // IsDish has just found this id in the table, so at() cannot throw.
            const std::string& parts = recipes_.compositeOf.at(item->id);
            // A topping already among the parts is refused, so no dish takes the same one twice.
            if (CompositeContains(parts, s.food)) return std::nullopt;
            return dish(RecipeKeyAdding(parts, s.food));
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::vector<Step>> RecipePlanner::Plan(const std::optional<Item>& start,
                                                     int target) const {
    struct Node {
        std::optional<Item> item;
        std::vector<Step> steps;
    };
    auto done = [target](const std::optional<Item>& i) {
        // A raw or burnt item with the right id is not the goal: a raw one still needs its cooker
        // step.
        return i && i->id == target && i->state != ItemState::Raw && i->state != ItemState::Burnt;
    };
    auto keyOf = [](const std::optional<Item>& i) {
        return i ? std::make_pair(i->id, static_cast<int>(i->state)) : std::make_pair(-1, -1);
    };
    // Items are marked as seen by id and state when they are queued. The first match taken from
    // the queue then has the fewest steps, and loops between items end.
    std::set<std::pair<int, int>> seen{keyOf(start)};
    std::deque<Node> open{{start, {}}};
    while (!open.empty()) {
        Node n = std::move(open.front());
        open.pop_front();
        if (done(n.item)) return n.steps;
        if (n.steps.size() >= 8) continue;  // no dish of the game takes more steps
        for (size_t i = 0; i < stations_.size(); ++i) {
            std::optional<Item> next = Move(i, n.item);
            if (!next || !seen.insert(keyOf(next)).second) continue;
            Node m{next, n.steps};
            m.steps.push_back({static_cast<int>(i), *next});
            open.push_back(std::move(m));
        }
    }
    return std::nullopt;
}

}  // namespace ct::bot
