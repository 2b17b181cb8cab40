// Choosing a level, starting it (its energy check) and reviving a level that ran out of time.
#pragma once

#include "game/actions/Verdict.h"

namespace eng {
class World;
}

namespace ct::act {

// Picking a level in the list: levels past the next one to win stay locked unless the scene
// settings open them all (`allOpen`).
struct ChooseLevel {
    int level = 0;
    bool allOpen = false;

    Verdict Query(eng::World& world) const;
    // Prepares the level (its record, its guests) for the start button.
    Verdict Execute(eng::World& world) const;
};

// The start button: a level costs no heart to start, but the player needs one to play it (a
// lost level takes one).
struct StartLevel {
    int level = 0;

    Verdict Query(eng::World& world) const;
    // Prepares the level when another one was chosen; entering it (the loading screen, then
    // the level's own start) is the caller's.
    Verdict Execute(eng::World& world) const;
};

enum class RevivePay { Diamonds, Video };

// A level that ran out of time, brought back with more time for diamonds or a video.
struct Revive {
    RevivePay pay = RevivePay::Diamonds;

    Verdict Query(eng::World& world) const;
    Verdict Execute(eng::World& world) const;
};

// Going over to another restaurant from the restaurant list.
struct SwitchRestaurant {
    int restaurant = 0;

    Verdict Query(eng::World& world) const;
    // Saves, takes the current restaurant down and builds the other one.
    Verdict Execute(eng::World& world) const;
};

}  // namespace ct::act
