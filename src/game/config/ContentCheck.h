// The rules the shipped content must satisfy beyond loading: every order can be made with the
// stations open by then, every recipe can be built, targets and key thresholds fit the guests,
// tutorial levels hold what their guides use, and every sprite the tables name is drawn.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ct {

class DataManager;

struct ContentCheckInput {
    const DataManager* tables = nullptr;
    // Sprite names the art holds; none: sprite names are not checked.
    std::optional<std::set<std::string>> sprites;
    // Food ids set on station objects (cutting and ingredient tables, the café's snacks), by
    // station name value; a station missing here falls back to its upgrade record's foods.
    std::map<int, int> stationFoods;
    // Restaurant -> its decoration points (point index -> sprite lists drawn); a restaurant
    // missing here has its points unchecked.
    std::map<int, std::map<int, int>> decorationPoints;
    int startGold = 300;    // a new player's gold
    int startDiamonds = 0;  // and diamonds
    // The model is a serial cook: per level the human-paced bot earns from two thirds to one
    // and a half of it (the generator sets targets from the bots' measured runs), so these
    // floors catch a target far off what the guests can pay; the balance report judges each
    // level.
    float minGoldMargin = 0.6f;   // modelled income / gold target, at least
    float minGuestMargin = 0.6f;  // modelled guests served / guest target, at least
    int guestLooks = 6;           // guest templates 1..guestLooks
};

struct ContentProblem {
    std::string table;   // "level2", "guest", "cr", ...
    std::string record;  // "12", "level_4 guest 3", ...
    std::string field;   // "demandId", ...
    std::string message;
    std::string Text() const;  // "<table> <record> <field>: <message>"
};

// What the balance model makes of one level (ContentBalance.cpp).
struct LevelBalance {
    int restaurant = 0;
    int level = 0;
    int targetType = 0;
    int target = 0;
    int model = 0;  // gold earned (gold target) or guests served (guest target) in the model
    float margin = 0;
    int served = 0;
    int impatient = 0;  // not served before half their patience (unserved ones included)
    int guests = 0;
    int time = 0;
    int income = 0;  // gold the guests pay in the model, whatever the target
};

struct ContentReport {
    std::vector<ContentProblem> problems;
    std::vector<LevelBalance> balance;
    bool ok() const { return problems.empty(); }
};

ContentReport CheckContent(const ContentCheckInput& in);

// The kitchen side of the rules, exposed for the balance model and the tests.
namespace content {

// Restaurant (0, 1) of a station name value; -1 when it is no station. The trash can (0) is in
// both and reports 0.
int StationRestaurant(int station);
bool StationIn(int station, int restaurant);
// The upgrade record of a station name value (0 for the trash can, -1 for no station).
int StationCard(int station);
// The food a station gives or adds: fixed by the code, set on the station object, or listed by
// its food card (in station order); 0 when none is known.
int StationFood(const DataManager& dm, int station, const std::map<int, int>& stationFoods);
// Foods a set of open stations can hand to a guest under the recipe rule.
std::set<int> Makeable(const DataManager& dm, const std::set<int>& stations,
                       const std::map<int, int>& stationFoods);
// Stations open in a level of a restaurant: every level's unlocks up to it, plus the stations
// an upgrade grants once its card's station was open before the level.
std::set<int> OpenStations(const DataManager& dm, int restaurant, int level);

// One served guest's cook seconds and pay under the balance model.
float GuestWork(const DataManager& dm, const std::vector<int>& demands);
int GuestPay(const DataManager& dm, const std::vector<int>& demands);
// Card levels of a player's kitchen (a card not listed is at level 1).
using CardLevels = std::map<int, int>;
LevelBalance ModelLevel(const DataManager& dm, int restaurant, int level,
                        const CardLevels& kit = {});
// The kitchen of a player who goes on from level to level, as each level starts.
std::map<int, CardLevels> ProgressingKitchens(const DataManager& dm, int restaurant);

}  // namespace content

}  // namespace ct
