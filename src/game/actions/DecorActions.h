// Decorating the restaurant: the first style of a mission's point for decoration coins (it
// earns a decoration key), another style for gold or diamonds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/actions/Verdict.h"

namespace eng {
class World;
}

namespace ct {
class DecorateController;
}

namespace ct::act {

// The current restaurant's decoration, null before one is built.
DecorateController* Decoration(eng::World& world);

struct ConfirmMission {
    int point = 0;
    int style = 0;  // from 1
    int coins = 0;  // the mission's price in decoration coins
    // Styles bought with diamonds while choosing, owned only now that the mission is done.
    std::vector<std::pair<int, int>> held = {};
    std::string icon = {};  // the chosen style's picture, for the analytics event
    // Whether this mission ends its group (the screen knows which missions it showed).
    bool endsGroup = false;

    Verdict Query(eng::World& world) const;
    // Owns the style, pays the coins, gives a key, ends the group when it is the last, saves.
    Verdict Execute(eng::World& world) const;
};

struct BuyStyle {
    int point = 0;
    int style = 0;
    int price = 0;
    Currency currency = Currency::Gold;
    // During a mission a style bought with diamonds or a video waits for the mission's
    // confirmation.
    bool hold = false;
    bool byVideo = false;  // a watched video pays instead of the price

    Verdict Query(eng::World& world) const;
    Verdict Execute(eng::World& world) const;
};

}  // namespace ct::act
