// Reads the level in the current scene into the bot's view: the cook's hands, the stations
// shown in this level, the seated guests' orders and the coins on the counter. Every name in
// the view maps to the scene object a tap on it must reach.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/bot/BotModel.h"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace ct::bot {

struct Sight {
    View view;
    // Each name in the view with the object a tap on it reaches, in the order seen.
    std::vector<std::pair<std::string, eng::Ref<eng::Node>>> targets;
    // The object named; the last one seen when two share a name. Null when none is (or it is
    // gone).
    eng::Node* Target(const std::string& name) const;
};

Sight LookAtLevel(eng::World& world);

// True while the cook still walks or has taps queued and no coins lie on the counter: the
// instant bot waits then whatever else it would see, so it need not look at the rest.
bool CookBusyAndNoCoins(eng::World& world);

}  // namespace ct::bot
