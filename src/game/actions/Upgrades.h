// Buying one step of an upgrade card (a station, a food, a tray), with gold and diamonds or
// with a rewarded video, and the rules of which card belongs where.
#pragma once

#include "game/actions/Verdict.h"

namespace eng {
class World;
}

namespace ct {
struct CraftingTableData;
}

namespace ct::act {

// The cards of the second restaurant (the others are the first's).
bool IsSecondRestaurantCard(int card);
// The card that opens with this one (the cola's orange juice, the first tray's second), or 0.
int CompanionCard(int card);
// Whether the player has opened the station the card upgrades (or its companion's).
bool CardUnlocked(int card);
// The card's current step from 0, as the save holds it (from 1).
int CardStep(int card);

struct BuyUpgrade {
    int card = 0;
    bool byVideo = false;  // a watched video pays instead of gold and diamonds

    Verdict Query(eng::World& world) const;
    // The step, its payment, the save and the analytics events; refuses as Query does.
    Verdict Execute(eng::World& world) const;
};

}  // namespace ct::act
