// A plain model of one level's service, so a target can be held against what its guests pay.
// It plays at a person's pace, as the human-paced bot does: one cook serves the seated guests
// first come first served, one order at a time; a food costs him taps (the reaction, a walk and
// an action, 2.1 s each) plus half its station's make time (he works on while a griddle or a
// machine runs), and handing it over one tap more. A guest sits once its arrival delay has
// passed (counted from the last time a guest sat or left: each restarts the arrival timer) and
// a seat is free (the line waits while every seat is taken) and orders 2.5 s later; its foods
// are handed over one by one, each giving back 0.3 of its patience, and it is served if the last
// comes before its patience or the level time runs out (it pays its level-1 prices and the
// tip), else it pays for what it got. The cook's seconds are scaled by the restaurant's pace, so
// that over a restaurant the model earns what the human-paced bot does. The level generator
// (tools/content-gen/balance.py) runs the same model, and sets targets from it as the bots'
// measured runs correct it per level.
#include <algorithm>
#include <sstream>

#include "game/config/ContentCheck.h"
#include "game/config/DataManager.h"
#include "game/config/TableRecords.h"

namespace ct::content {

namespace {

constexpr double kTap = 1.5 + 0.6;  // the walk and the action, and the reaction before
constexpr double kOrderDelay = 2.5;
constexpr int kGuestTaps = 2;          // serving and collecting the coins
constexpr double kPatienceBack = 0.3;  // of the patience, given back by each food handed over
// Of a make time the cook waits for: he works on meanwhile, on the order's other foods too.
constexpr double kFirstShare = 0.5, kLaterShare = 0.25;
// The model cook's seconds against the human-paced bot's, by restaurant: fitted so the model
// earns what the bot earns on average over a restaurant's levels (the generator's COOK_PACE).
constexpr double kCookPace[] = {0.68, 0.82};

// The cards that unlock with another one, as the upgrade screen pairs them.
constexpr std::pair<int, int> kCompanions[] = {{3, 11}, {4, 5}, {14, 18}, {15, 19}, {25, 16}};
constexpr int kStartGold = 300;
constexpr int kFirstWinDiamonds = 1;

int LevelOf(const CardLevels& kit, int card) {
    auto it = kit.find(card);
    return it == kit.end() ? 1 : it->second;
}

template <typename T>
T AtLevel(const std::vector<T>& values, int level) {
    if (values.empty()) return T{};
    return values[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(values.size())) - 1)];
}

double MakeTime(const DataManager& dm, int card, const CardLevels& kit) {
    auto it = dm.craftingTableDic.find(card);
    if (it == dm.craftingTableDic.end()) return 0;
    return AtLevel(it->second.makeTimeAry, LevelOf(kit, card));
}

std::vector<int> Parts(const FoodData& f) {
    std::vector<int> out;
    if (f.compositeId == "-1") return out;
    std::stringstream in(f.compositeId);
    for (std::string piece; std::getline(in, piece, ',');) out.push_back(std::atoi(piece.c_str()));
    return out;
}

bool Has(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Cook seconds for one food with the kit's stations; `share` of each make time is waited for.
double FoodWork(const DataManager& dm, int id, const CardLevels& kit, double share = kFirstShare) {
    auto mt = [&dm, &kit, share](int card) { return share * MakeTime(dm, card, kit); };
    auto it = dm.foodDic.find(id);
    std::vector<int> parts = it == dm.foodDic.end() ? std::vector<int>{} : Parts(it->second);
    if (!parts.empty()) {
        if (Has(parts, 30)) return 3 * kTap + mt(15);
        bool grill = Has(parts, 23) || Has(parts, 27);
        double toppings = static_cast<double>(parts.size()) - 2;
        return 4 * kTap + mt(grill ? 1 : 12) + toppings * (2 * kTap + mt(grill ? 4 : 25));
    }
    if (id == 1 || id == 2) return 2 * kTap + mt(3);
    if (id == 28 || id == 29) return 2 * kTap + mt(14);
    if (id == 30) return 2 * kTap + mt(15);
    return kTap;  // snacks
}

// A food's price at the level of the food card that lists it; a dish's, its parts' sum.
int Price(const DataManager& dm, int id, const CardLevels& kit) {
    auto it = dm.foodDic.find(id);
    if (it == dm.foodDic.end()) return 0;
    std::vector<int> parts = Parts(it->second);
    if (parts.empty()) {
        int level = 1;
        for (const auto& [card, rec] : dm.craftingTableDic)
            if (Has(rec.foodIdAry, id)) level = LevelOf(kit, card);
        return AtLevel(it->second.priceAry, level);
    }
    int sum = 0;
    for (int p : parts) sum += Price(dm, p, kit);
    return sum;
}

int Pay(const DataManager& dm, const std::vector<int>& demands, const CardLevels& kit) {
    int price = 0;
    for (int f : demands) price += Price(dm, f, kit);
    return price + static_cast<int>(price * static_cast<double>(Const::TipRatio));
}

}  // namespace

float GuestWork(const DataManager& dm, const std::vector<int>& demands) {
    double w = kGuestTaps * kTap;
    for (int f : demands) w += FoodWork(dm, f, {});
    return static_cast<float>(w);
}

int GuestPay(const DataManager& dm, const std::vector<int>& demands) {
    return Pay(dm, demands, {});
}

