// The stations as the content check sees them: which restaurant has them, what each gives, and
// the recipe rule's closure over a set of open stations.
#include <algorithm>
#include <sstream>

#include "game/config/ContentCheck.h"
#include "game/config/DataManager.h"
#include "game/core/FoodTypes.h"

namespace ct::content {

namespace {

// Turns sets of open kitchen stations into the foods they can yield, all driven by one fixed
// station table. The small lookups read a row's restaurant, card or food from that table, while
// OpenStations collects the stations a level has reached from the level tables. Makeable accepts
// such a set, gathers what the stations supply, drops foods that still need a cooker, then
// combines the rest through the recipe table until nothing new appears. Nothing is cached, so
// results follow the DataManager tables, which have to be loaded first.
enum class Kind { Trash, Drink, Supply, Cooker, Tray, Adds, Topping, Tea };

// Rows of kStations fill these members by position, so swapping two int members would still
// compile but change what the rows mean.
struct Station {
    int value;
    int restaurant;  // 0, 1; -1 for both (the trash can)
    Kind kind;
    int food;      // fixed by the code; 0: from the station object or the records
    // Can differ from foodCard: station 13 upgrades with card 4 but takes its food from record 5.
    int card;      // upgrade record
    int foodCard;  // the record whose foods list this station's food at `slot`, when not fixed
    int slot;
};

// Station name values with their upgrade records. Cooked foods: griddles cook the patty and the
// sausage, ovens the cake bases. Toppings and the café's snacks are set on the station objects;
// without that their food card lists them in station order.
constexpr Station kStations[] = {
    {0, -1, Kind::Trash, 0, 0, 0, 0},     {1, 0, Kind::Drink, 1, 3, 0, 0},
    {2, 0, Kind::Drink, 2, 3, 0, 0},      {3, 0, Kind::Supply, 23, 7, 0, 0},
    {4, 0, Kind::Supply, 27, 8, 0, 0},    {5, 0, Kind::Cooker, 0, 1, 0, 0},
    {6, 0, Kind::Cooker, 0, 2, 0, 0},     {7, 0, Kind::Tray, 0, 6, 0, 0},
    {8, 0, Kind::Tray, 0, 6, 0, 0},       {9, 0, Kind::Adds, 0, 9, 9, 0},
    {10, 0, Kind::Supply, 3, 10, 0, 0},   {11, 0, Kind::Supply, 4, 10, 0, 0},
    {12, 0, Kind::Supply, 5, 10, 0, 0},   {13, 0, Kind::Topping, 0, 4, 5, 0},
    {14, 0, Kind::Topping, 0, 4, 5, 1},   {15, 0, Kind::Topping, 0, 4, 5, 2},
    {16, 1, Kind::Drink, 29, 14, 0, 0},   {17, 1, Kind::Drink, 28, 14, 0, 0},
    {18, 1, Kind::Supply, 68, 21, 0, 0},  {19, 1, Kind::Supply, 69, 22, 0, 0},
    {20, 1, Kind::Cooker, 0, 12, 0, 0},   {21, 1, Kind::Cooker, 0, 13, 0, 0},
    {23, 1, Kind::Tray, 0, 17, 0, 0},     {24, 1, Kind::Tray, 0, 17, 0, 0},
    {25, 1, Kind::Adds, 0, 23, 23, 0},    {26, 1, Kind::Adds, 0, 24, 24, 0},
    {27, 1, Kind::Supply, 0, 26, 26, 0},  {28, 1, Kind::Supply, 0, 26, 26, 1},
    {29, 1, Kind::Supply, 0, 26, 26, 2},  {30, 1, Kind::Topping, 0, 25, 16, 0},
    {31, 1, Kind::Topping, 0, 25, 16, 1}, {32, 1, Kind::Topping, 0, 25, 16, 2},
    {33, 1, Kind::Tea, 30, 15, 0, 0},     {34, 1, Kind::Adds, 0, 20, 20, 0},
};

// Stations no level lists: an upgrade of the card grants them once the card's station is open.
struct Granted {
    // Both are station name values, not card numbers.
    int station, after;
};
constexpr Granted kGranted[] = {{2, 1}, {8, 7}, {24, 23}};  // cards 3, 6 and 17

// Null for a value without a row, such as 22, so callers test the result. The pointer leads into
// the constant table and stays valid.
const Station* Find(int value) {
    for (const Station& s : kStations)
        if (s.value == value) return &s;
    return nullptr;
}

// Relies on the numbering: cookers 5 and 6 belong to restaurant 0, while 20 and 21 belong to
// restaurant 1.
bool CookedBy(int cooker, int food) {
    return cooker <= 6 ? (food == 23 || food == 27) : (food == 68 || food == 69);
}

// Spaces are kept, and the pieces are later compared as exact strings. Empty text gives no pieces.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');) out.push_back(piece);
    return out;
}

// Sorts as text, not as numbers: parts 9 and 23 give "23,9". The keys of synthesisFoodsDic must
// use the same order or the lookup misses.
std::string Key(std::vector<std::string> parts) {
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}

// The first source that knows the food wins: the fixed id, then the station object's entry, then
// the food card. A missing record or a list too short for the slot gives 0.
int FoodOf(const DataManager& dm, const Station& s, const std::map<int, int>& set) {
    if (s.food) return s.food;
    if (auto it = set.find(s.value); it != set.end()) return it->second;
    auto rec = dm.craftingTableDic.find(s.foodCard);
    if (rec == dm.craftingTableDic.end()) return 0;
    const auto& foods = rec->second.foodIdAry;
    return s.slot < static_cast<int>(foods.size()) ? foods[s.slot] : 0;
}

}  // namespace

