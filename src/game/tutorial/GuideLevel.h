// What the guides reach in a level: the cook, the stations by name, the guests at the bar,
// their orders and coin piles, and pausing and resuming the level around a guided step.
#pragma once

#include "game/stations/CraftingName.h"

namespace eng {
class Node;
}

namespace ct {

class CraftingTableBase;
class Guest;
class PlayerController;
class SceneController;

namespace guide {

SceneController* Level();
PlayerController* Cook();
CraftingTableBase* Station(CraftingName name);
// The guest at a bar seat, none when the seat is free.
Guest* GuestAtSeat(int seat);
// The guest that waits for food: the one at `preferSeat` when it does, else the first seated
// one that does.
Guest* WaitingGuest(int preferSeat = 0);
// The first order slot a guest shows.
eng::Node* FirstOrder(Guest* guest);
// The first coin pile on the counter.
eng::Node* FirstCoins();
// The level waits while a guide talks (stations keep working, the guest line stops).
void PauseLevel();
// The level goes on: the next guest comes at once.
void ResumeLevel();
// A griddle's, drink machine's or topping table's work waits (or goes on).
void PauseStation(CraftingName name, bool paused);

}  // namespace guide
}  // namespace ct
