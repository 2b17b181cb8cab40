// The boxes keys open: the decoration box (decoration keys, one box after the other) and the
// level box (level keys, one box per run of levels).
#pragma once

#include "game/actions/Verdict.h"

namespace eng {
class World;
}

namespace ct::act {

struct BoxReward {
    int gold = 0;
    int diamonds = 0;
};

// The decoration box the decoration keys open, one after the other.
struct OpenDecorateBox {
    Verdict Query(eng::World& world) const;
    // Spends the keys, moves on to the next box and pays what this one holds.
    Verdict Execute(eng::World& world, BoxReward* paid = nullptr) const;
};

// The level box the level keys open, the one of the level's run of levels.
struct OpenLevelBox {
    int level = 0;

    Verdict Query(eng::World& world) const;
    // Pays what the box holds and spends the keys.
    Verdict Execute(eng::World& world, BoxReward* paid = nullptr) const;
};

// The restaurant list's box: each restaurant's progress (levels won) earns the next of its
// boxes.
struct ClaimRestaurantBox {
    int restaurant = 0;

    Verdict Query(eng::World& world) const;
    // Marks the box claimed and pays it, leaving the purse displays to the box's show.
    Verdict Execute(eng::World& world, BoxReward* paid = nullptr) const;
};

}  // namespace ct::act
