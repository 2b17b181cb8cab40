// The bot's choice of what to do next in a level, from what it sees: collect coins, serve a
// guest what the cook holds, throw away what is burnt or useless, move a held item one station
// closer to an order, take a finished item off a station, or start on the most urgent order
// nobody is working on yet.
#pragma once

#include <string>

#include "game/bot/BotModel.h"
#include "game/bot/RecipePlanner.h"

namespace ct::bot {

struct Action {
    enum class Kind { Wait, Tap } kind = Kind::Wait;
    std::string target;  // the station, guest or coin to tap
    std::string why;     // for the log
};

class AutoPlayer {
  public:
    explicit AutoPlayer(Recipes recipes) : recipes_(std::move(recipes)) {}
    Action Decide(const View& view) const;

  private:
    Recipes recipes_;
};

}  // namespace ct::bot
