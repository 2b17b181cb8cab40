// The bot's choice of what to do next in a level, from what it sees: collect coins, serve a
// guest what the cook holds, throw away what is burnt or useless, move a held item one station
// closer to an order, take a finished item off a station, or start on the most urgent order
// nobody is working on yet. Given a guest to work for, it starts no other guest's order (a
// person plans one order at a time), though it still hands over what it holds to whoever
// asks for it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
    Action Decide(const View& view, const std::string& focus = {}) const;
    // Taps still to make for a guest's open order from scratch (what a person reckons at a
    // glance); -1 when some food cannot be made here.
    int TapsFor(const View& view, const Guest& guest) const;

  private:
    // A plan depends only on what each station does (its kind and food, in order), never on
    // what it holds or how far along it is, so plans are kept until the stations change.
    void KeepPlansFor(const View& view) const;
    const std::optional<std::vector<Step>>& PlanFor(const RecipePlanner& planner,
                                                    const std::optional<Item>& start,
                                                    int target) const;

    Recipes recipes_;
    mutable std::vector<std::pair<StationKind, int>> layout_;
    mutable std::map<std::tuple<int, int, int>, std::optional<std::vector<Step>>> plans_;
    mutable RecipePlanner::Moves moves_;  // kept and dropped with the plans
};

}  // namespace ct::bot
