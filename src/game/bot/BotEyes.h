// Reads the level in the current scene into the bot's view: the cook's hands, the stations
// shown in this level, the seated guests' orders and the coins on the counter. Every name in
// the view maps to the scene object a tap on it must reach.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "game/bot/BotModel.h"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace ct::bot {

struct Sight {
    View view;
    std::map<std::string, eng::Ref<eng::Node>> targets;
};

Sight LookAtLevel(eng::World& world);

// True while the cook still walks or has taps queued and no coins lie on the counter: the
// instant bot waits then whatever else it would see, so it need not look at the rest.
bool CookBusyAndNoCoins(eng::World& world);

}  // namespace ct::bot
