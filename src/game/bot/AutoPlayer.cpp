#include "game/bot/AutoPlayer.h"

#include <algorithm>
#include <limits>

namespace ct::bot {

namespace {

struct Demand {
    int guest = 0;
    int food = 0;
    float patience = 0;
    bool covered = false;
};

// Something on its way to an order: in a hand, or on a station.
struct Work {
    bool held = false;
    bool right = false;
    int station = -1;
    Item item;
    int demand = -1;
    std::vector<Step> plan;
};

Action Tap(const std::string& target, std::string why) {
    return {Action::Kind::Tap, target, std::move(why)};
}

int FindStation(const View& v, StationKind kind) {
    for (size_t i = 0; i < v.stations.size(); ++i)
        if (v.stations[i].kind == kind) return static_cast<int>(i);
    return -1;
}

// An idle station doing the same job as `s` (the planner names the first of several griddles).
int IdleTwin(const View& v, const Station& s) {
    for (size_t i = 0; i < v.stations.size(); ++i) {
        const Station& t = v.stations[i];
        if (t.kind == s.kind && t.food == s.food && t.state == StationState::Idle)
            return static_cast<int>(i);
    }
    return -1;
}

// What a station's item will be when the station is done with it.
std::optional<Item> StationWork(const RecipePlanner& planner, const Station& s) {
    switch (s.kind) {
        case StationKind::Cooker:
            if (!s.item || s.item->state == ItemState::Burnt) return std::nullopt;
            return Item{s.item->id, ItemState::Cooked};
        case StationKind::Topping:
            if (!s.item) return std::nullopt;
            if (s.state == StationState::Busy) return planner.Apply(s, s.item);
            return s.item;
        case StationKind::Drink:
        case StationKind::Cup:
            if (s.state == StationState::Idle) return std::nullopt;
            return Item{s.food, ItemState::Ready};
        case StationKind::Tray:
            return s.item;
        default:
            return std::nullopt;
    }
}

}  // namespace

void AutoPlayer::KeepPlansFor(const View& v) const {
    bool same = layout_.size() == v.stations.size();
    for (size_t i = 0; same && i < v.stations.size(); ++i)
        same = layout_[i] == std::make_pair(v.stations[i].kind, v.stations[i].food);
    if (same) return;
    layout_.clear();
    for (const Station& s : v.stations) layout_.emplace_back(s.kind, s.food);
    plans_.clear();
    moves_.clear();
}

const std::optional<std::vector<Step>>& AutoPlayer::PlanFor(const RecipePlanner& planner,
                                                            const std::optional<Item>& start,
                                                            int target) const {
    const auto key = start ? std::make_tuple(start->id, static_cast<int>(start->state), target)
                           : std::make_tuple(-1, -1, target);
    auto it = plans_.find(key);
    if (it == plans_.end()) it = plans_.emplace(key, planner.Plan(start, target)).first;
    return it->second;
}

int AutoPlayer::TapsFor(const View& v, const Guest& guest) const {
    RecipePlanner planner(recipes_, v.stations, &moves_);
    KeepPlansFor(v);
    int taps = 0;
    for (int food : guest.demands) {
        const auto& plan = PlanFor(planner, std::nullopt, food);
        if (!plan) return -1;
        taps += static_cast<int>(plan->size()) + 1;  // and handing it over
    }
    return taps;
}

Action AutoPlayer::Decide(const View& v, const std::string& focus) const {
    if (!v.coins.empty()) return Tap(v.coins.front(), "collect the coins");
    if (!v.cookIdle) return {};
    RecipePlanner planner(recipes_, v.stations, &moves_);
    KeepPlansFor(v);
    const int trash = v.noThrowing ? -1 : FindStation(v, StationKind::Trash);

    std::vector<Demand> demands;
    for (size_t g = 0; g < v.guests.size(); ++g)
        for (int food : v.guests[g].demands)
            demands.push_back({static_cast<int>(g), food, v.guests[g].patience});
    // The guest worked for comes first, then the least patient.
    auto mine = [&](const Demand& d) { return !focus.empty() && v.guests[d.guest].name == focus; };
    std::stable_sort(demands.begin(), demands.end(), [&](const Demand& a, const Demand& b) {
        if (mine(a) != mine(b)) return mine(a);
        return a.patience < b.patience;
    });

    std::vector<Work> work;
    auto add = [&work](bool held, bool right, int station, Item item) {
        Work w;
        w.held = held;
        w.right = right;
        w.station = station;
        w.item = item;
        work.push_back(std::move(w));
    };
    if (v.right) add(true, true, -1, *v.right);
    if (v.left) add(true, false, -1, *v.left);
    for (size_t i = 0; i < v.stations.size(); ++i)
        if (auto item = StationWork(planner, v.stations[i]))
            add(false, false, static_cast<int>(i), *item);

    // Each order gets the piece of work closest to it, most impatient guest first.
    for (size_t d = 0; d < demands.size(); ++d) {
        int best = -1;
        size_t bestLen = std::numeric_limits<size_t>::max();
        std::vector<Step> bestPlan;
        for (size_t w = 0; w < work.size(); ++w) {
            if (work[w].demand >= 0) continue;
            const auto& plan = PlanFor(planner, work[w].item, demands[d].food);
            if (plan && plan->size() < bestLen) {
                best = static_cast<int>(w);
                bestLen = plan->size();
                bestPlan = *plan;
            }
        }
        if (best < 0) continue;
        work[best].demand = static_cast<int>(d);
        work[best].plan = std::move(bestPlan);
        demands[d].covered = true;
    }
    const int freeHands = !v.right + !v.left;

    // Serve what is ready in hand.
    for (const Work& w : work)
        if (w.held && w.demand >= 0 && w.plan.empty())
            return Tap(v.guests[demands[w.demand].guest].name, "serve");
    // Burnt food only blocks a hand.
    if (trash >= 0 && ((v.right && v.right->state == ItemState::Burnt) ||
                       (v.left && v.left->state == ItemState::Burnt)))
        return Tap(v.stations[trash].name, "throw away burnt food");
    // Move a held item one station on.
    for (const Work& w : work) {
        if (!w.held || w.demand < 0 || w.plan.empty()) continue;
        const Station& s = v.stations[w.plan.front().station];
        if (s.kind == StationKind::Cooker || s.kind == StationKind::Topping) {
            int idle = IdleTwin(v, s);
            if (idle >= 0) return Tap(v.stations[idle].name, "put it on");
            // With both hands full a topping table swaps: the dish goes on, the finished one
            // comes off.
            if (s.kind == StationKind::Topping && freeHands == 0)
                for (const Station& t : v.stations)
                    if (t.kind == s.kind && t.food == s.food && t.state == StationState::Waiting)
                        return Tap(t.name, "swap it in");
            continue;
        }
        return Tap(s.name, "add to it");
    }
    // Take finished items off their stations.
    if (freeHands > 0) {
        for (const Work& w : work) {
            if (w.held || w.demand < 0) continue;
            const Station& s = v.stations[w.station];
            if (s.state == StationState::Waiting && s.kind != StationKind::Cup)
                return Tap(s.name, "take it");
            if (s.kind == StationKind::Cup && s.state == StationState::Waiting)
                return Tap(s.name, "take a cup");
        }
        for (const Station& s : v.stations)
            if (s.kind == StationKind::Cooker && s.item && s.item->state == ItemState::Burnt)
                return Tap(s.name, "clear the burnt food");
        // Cooked food nobody is waiting for any more burns if it stays on.
        for (const Station& s : v.stations)
            if (s.kind == StationKind::Cooker && s.state == StationState::Waiting && s.item &&
                s.item->state == ItemState::Cooked && freeHands == 2)
                return Tap(s.name, "save it from burning");
    }
    // Start on the most urgent order nobody is making.
    if (freeHands > 0) {
        for (const Demand& d : demands) {
            if (d.covered || (!focus.empty() && !mine(d))) continue;
            const auto& plan = PlanFor(planner, std::nullopt, d.food);
            if (!plan || plan->empty()) continue;
            const Station& first = v.stations[plan->front().station];
            switch (first.kind) {
                case StationKind::Supply: {
                    // A raw item waits in a hand for a free cooker; keep the other hand free.
                    bool needsCooker = plan->size() > 1 &&
                                       v.stations[(*plan)[1].station].kind == StationKind::Cooker;
                    if (needsCooker && freeHands < 2 &&
                        IdleTwin(v, v.stations[(*plan)[1].station]) < 0)
                        continue;
                    return Tap(first.name, "start an order");
                }
                case StationKind::Drink: {
                    int idle = IdleTwin(v, first);
                    if (idle >= 0) return Tap(v.stations[idle].name, "pour a drink");
                    continue;
                }
                case StationKind::Cup: {
                    const int table = FindStation(v, StationKind::TeaTable);
                    bool emptyCup = false;
                    for (const Station& s : v.stations)
                        emptyCup |= s.kind == StationKind::Cup && s.state == StationState::Idle;
                    if (table >= 0 && emptyCup && v.stations[table].state == StationState::Idle)
                        return Tap(v.stations[table].name, "brew milky tea");
                    continue;
                }
                default:
                    continue;
            }
        }
    }
    // Both hands full: park one on an empty tray (a later guest may want it), else the trash
    // can takes the left item when it is of no use (throwing away costs its price).
    if (freeHands == 0)
        for (const Station& s : v.stations)
            if (s.kind == StationKind::Tray && !s.item) return Tap(s.name, "park it");
    if (freeHands == 0 && trash >= 0) {
        bool leftUseful = false;
        for (const Work& w : work) leftUseful |= w.held && !w.right && w.demand >= 0;
        if (!leftUseful) return Tap(v.stations[trash].name, "free a hand");
    }
    return {};
}

}  // namespace ct::bot
