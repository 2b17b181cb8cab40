/*
 * Checks the game's content tables against each other and against the numbers the code relies on,
 * and collects what does not fit as a list of problems. CheckContent hands the input to a Checker,
 * whose Run goes through foods, upgrade records, both restaurants, guided levels, boxes,
 * decoration, wheel, shops and sprites; a step adds its findings to one shared report and the next
 * goes on regardless. Each level with guests and a known target type is also played through
 * ModelLevel with the kitchen a progressing player would have by then. Those balances go into the
 * report beside the problems, and the margins in the input decide which of them count as problems.
 */
#include "game/config/ContentCheck.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "game/config/DataManager.h"
#include "game/config/Recipe.h"

namespace ct {

// The field is left out when a problem concerns a whole record or table: {"level", "-", "", "no
// levels"} reads "level -: no levels", while a problem with a field reads like "food 40 priceAry:
// no price".
std::string ContentProblem::Text() const {
    std::string where = table + " " + record;
    if (!field.empty()) where += " " + field;
    return where + ": " + message;
}

namespace {

using content::Makeable;
using content::OpenStations;

// Foods the code gives a fixed meaning; they must be in the table.
constexpr int kCodeFoods[] = {1, 2, 3, 4, 5, 23, 27, 28, 29, 30, 68, 69};
// Timed station cards: their make times follow their level.
constexpr int kTimedCards[] = {1, 2, 3, 4, 12, 13, 14, 15, 25};
// Cards unlocked with another one rather than by a station of their own.
constexpr int kCompanionCards[] = {5, 11, 16, 18, 19};
// A level's box is id / 20 + 1 in whole numbers, so level 19 belongs to box 1 and level 20 already
// to box 2.
constexpr int kLevelsPerBox = 20;

std::string Str(int v) {
    return std::to_string(v);
}

// An empty text gives no pieces and a comma at the end adds none, but two commas in a row give an
// empty piece, which std::atoi later reads as 0.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');) out.push_back(piece);
    return out;
}

// Builds the text under which synthesisFoodsDic lists a recipe. The parts are sorted as text, not
// as numbers: 5, 23 and 2 become "2,23,5", because "23" comes before "5". Sorting the ints instead
// would give "2,5,23" and the lookup would miss.
std::string Key(std::vector<int> ids) {
    std::vector<std::string> parts;
    for (int i : ids) parts.push_back(Str(i));
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// One check run over one set of tables. It keeps references to the input and its tables, so both
// must outlive it.
class Checker {
  public:
    // Dereferences in.tables at once; the caller must have ruled out null before, as CheckContent
    // does.
    explicit Checker(const ContentCheckInput& in) : in_(in), dm_(*in.tables) {}

    // To be called once per Checker: the report is moved out at the end, and a member would
    // otherwise be copied on return.
    ContentReport Run() {
        Foods();
        Records();
        for (int r : {0, 1}) Restaurant(r);
        Tutorials();
        Boxes();
        Decoration();
        WheelAndShops();
        Sprites();
        return std::move(report_);
    }

  private:
    const ContentCheckInput& in_;
    const DataManager& dm_;
    ContentReport report_;
    std::map<int, std::map<int, content::CardLevels>> kitchens_;  // by restaurant, then level

    // Only notes the problem and returns. A check whose following lines need the missing value
    // must itself skip them with continue, return or else.
    void Fail(const std::string& table, const std::string& record, const std::string& field,
              const std::string& message) {
        report_.problems.push_back({table, record, field, message});
    }

    const std::map<int, LevelData>& Levels(int r) const {
        return r == 0 ? dm_._levelDic : dm_._levelDic2;
    }
    const std::map<std::string, std::vector<GuestBehaviorData>>& Guests(int r) const {
        return r == 0 ? dm_._guestLevelDic : dm_._guestLevelDic2;
    }
    static const char* LevelTable(int r) { return r == 0 ? "level" : "level2"; }
    static const char* GuestTable(int r) { return r == 0 ? "guest" : "guest2"; }

    // Tries the station numbers 0 to 34 and keeps those StationIn assigns to restaurant r. A
    // station numbered above 34 would need this bound raised, and the one in Records with it.
    std::set<int> AllStations(int r) const {
        std::set<int> all;
        for (int s = 0; s <= 34; ++s)
            if (content::StationIn(s, r)) all.insert(s);
        return all;
    }

    int StationFood(int station) const {
        return content::StationFood(dm_, station, in_.stationFoods);
    }

    // Finds the food made from these parts, in whatever order they are given. 0 stands for "no
    // such recipe"; Guided relies on that and reports a 0 as an order that cannot match.
    int Dish(const std::vector<int>& parts) const {
        auto it = dm_.synthesisFoodsDic.find(Key(parts));
        return it == dm_.synthesisFoodsDic.end() ? 0 : it->second;
    }

    void Foods() {
        for (int id : kCodeFoods)
            if (!dm_.foodDic.count(id))
                Fail("food", Str(id), "id", "the game's code needs this food");
        // A compositeId of "-1" marks a food that is not put together from others, so only its
        // price is looked at here and the recipe tests are skipped.
        for (const auto& [id, f] : dm_.foodDic) {
            if (f.priceAry.empty()) Fail("food", Str(id), "priceAry", "no price");
            if (f.compositeId == "-1") continue;
            // The recipe lookups and the hands' whole-id search only know the sorted form.
            if (!IsCanonicalRecipe(f.compositeId))
                Fail("food", Str(id), "compositeId",
                     "recipe " + f.compositeId + " is not sorted as text without repeats");
            auto pieces = Split(f.compositeId);
            for (const auto& p : pieces) {
                // A piece that is no number becomes 0 here and is reported as an unknown part,
                // unless the table has a food 0. The message quotes the piece as written.
                int part = std::atoi(p.c_str());
                if (!dm_.foodDic.count(part))
                    Fail("food", Str(id), "compositeId", "part " + p + " is no food");
            }
            // synthesisFoodsDic holds one food per recipe text. If foods 40 and 41 both had the
            // recipe "22,23" and the map held 40, food 41 would be reported, since looking the
            // recipe up could never lead to it.
            if (dm_.synthesisFoodsDic.count(f.compositeId) &&
                dm_.synthesisFoodsDic.at(f.compositeId) != id)
                Fail("food", Str(id), "compositeId",
                     "the recipe " + f.compositeId + " already makes food " +
                         Str(dm_.synthesisFoodsDic.at(f.compositeId)));
            // The weak hand cooks a dish's second key id: the patty or the sausage.
            for (const char* cooked : {"23", "27"})
                if (std::count(pieces.begin(), pieces.end(), cooked) && pieces.size() > 1 &&
                    pieces[1] != cooked)
                    Fail("food", Str(id), "compositeId",
                         "key " + f.compositeId + " must have " + cooked + " second");
        }
        // The two restaurants are worked out separately, with all their stations open. A recipe
        // that needs stations from both is in neither set and is reported, because a guest's dish
        // has to come from one kitchen.
        std::set<int> all0 = Makeable(dm_, AllStations(0), in_.stationFoods);
        std::set<int> all1 = Makeable(dm_, AllStations(1), in_.stationFoods);
        for (const auto& [id, f] : dm_.foodDic)
            if (f.compositeId != "-1" && !all0.count(id) && !all1.count(id))
                Fail("food", Str(id), "compositeId",
                     "recipe " + f.compositeId +
                         " cannot be built with either restaurant's stations");
    }

    void Records() {
        std::set<int> cards(std::begin(kCompanionCards), std::end(kCompanionCards));
        // Stations without a card of their own give no positive number and are passed over; the
        // companion cards are added from the list above because no station leads to them.
        for (int s = 1; s <= 34; ++s)
            if (content::StationCard(s) > 0) cards.insert(content::StationCard(s));
        for (int id : cards)
            if (!dm_.craftingTableDic.count(id))
                Fail("cr", Str(id), "id", "upgrade record missing");
        for (const auto& [id, c] : dm_.craftingTableDic) {
            std::string rec = Str(id);
            if (c.maxLevel < 1) Fail("cr", rec, "maxLevel", "must be at least 1");
            // maxLevel counts the upgrades, not the levels: a card with maxLevel 2 goes through
            // levels 1 to 3, so it needs two prices but three make times and three food prices.
            // The max with 0 keeps a negative maxLevel from turning into a huge size_t.
            size_t top = static_cast<size_t>(std::max(0, c.maxLevel));
            if (c.upGoldAry.size() < top)
                Fail("cr", rec, "upGoldAry", "fewer prices than maxLevel");
            if (c.upDiamondsAry.size() < top)
                Fail("cr", rec, "upDiamondsAry", "fewer prices than maxLevel");
            for (int v : c.upGoldAry)
                if (v < 0) Fail("cr", rec, "upGoldAry", "negative price");
            if (c.foodIdAry.empty()) Fail("cr", rec, "foodIdAry", "empty (-1 for a station card)");
            // A -1 among the foods marks a station or space card. The other cards raise the prices
            // of the foods they list, so they are held against the food table below instead of
            // against make times.
            bool station = Contains(c.foodIdAry, -1);
            if (station &&
                Contains(std::vector<int>(std::begin(kTimedCards), std::end(kTimedCards)), id)) {
                if (c.makeTimeAry.size() < top + 1)
                    Fail("cr", rec, "makeTimeAry",
                         "needs a make time for each of levels 1.." + Str(c.maxLevel + 1));
                for (int t : c.makeTimeAry)
                    if (t <= 0) Fail("cr", rec, "makeTimeAry", "make times must be above 0");
            }
            if (!station)
                for (int food : c.foodIdAry) {
                    auto f = dm_.foodDic.find(food);
                    if (f == dm_.foodDic.end())
                        Fail("cr", rec, "foodIdAry",
                             "food " + Str(food) + " is not in the food table");
                    else if (f->second.priceAry.size() < top + 1)
                        Fail("food", Str(food), "priceAry",
                             "card " + rec + " raises it to level " + Str(c.maxLevel + 1) +
                                 "; prices missing");
                }
        }
        // The drink-upgrade guide has the player buy card 3 after the first level.
        auto drink = dm_.craftingTableDic.find(3);
        auto first = dm_._levelDic.find(1);
        if (drink != dm_.craftingTableDic.end() && first != dm_._levelDic.end() &&
            !drink->second.upGoldAry.empty() && !drink->second.upDiamondsAry.empty()) {
            // Winning level 1 brings at least its target in gold, so the start gold plus that
            // target is the least a player can hold. With 300 at the start and a target of 200, a
            // first price of 500 passes and 501 is reported. The diamond test below adds 1 for the
            // win in the same way.
            int gold = in_.startGold + first->second.targetAmount;
            if (drink->second.upGoldAry[0] > gold)
                Fail("cr", "3", "upGoldAry",
                     "first price " + Str(drink->second.upGoldAry[0]) + " above the " + Str(gold) +
                         " gold a player has after level 1");
            if (drink->second.upDiamondsAry[0] > in_.startDiamonds + 1)
                Fail("cr", "3", "upDiamondsAry", "first price not affordable after level 1");
        }
    }

    void Restaurant(int r) {
        const auto& levels = Levels(r);
        const char* lt = LevelTable(r);
        if (levels.empty()) Fail(lt, "-", "", "no levels");
        int n = 0;
        for (const auto& [id, l] : levels) {
            // After a gap the count goes on from the id found, so one gap gives one problem: ids
            // 1, 2, 4, 5 report only the missing 3. When the loop ends, n is the last level's id.
            if (id != ++n) {
                Fail(lt, Str(n), "id",
                     "levels must be numbered 1.." + Str(static_cast<int>(levels.size())));
                n = id;
            }
            Level(r, l);
        }
        // Asks for the stations one level past the last, which is as far as the unlocks can go; a
        // station still closed then is out of every player's reach.
        std::set<int> open = OpenStations(dm_, r, n + 1);
        for (int s : AllStations(r))
            if (!open.count(s))
                Fail(lt, "-", "unlockCrafting", "station " + Str(s) + " is never unlocked");
    }

    // Tests one level's own fields first, then its guests, and last its target against the model.
    // A failed test does not stop the later ones, except where they need the value it found
    // missing.
    void Level(int r, const LevelData& l) {
        const char* lt = LevelTable(r);
        std::string rec = Str(l.id);
        std::string key = "level_" + rec;
        auto gl = Guests(r).find(key);
        // A level without a guest list and one with an empty list both count as 0 guests; the
        // model is skipped for either, as there would be nothing to serve.
        size_t guestCount = gl == Guests(r).end() ? 0 : gl->second.size();
        if (!guestCount) Fail(GuestTable(r), key, "", "no guest records for the level");
        if (!dm_.levelBoxDic.count(l.id / kLevelsPerBox + 1))
            Fail(lt, rec, "id", "no level box " + Str(l.id / kLevelsPerBox + 1) + " in lbox");
        if (l.targetType != 1 && l.targetType != 2) Fail(lt, rec, "targetType", "must be 1 or 2");
        if (l.clearanceTime <= 0) Fail(lt, rec, "clearanceTime", "must be above 0");
        if (l.barCounterNum < 1 || l.barCounterNum > 4)
            Fail(lt, rec, "barCounterNum", "seats 1..4");
        if (l.hardType != 0 && l.hardType != 1) Fail(lt, rec, "hardType", "must be 0 or 1");
        for (int s : l.specialFail)
            if (s != -1 && (s < 1 || s > 4))
                Fail(lt, rec, "specialFail", Str(s) + " is no failure type");
        for (int s : l.unlockCrafting)
            if (s != -1 && !content::StationIn(s, r))
                Fail(lt, rec, "unlockCrafting", Str(s) + " is no station of restaurant " + Str(r));
        // Target type 2 counts guests served and uses the targetNum fields; any other type is read
        // as a gold target here, even one already reported as invalid.
        const auto& keys = l.targetType == 2 ? l.targetNumKey : l.targetAmountKey;
        const char* keyField = l.targetType == 2 ? "targetNumKey" : "targetAmountKey";
        int target = l.targetType == 2 ? l.targetNum : l.targetAmount;
        // The comparisons in the other branch index keys[0] and keys[1], so they wait for a list
        // of exactly two. With thresholds 100 and 200, a target of 200 still fits on the bar and
        // 201 does not.
        if (keys.size() != 2) {
            Fail(lt, rec, keyField, "needs two thresholds");
        } else {
            if (target <= 0)
                Fail(lt, rec, l.targetType == 2 ? "targetNum" : "targetAmount", "must be above 0");
            if (keys[0] > keys[1])
                Fail(lt, rec, keyField, "the first threshold is above the second");
            if (target > keys[1])
                Fail(lt, rec, keyField,
                     "target " + Str(target) + " above " + Str(keys[1]) +
                         ", the progress bar's scale");
            // Each guest counts once towards a guest target, so the second threshold can only be
            // reached if at least that many guests come.
            if (l.targetType == 2 && static_cast<size_t>(std::max(0, keys[1])) > guestCount)
                Fail(GuestTable(r), key, "",
                     Str(static_cast<int>(guestCount)) + " guests, fewer than " + Str(keys[1]) +
                         " (targetNumKey[1]) come");
        }
        if (gl != Guests(r).end()) LevelGuests(r, l, gl->second);
        if (guestCount && (l.targetType == 1 || l.targetType == 2)) {
            // ProgressingKitchens plays through all levels of a restaurant, so its result is
            // worked out at the first level that needs it and kept for the others.
            if (!kitchens_.count(r)) kitchens_[r] = content::ProgressingKitchens(dm_, r);
            // The kitchen is the one the player has when starting this level, bought with the
            // earnings of the levels before. Changing the guests or target prices of an early
            // level can therefore shift the balance of later ones.
            LevelBalance b = content::ModelLevel(dm_, r, l.id, kitchens_[r][l.id]);
            report_.balance.push_back(b);
            // The margin is the model's income divided by the target. With a minimum of 0.9, an
            // income of 170 against a target of 200 gives 0.85 and is reported. A target of 0 or
            // less has margin 0.
            if (l.targetType == 1 && b.margin < in_.minGoldMargin)
                Fail(lt, rec, "targetAmount",
                     "target " + Str(target) + " against " + Str(b.model) +
                         " gold the guests pay in time (margin below " +
                         Str(static_cast<int>(in_.minGoldMargin * 100)) + "%)");
            // The second threshold is held to the same share: with a minimum of 0.9, a threshold
            // of 300 needs 270 gold, so an income of 250 is too little even if the target itself
            // passes.
            if (l.targetType == 1 && keys.size() == 2 && keys[1] * in_.minGoldMargin > b.model)
                Fail(lt, rec, "targetAmountKey",
                     "key 2 at " + Str(keys[1]) + " far beyond the " + Str(b.model) +
                         " gold the guests pay in time");
            if (Contains(l.specialFail, 2) && b.served < b.guests)
                Fail(lt, rec, "specialFail",
                     "no guest may leave, but " + Str(b.guests - b.served) +
                         " go unserved in the model");
            // The model's impatient count holds the guests who leave without their full order as
            // well as those served in full who had less than half their patience left at some
            // food.
            if (Contains(l.specialFail, 3) && b.impatient > 0)
                Fail(lt, rec, "specialFail",
                     "no guest may get angry, but " + Str(b.impatient) +
                         " wait past half their patience in the model");
            if (l.targetType == 2 && b.served < target * in_.minGuestMargin)
                Fail(lt, rec, "targetNum",
                     "target " + Str(target) + " guests against " + Str(b.served) +
                         " served in time");
        }
    }

    void LevelGuests(int r, const LevelData& l, const std::vector<GuestBehaviorData>& guests) {
        // Uses the stations open at this very level, so a dish that only a later station makes
        // possible is reported even though the food itself is in the table.
        std::set<int> made = Makeable(dm_, OpenStations(dm_, r, l.id), in_.stationFoods);
        for (size_t i = 0; i < guests.size(); ++i) {
            const GuestBehaviorData& g = guests[i];
            std::string rec = "level_" + Str(l.id) + " guest " + Str(g.id);
            auto ids = g.GetDemandIds();
            if (!ids || ids->empty() || ids->size() > 3) {
                Fail(GuestTable(r), rec, "demandId", "orders one to three foods");
                // A guest without a usable order gets only this one problem; its look, patience
                // and delay are tested once the order is right.
                continue;
            }
            for (int f : *ids) {
                if (!dm_.foodDic.count(f))
                    Fail(GuestTable(r), rec, "demandId",
                         "food " + Str(f) + " is not in the food table");
                else if (!made.count(f))
                    Fail(GuestTable(r), rec, "demandId",
                         "food " + Str(f) + " cannot be made with the stations open at level " +
                             Str(l.id));
            }
            if (g.imageId < 1 || g.imageId > in_.guestLooks)
                Fail(GuestTable(r), rec, "imageId", "guest looks are 1.." + Str(in_.guestLooks));
            if (g.waitTime <= 0) Fail(GuestTable(r), rec, "waitTime", "patience must be above 0");
            if (g.timeInterval < 0) Fail(GuestTable(r), rec, "timeInterval", "negative delay");
            if (g.specialType == 0)
                Fail(GuestTable(r), rec, "specialType",
                     "0 makes a two-stage guest; -1 is an ordinary one");
        }
    }

    // A guided level: its stations open, a gold target (guides open only then), enough guests
    // still to come when the first one orders, and the first orders its guide serves.
    void Guided(int r, int level, std::vector<int> stations, std::vector<int> firstOrders) {
        const char* lt = LevelTable(r);
        std::string rec = Str(level);
        auto l = Levels(r).find(level);
        if (l == Levels(r).end()) return;  // reported as a gap
        std::set<int> open = OpenStations(dm_, r, level);
        for (int s : stations)
            if (!open.count(s))
                Fail(lt, rec, "unlockCrafting", "the level's guide uses station " + Str(s));
        if (l->second.targetType != 1)
            Fail(lt, rec, "targetType",
                 "a guided level needs a gold target (guides open only then)");
        auto gl = Guests(r).find("level_" + rec);
        if (gl == Guests(r).end()) return;
        if (gl->second.size() < 3)
            Fail(GuestTable(r), "level_" + rec, "", "a guide needs two guests still to come");
        int guided = 0;  // what the guests the guide serves pay
        for (size_t i = 0; i < firstOrders.size() && i < gl->second.size(); ++i) {
            auto ids = gl->second[i].GetDemandIds();
            // An expected food of 0 comes from Dish when the recipe is not in the table. It fails
            // whatever the guest orders, so a removed recipe shows up here too.
            if (!firstOrders[i] || !ids || ids->empty() || ids->front() != firstOrders[i])
                Fail(GuestTable(r), "level_" + rec + " guest " + Str(gl->second[i].id), "demandId",
                     "the guide serves food " + Str(firstOrders[i]) + " first");
            // Adds the pay for the guest's whole order at level-1 prices with the tip, not just
            // for the first food. If the guided guests pay 60 together, a target of 60 is reported
            // and 61 passes.
            if (ids) guided += content::GuestPay(dm_, *ids);
        }
        // The player, not the guide, must earn the level.
        if (l->second.targetType == 1 && guided >= l->second.targetAmount)
            Fail(lt, rec, "targetAmount",
                 "the guide's own orders pay " + Str(guided) + ", the whole target");
    }

    void Tutorials() {
        // These ingredients are looked up by station rather than written as numbers, so the
        // recipes below follow the tables if a station is given another food.
        int bun = StationFood(9), bacon = StationFood(14), cream = StationFood(25),
            pearls = StationFood(34);
        Guided(0, 1, {3, 5, 9, 1, 10}, {Dish({bun, 23}), 1, 3});
        Guided(0, 3, {11}, {4});
        Guided(0, 4, {11, 7}, {});
        Guided(0, 5, {14}, {Dish({bun, 23, bacon})});
        Guided(0, 11, {4}, {Dish({bun, 27})});
        Guided(1, 1, {18, 20, 25}, {Dish({68, cream})});
        Guided(1, 9, {30}, {});
        Guided(1, 14, {33}, {30});
        Guided(1, 21, {34}, {Dish({30, pearls})});
        // The place guide has the player park crisps on the tray.
        auto gl = dm_._guestLevelDic.find("level_4");
        bool crisps = false;
        if (gl != dm_._guestLevelDic.end())
            for (const auto& g : gl->second)
                if (auto ids = g.GetDemandIds(); ids && Contains(*ids, 4)) crisps = true;
        if (!crisps) Fail("guest", "level_4", "demandId", "the place guide needs a crisps order");
    }

    void Boxes() {
        int most = static_cast<int>(std::max(dm_._levelDic.size(), dm_._levelDic2.size()));
        // Uses the same division as for a level: with 45 levels in the longer restaurant, boxes 1
        // to 3 must exist. Both restaurants share the one box table, hence the larger count.
        for (int b = 1; b <= most / kLevelsPerBox + 1; ++b)
            if (!dm_.levelBoxDic.count(b)) Fail("lbox", Str(b), "id", "level box missing");
        for (const auto* table : {&dm_.levelBoxDic, &dm_.placeBoxDic}) {
            const char* name = table == &dm_.levelBoxDic ? "lbox" : "pbox";
            int n = 0;
            for (const auto& [id, b] : *table) {
                // Unlike the level numbers, the count does not catch up after a gap: ids 1, 3, 4
                // report both 3 and 4, each under the id found.
                if (id != ++n)
                    Fail(name, Str(id), "id", "boxes must be numbered from 1 without a gap");
                if (b.rewardGold.empty()) Fail(name, Str(id), "rewardGold", "empty");
                if (b.rewardDiamond.empty()) Fail(name, Str(id), "rewardDiamond", "empty");
                if (table == &dm_.levelBoxDic && b.consumeNum <= 0)
                    Fail(name, Str(id), "consumeNum", "a level box needs keys");
            }
        }
        if (dm_.placeBoxDic.empty()) Fail("pbox", "-", "", "no decoration box");
    }

    void Decoration() {
        struct Span {
            int first, last, base;
        };
        // Groups 1 to 14 belong to restaurant 0 and may name missions 1 to 34; groups 15 to 29
        // belong to restaurant 1 and may name missions 36 to 69.
        for (Span s : {Span{1, 14, 0}, Span{15, 29, 35}}) {
            for (int g = s.first; g <= s.last; ++g) {
                auto it = dm_.decorationGroupDic.find(g);
                if (it == dm_.decorationGroupDic.end()) {
                    Fail("deg", Str(g), "id", "decoration group missing");
                    continue;
                }
                if (it->second.decorateItemId.empty())
                    Fail("deg", Str(g), "decorateItemId", "no mission");
                for (int m : it->second.decorateItemId) {
                    if (!dm_.decorationMissonDic.count(m))
                        Fail("deg", Str(g), "decorateItemId",
                             "mission " + Str(m) + " is not in dem");
                    if (m <= s.base || m > s.base + 34)
                        Fail("deg", Str(g), "decorateItemId",
                             "mission " + Str(m) + " is no point of its restaurant");
                }
            }
        }
        for (const auto& [id, m] : dm_.decorationMissonDic)
            for (size_t i = 0; i < m.describeId.size(); ++i) {
                int item = m.describeId[i];
                // A 0 in first place means the default look, which has no item record. Anywhere
                // else a 0 is looked up like other items.
                if (!(item == 0 && i == 0) && !dm_.decorationItemDic.count(item))
                    Fail("dem", Str(id), "describeId", "item " + Str(item) + " is not in dei");
            }
        DecorationPoints();
    }

    // Every mission of a restaurant has its scene point, drawing a picture list per style it
    // offers (the default look counts as one); every point has its mission.
    void DecorationPoints() {
        for (const auto& [rt, points] : in_.decorationPoints) {
            // A mission's id is its point's number plus the restaurant's base: point 5 is mission
            // 5 in restaurant 0 and mission 40 in restaurant 1.
            const int base = rt == 1 ? 35 : 0;
            const std::string where = "restaurant " + Str(rt);
            for (const auto& [id, m] : dm_.decorationMissonDic) {
                if (id <= base || id > base + 35) continue;
                if (id != base + m.positionId)
                    Fail("dem", Str(id), "positionId",
                         "mission " + Str(id) + " is not point " + Str(id - base));
                auto p = points.find(m.positionId);
                if (p == points.end()) {
                    Fail("dem", Str(id), "positionId",
                         where + " has no decoration point " + Str(m.positionId));
                    // Without a point there is no picture count to compare the looks with.
                    continue;
                }
                if (p->second < static_cast<int>(m.describeId.size()))
                    Fail("dem", Str(id), "describeId",
                         Str(static_cast<int>(m.describeId.size())) + " looks, point " +
                             Str(m.positionId) + " of " + where + " draws " + Str(p->second));
            }
            // The opposite direction: the loop above starts from the missions and would not notice
            // a point that none of them names.
            for (const auto& [index, styles] : points)
                if (!dm_.decorationMissonDic.count(base + index))
                    Fail("dem", Str(base + index), "id",
                         "decoration point " + Str(index) + " of " + where + " has no mission");
        }
    }

    void WheelAndShops() {
        float weights = 0;
        // Looking for each slot and counting the records below complement each other: slots 0 to 6
        // and 9 make eight records but lack slot 7, while slots 0 to 8 lack none but are one too
        // many.
        for (int slot = 0; slot < 8; ++slot)
            if (!dm_.prizeWhellDataDic.count(slot))
                Fail("pw", Str(slot), "id", "the wheel has slots 0..7");
        for (const auto& [id, p] : dm_.prizeWhellDataDic) {
            weights += p.proportion;
            if (p.type != 0 && p.type != 1) Fail("pw", Str(id), "type", "0 gold or 1 diamonds");
            if (p.num <= 0) Fail("pw", Str(id), "num", "must be above 0");
        }
        if (dm_.prizeWhellDataDic.size() != 8) Fail("pw", "-", "", "the wheel has eight slots");
        if (static_cast<int>(weights) != 100)
            Fail("pw", "-", "proportion",
                 "weights sum to " + Str(static_cast<int>(weights)) + ", not 100");
        for (int id : {1, 2})
            if (!dm_.shopDic.count(id)) Fail("shop", Str(id), "id", "restaurant record missing");
        // at() throws on a missing key, so the comparison runs only when both records exist. The
        // conditions must keep the order hintCon, unLockCon, number of levels in restaurant 0, or
        // the second restaurant could never be opened.
        if (dm_.shopDic.count(1) && dm_.shopDic.count(2)) {
            const ShopData& a = dm_.shopDic.at(1);
            if (dm_.shopDic.at(2).unLockCon != a.unLockCon)
                Fail("shop", "2", "unLockCon", "must equal record 1's");
            if (a.hintCon > a.unLockCon) Fail("shop", "1", "hintCon", "above unLockCon");
            if (a.unLockCon > static_cast<int>(dm_._levelDic.size()))
                Fail("shop", "1", "unLockCon", "more levels than restaurant 0 has");
        }
        for (const auto& [id, s] : dm_.shopDic) {
            if (s.boxId.size() > 3)
                Fail("shop", Str(id), "boxId", "at most three restaurant boxes");
            for (int b : s.boxId)
                if (!dm_.shopBoxDic.count(b))
                    Fail("shop", Str(id), "boxId", "box " + Str(b) + " is not in shopBox");
        }
    }

    void Sprite(const std::string& name, const std::string& table, const std::string& rec,
                const std::string& field) {
        if (in_.sprites && !in_.sprites->count(name))
            Fail(table, rec, field, "no sprite \"" + name + "\" in the art");
    }

    void Sprites() {
        // Without a list of the art's sprites this whole step is left out, including the test that
        // the foods named in foodSpriteName exist.
        if (!in_.sprites) return;
        for (const auto& [id, c] : dm_.craftingTableDic)
            for (int lv = 1; lv <= c.maxLevel + 1; ++lv)
                Sprite(c.iconName + "_" + Str(lv), "cr", Str(id), "iconName");
        for (const auto& [id, item] : dm_.decorationItemDic)
            Sprite(item.iconName, "dei", Str(id), "iconName");
        for (const auto& [name, id] : dm_.foodSpriteNameDic) {
            if (!dm_.foodDic.count(id))
                Fail("foodSpriteName", name, "id", "food " + Str(id) + " is not in the food table");
            for (int lv = 1; lv <= 3; ++lv)
                Sprite(name + "_" + Str(lv), "foodSpriteName", name, "name");
        }
    }
};

}  // namespace

ContentReport CheckContent(const ContentCheckInput& in) {
    // Must come before the Checker is made, as its constructor dereferences the tables. The result
    // is then a single problem and an empty balance list.
    if (!in.tables) return {{{"-", "-", "", "no tables"}}, {}};
    return Checker(in).Run();
}

}  // namespace ct
