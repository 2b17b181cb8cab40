// What the bot sees of a level, reduced to plain values: the cook's hands, the stations with
// their food, the seated guests' open orders and the coins on the counter. The bot decides on
// this view alone, so its choices can be tested without a scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ct::bot {

enum class ItemState { Raw, Cooked, Ready, Burnt };

struct Item {
    int id = 0;
    ItemState state = ItemState::Ready;
};

// How a station acts on the cook's hands.
enum class StationKind {
    Supply,    // hands out `food` (raw patties, bases, snacks)
    Adder,     // adds its ingredient `food` to a held cooked item (bun, creams, pearls)
    Cooker,    // griddle or oven: takes a raw item, gives it back cooked, burns it later
    Topping,   // cutting or ingredient table: adds `food` to a held dish, the assistant works
    Drink,     // pours `food` on a tap, holds it until taken
    TeaTable,  // brews every empty cup
    Cup,       // a cup of milky tea (`food`) to take when full
    Tray,
    Trash,
};

// A station's work: idle, busy (cooking, pouring, cutting, brewing), or an item waiting.
enum class StationState { Idle, Busy, Waiting };

struct Station {
    std::string name;  // what a tap targets
    StationKind kind = StationKind::Supply;
    int food = -1;
    StationState state = StationState::Idle;
    std::optional<Item> item;  // on it (cooking, waiting, being topped)
};

struct Guest {
    std::string name;          // what a tap targets
    std::vector<int> demands;  // open order slots
    float patience = 0;        // seconds left
};

struct View {
    std::optional<Item> right, left;
    std::vector<Station> stations;
    std::vector<Guest> guests;
    std::vector<std::string> coins;  // coin piles to collect
    bool cookIdle = true;            // nothing queued, not walking
    bool noThrowing = false;         // the level fails when the trash can is used
};

}  // namespace ct::bot