int StationRestaurant(int station) {
    const Station* s = Find(station);
    if (!s) return -1;
    return s->restaurant < 0 ? 0 : s->restaurant;
}

bool StationIn(int station, int restaurant) {
    const Station* s = Find(station);
    return s && (s->restaurant < 0 || s->restaurant == restaurant);
}

int StationFood(const DataManager& dm, int station, const std::map<int, int>& stationFoods) {
    const Station* s = Find(station);
    return s ? FoodOf(dm, *s, stationFoods) : 0;
}

int StationCard(int station) {
    const Station* s = Find(station);
    return s ? s->card : -1;
}

std::set<int> Makeable(const DataManager& dm, const std::set<int>& stations,
                       const std::map<int, int>& stationFoods) {
    std::set<int> have, cooked;
    std::vector<int> adds, tops;
    for (int v : stations) {
        const Station* s = Find(v);
        if (!s) continue;
        int food = FoodOf(dm, *s, stationFoods);
        switch (s->kind) {
            case Kind::Drink:
            case Kind::Supply:
            case Kind::Tea:
                if (food) have.insert(food);
                break;
            case Kind::Cooker:
                for (int f : {23, 27, 68, 69})
                    if (CookedBy(v, f)) cooked.insert(f);
                break;
            case Kind::Adds:
                if (food) adds.push_back(food);
                break;
            case Kind::Topping:
                if (food) tops.push_back(food);
                break;
            default:
                break;
        }
    }
    // Runs after all stations are read, because a supply such as 3 comes before its cooker 5 in
    // the set.
    for (auto it = have.begin(); it != have.end();)
        it = FoodId::IsRawCookable(*it) && !cooked.count(*it) ? have.erase(it) : std::next(it);
    // Sets grown only when a recipe exists and its food is new, which is what lets the loop below
    // end.
    auto add = [&](const std::vector<std::string>& parts, bool& grown) {
        auto r = dm.synthesisFoodsDic.find(Key(parts));
        if (r != dm.synthesisFoodsDic.end() && have.insert(r->second).second) grown = true;
    };
    for (bool grown = true; grown;) {
        grown = false;
        // Walks a copy, so foods found in this round are first combined in the next one.
        for (int f : std::vector<int>(have.begin(), have.end())) {
            for (int c : adds)
                if (FoodId::IsRawCookable(f) || f == 30)
                    add({std::to_string(f), std::to_string(c)}, grown);
            auto food = dm.foodDic.find(f);
            if (food == dm.foodDic.end() || food->second.compositeId == "-1") continue;
            auto parts = Split(food->second.compositeId);
            if (std::count(parts.begin(), parts.end(), "30")) continue;  // teas take no topping
            // Adds one topping at a time, so a food with two is reached only if a recipe for one
            // of them exists on the way. Parts "23,9" with topping 12 look up "12,23,9".
            for (int t : tops) {
                if (std::count(parts.begin(), parts.end(), std::to_string(t))) continue;
                auto more = parts;
                more.push_back(std::to_string(t));
                add(more, grown);
            }
        }
    }
    return have;
}

// Other restaurant numbers return an empty set; without that check they would read restaurant 1's
// levels.
std::set<int> OpenStations(const DataManager& dm, int restaurant, int level) {
    std::set<int> open;
    std::map<int, int> first;
    if (restaurant != 0 && restaurant != 1) return open;
    for (const auto& [id, rec] : restaurant == 0 ? dm._levelDic : dm._levelDic2) {
        // The map is ordered by level, so the first id past the limit ends the search.
        if (id > level) break;
        for (int s : rec.unlockCrafting) {
            if (s < 0) continue;
            open.insert(s);
            // emplace keeps the existing entry, so a station listed again retains its earliest
            // level.
            first.emplace(s, id);
        }
    }
    for (const Granted& g : kGranted) {
        auto it = first.find(g.after);
        // Strictly earlier: if station 1 first opens in level 3, station 2 counts from level 4.
        if (it != first.end() && it->second < level) open.insert(g.station);
    }
    return open;
}

}  // namespace ct::content
