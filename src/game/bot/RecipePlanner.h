// How a food is made in the current restaurant: a breadth-first search over what the stations
// do to one item (take from a supply, cook, add an ingredient, add a topping), using the food
// table's recipes. The bot asks it which station brings a held item closer to an order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/bot/BotModel.h"

namespace ct::bot {

// The recipe tables the planner reads: food id -> its parts text ("-1" for a plain food), and
// the recipe key -> dish id.
struct Recipes {
    std::map<int, std::string> compositeOf;
    std::map<std::string, int> dishOf;
    // From the game's loaded tables.
    static Recipes FromGame();
};

// One step of a plan: tap this station (index into the view's stations).
struct Step {
    int station = -1;
    Item result;  // what the item is after the step
};

class RecipePlanner {
  public:
    // What each station (by index) does to each item, as Apply says: it depends only on the
    // station's kind and food, so it holds while the stations stay the same.
    using Moves = std::unordered_map<uint64_t, std::optional<Item>>;

    // Plans fill and read `moves` when given; the caller clears it when the stations change.
    RecipePlanner(const Recipes& recipes, const std::vector<Station>& stations,
                  Moves* moves = nullptr);

    // The steps from `start` (none: empty hands) to an item of `target`; nullopt when the
    // restaurant's stations cannot make it. An item that already is the target gives no steps.
    std::optional<std::vector<Step>> Plan(const std::optional<Item>& start, int target) const;
    // What one station does to an item (none: what it gives to an empty hand).
    std::optional<Item> Apply(const Station& s, const std::optional<Item>& item) const;

  private:
    bool IsDish(const Item& item) const;
    std::optional<Item> Move(size_t station, const std::optional<Item>& item) const;
    const Recipes& recipes_;
    const std::vector<Station>& stations_;
    Moves* moves_;
};

}  // namespace ct::bot