LevelBalance ModelLevel(const DataManager& dm, int restaurant, int level, const CardLevels& kit) {
    LevelBalance b;
    b.restaurant = restaurant;
    b.level = level;
    const auto& levels = restaurant == 0 ? dm._levelDic : dm._levelDic2;
    const auto& guestTable = restaurant == 0 ? dm._guestLevelDic : dm._guestLevelDic2;
    auto rec = levels.find(level);
    auto list = guestTable.find(Const::LevelKeyPrefix + std::to_string(level));
    if (rec == levels.end() || list == guestTable.end()) return b;
    const LevelData& l = rec->second;
    b.targetType = l.targetType;
    b.target = l.targetType == 2 ? l.targetNum : l.targetAmount;
    b.time = l.clearanceTime;
    b.guests = static_cast<int>(list->second.size());
    const double pace = kCookPace[restaurant == 1 ? 1 : 0];
    std::vector<double> seats(static_cast<size_t>(std::max(1, l.barCounterNum)), 0.0);
    // The arrival timer starts again in full each time a guest sits and each time one leaves.
    double start = 0, cook = 0;
    std::vector<double> leaves;
    int income = 0;
    for (const GuestBehaviorData& g : list->second) {
        std::vector<int> demands = g.GetDemandIds().value_or(std::vector<int>{});
        double arrive = start + g.timeInterval;
        std::sort(leaves.begin(), leaves.end());
        for (double t : leaves)
            if (start < t && t < arrive) arrive = t + g.timeInterval;
        auto seat = std::min_element(seats.begin(), seats.end());
        double clock = std::max(arrive, *seat);
        start = clock;
        double ready = clock + kOrderDelay;
        // The foods are made and handed over one by one; each one handed over gives back part
        // of the patience, and a guest who runs out of it pays for what it got, without tip.
        // (The same steps and sums as the generator's, so both round alike.)
        const double wait = g.waitTime, end = l.clearanceTime;
        double deadline = ready + wait;
        double t = std::max(ready, cook);
        std::vector<int> got;
        bool calm = true;
        for (int f : demands) {
            double d =
                t + pace * (FoodWork(dm, f, kit, got.empty() ? kFirstShare : kLaterShare) + kTap);
            if (d > deadline || d > end) break;
            calm = calm && d <= deadline - 0.5 * wait;
            got.push_back(f);
            t = d;
            deadline = d + std::min(wait, deadline - d + kPatienceBack * wait);
        }
        if (got.size() == demands.size()) {
            double done = t + pace * kTap;  // the coins
            income += Pay(dm, demands, kit);
            ++b.served;
            cook = done;
            *seat = done + 1;
            leaves.push_back(done);
            if (!calm) ++b.impatient;
        } else {
            if (!got.empty()) {
                for (int f : got) income += Price(dm, f, kit);
                cook = std::min(deadline, end);  // the cook was on the next food
            }
            *seat = deadline;
            leaves.push_back(*seat);
            ++b.impatient;
        }
    }
    b.income = income;
    b.model = l.targetType == 2 ? b.served : income;
    b.margin = b.target > 0 ? static_cast<float>(b.model) / static_cast<float>(b.target) : 0.f;
    return b;
}

// Between levels the player buys upgrades one at a time, the cheapest card first (the upgrade
// screen's recommendation) among those the stations opened so far unlock, while gold and
// diamonds allow; each level won pays what the guests paid in the model and a diamond.
std::map<int, CardLevels> ProgressingKitchens(const DataManager& dm, int restaurant) {
    std::vector<int> cards;  // the screen's order: station and space cards, then food cards
    for (bool foods : {false, true})
        for (const auto& [id, rec] : dm.craftingTableDic)
            if (((id >= 12 && id <= 26) == (restaurant == 1)) && Has(rec.foodIdAry, -1) != foods)
                cards.push_back(id);
    const auto& levels = restaurant == 0 ? dm._levelDic : dm._levelDic2;
    std::map<int, CardLevels> out;
    CardLevels kit;
    int gold = kStartGold, diamonds = 0;
    for (const auto& [level, record] : levels) {
        std::set<int> unlocked;
        for (int station : OpenStations(dm, restaurant, std::max(1, level - 1))) {
            int card = StationCard(station);
            if (card <= 0) continue;
            unlocked.insert(card);
            for (auto [a, b] : kCompanions)
                if (a == card) unlocked.insert(b);
        }
        for (;;) {
            int best = -1, price = 0;
            for (int c : cards) {
                const CraftingTableData& rec = dm.craftingTableDic.at(c);
                const int lv = LevelOf(kit, c);
                if (!unlocked.count(c) || rec.AtTop(lv - 1)) continue;
                if (best < 0 || rec.upGoldAry[static_cast<size_t>(lv - 1)] < price) {
                    best = c;
                    price = rec.upGoldAry[static_cast<size_t>(lv - 1)];
                }
            }
            if (best < 0) break;
            const int lv = LevelOf(kit, best);
            const int dia = AtLevel(dm.craftingTableDic.at(best).upDiamondsAry, lv);
            if (gold < price || diamonds < dia) break;
            gold -= price;
            diamonds -= dia;
            kit[best] = lv + 1;
        }
        out[level] = kit;
        gold += ModelLevel(dm, restaurant, level, kit).income;
        diamonds += kFirstWinDiamonds;
    }
    return out;
}

}  // namespace ct::content
