/*
 * Runs the content check over the shipped content directory and over damaged copies of it in
 * memory. The fixture loads tables, art names and restaurant prefabs into one ContentCheckInput,
 * and CheckContent turns that into a list of problems and a balance figure per level. The shipped
 * data must give no problems, while a damaged table must give a problem whose text contains the
 * expected message. The remaining tests pin down the helpers behind the check: open stations,
 * station foods, the upgrading player and the prefab readers. Tables belong to the current World,
 * so Load() has to create the World before it asks for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/config/CdnConfigLoader.h"
#include "game/config/ContentCheck.h"
#include "game/config/ContentSources.h"
#include "game/config/DataManager.h"
#include "game/config/JsonPackage.h"
#include "game/config/PkgLoader.h"

namespace {

const std::string kContent = std::string(CT_SOURCE_DIR) + "/content";

// Station number to food number, merged over both restaurants. Restaurant1 is read last, so its
// value would win for a station named in both prefabs. A prefab that cannot be read adds nothing,
// and its stations are then absent from the map.
std::map<int, int> ShippedStationFoods() {
    std::map<int, int> out;
    for (const char* rt : {"Restaurant0", "Restaurant1"}) {
        auto text = eng::File::ReadAll(kContent + "/prefabs/restaurants/" + rt + ".json");
        if (text)
            for (const auto& [s, f] : ct::StationFoodsFromPrefab(*text)) out[s] = f;
    }
    return out;
}

// Restaurant index to point index to the number of looks the point draws. The restaurant index
// comes from the prefab's own data, not from its file name, and a later prefab with the same index
// replaces the earlier one's points as a whole.
std::map<int, std::map<int, int>> ShippedDecorationPoints() {
    std::map<int, std::map<int, int>> out;
    for (const char* rt : {"Restaurant0", "Restaurant1"}) {
        auto text = eng::File::ReadAll(kContent + "/prefabs/restaurants/" + rt + ".json");
        if (text)
            for (auto& [r, points] : ct::DecorationPointsFromPrefab(*text)) out[r] = points;
    }
    return out;
}

// The shipped content as ct-pkg check reads it: package tables, sprite-name list, art, prefabs.
struct ContentCheck : ::testing::Test {
    // Optional so that one test can throw the World away and start again from untouched tables.
    std::optional<eng::World> world;
    // Belongs to the World made by the last Load(). Fetch tables through dm() again after a reload
    // instead of keeping a reference across it.
    ct::DataManager* tables = nullptr;
    ct::ContentCheckInput in;

    void SetUp() override { Load(); }

    // A fresh World with the shipped tables.
    void Load() {
        // The old World goes before the new one is built, so the two do not exist side by side.
        world.reset();
        world.emplace(eng::WorldOptions{.echoLog = false});
        // Must follow the creation of the World, because Instance() answers with the tables of the
        // current one.
        tables = &ct::DataManager::Instance();
        ct::DataManager& dm = *tables;
        auto game = eng::File::ReadAll(kContent + "/game.json");
        // The ASSERT macros return from the function they stand in, which is why Load() has to
        // return void.
        ASSERT_TRUE(game);
        auto config = ct::initCdnConfig(*game, 1);
        ASSERT_TRUE(config && config->pkg);
        // Packs the loose table files in memory and hands the result to ProcessPKG, so the test
        // needs no package built beforehand.
        auto packed = ct::JsonPackage::ReadGameJsonToPkg(*game, kContent + "/tables");
        ASSERT_TRUE(packed);
        ASSERT_TRUE(ct::ProcessPKG(*packed, *config, dm));
        // The sprite-name list is a separate file outside the tables directory, so it is read in
        // by its own call.
        dm.Init(*eng::File::ReadAll(kContent + "/foodSpriteName.json"));
        // The check input holds a pointer, so whatever a test changes in the tables after Load()
        // is seen by the next CheckContent without setting it again.
        in.tables = &dm;
        in.sprites = ct::ArtSpriteNames(kContent + "/art");
        // Both prefab maps are read anew on each load, which also undoes a case that edited them,
        // such as the erased decoration point 30.
        in.stationFoods = ShippedStationFoods();
        in.decorationPoints = ShippedDecorationPoints();
    }

    ct::DataManager& dm() { return *tables; }

    // A guest of the first restaurant, for editing in place. The index counts from 0 while the
    // check's messages count from 1, so Guest(8, 2) is reported as "guest level_8 guest 3". A
    // level or index outside the table throws.
    ct::GuestBehaviorData& Guest(int level, size_t index) {
        return tables->_guestLevelDic.at("level_" + std::to_string(level)).at(index);
    }
};

TEST_F(ContentCheck, ShippedContentPasses) {
    ct::ContentReport r = ct::CheckContent(in);
    // Each problem becomes a failure of its own, so one run shows the whole list.
    for (const auto& p : r.problems) ADD_FAILURE() << p.Text();
    // The exact count catches levels that drop out of the balance, since the loop below can judge
    // only the entries it is given.
    EXPECT_EQ(r.balance.size(), 120u);
    // Per level the targets follow the bots' measured runs, which the serial model misses by a
    // third to a half either way; over a restaurant the model is fitted to the human-paced bot, so
    // its margins are above 1 on average (the targets sit below what the bot earns).
    std::map<int, std::pair<double, int>> logs;
    for (const auto& b : r.balance) {
        // Gold levels (type 1) and the rest have separate lower limits, both taken from the
        // input's settings.
        EXPECT_GE(b.margin, b.targetType == 1 ? in.minGoldMargin : in.minGuestMargin)
            << b.restaurant << " " << b.level;
        // Sums logarithms so that the average is a geometric one: margins of 0.5 and 2 cancel to
        // 0, where a plain mean would give 1.25. The floor of 0.01 keeps the logarithm finite for
        // a margin of 0.
        logs[b.restaurant].first += std::log(std::max(b.margin, 0.01f));
        ++logs[b.restaurant].second;
    }
    // A mean logarithm above 0 is the same as a geometric mean margin above 1.
    for (const auto& [rt, sum] : logs) EXPECT_GT(sum.first / sum.second, 0.0) << rt;
}

TEST_F(ContentCheck, TheStationObjectsCarryTheToppingsAndSnacksOfTheRecords) {
    // Without the prefabs the records' food lists, in station order, say the same.
    std::map<int, int> fromPrefabs = in.stationFoods;
    for (int s : {13, 14, 15, 27, 28, 29, 30, 31, 32}) {
        // Has to come before the lookup below, because operator[] would insert a 0 for a missing
        // station.
        ASSERT_TRUE(fromPrefabs.count(s)) << s;
        // The empty map stands for missing prefab data, so the answer has to come from the
        // records.
        EXPECT_EQ(ct::content::StationFood(dm(), s, {}), fromPrefabs[s]) << s;
    }
    in.stationFoods.clear();
    EXPECT_TRUE(ct::CheckContent(in).ok());
}

// One way to damage the shipped content, with the complaint it must cause.
struct BrokenCase {
    const char* name;
    // Receives the fixture as well as the tables, because some cases edit a guest through Guest()
    // or the prefab data in the input. It should work on these arguments, since the tables are
    // loaded anew before each call.
    std::function<void(ct::DataManager&, ContentCheck&)> breakIt;
    std::string message;  // a problem's text contains it
};

// The first burger-bar level whose target is of that type (1 gold, 2 guests) after `after`, in
// the shipped table.
int FirstTargetLevel(const ct::DataManager& dm, int type, int after = 0) {
    // The levels are walked in ascending id, so the first match is the lowest one above the given
    // level.
    for (const auto& [id, l] : dm._levelDic)
        if (id > after && l.targetType == type) return id;
    // No such level. The callers pass the result to at(), which throws for an id that is not in
    // the table.
    return -1;
}

// The burger-bar level that unlocks a station, in the shipped table.
int UnlockLevel(const ct::DataManager& dm, int station) {
    // Looks through the first restaurant's levels only; a station opened by the second one gives
    // -1.
    for (const auto& [id, l] : dm._levelDic)
        for (int s : l.unlockCrafting)
            if (s == station) return id;
    return -1;
}

TEST_F(ContentCheck, EachBrokenFixtureIsCaughtWithItsMessage) {
    Load();
    // The levels, counts and targets are taken as plain numbers from the shipped tables before
    // anything is damaged. They stay valid through the reloads below, and the expected messages
    // follow the content when its numbers are retuned.
    const int guestLevel = FirstTargetLevel(dm(), 2);
    const int guestCount =
        static_cast<int>(dm()._guestLevelDic.at("level_" + std::to_string(guestLevel)).size());
    const int guestTarget = dm()._levelDic.at(guestLevel).targetNum;
    // A gold level past the guided ones.
    const int goldLevel = FirstTargetLevel(dm(), 1, guestLevel);
    const std::string gl = std::to_string(guestLevel), gd = std::to_string(goldLevel);
    const int bacon = UnlockLevel(dm(), 14);  // the bacon board, the hamburger guide's
    // The messages are put together here, once, while the lambdas run later on their own fresh
    // tables. A message may be just the beginning of the problem's text, which leaves out figures
    // that depend on tuning.
    const BrokenCase cases[] = {
        {"a dish before its stations",
         [](ct::DataManager&, ContentCheck& t) { t.Guest(1, 0).demandId = "48"; },
         "guest level_1 guest 1 demandId: food 48 cannot be made with the stations open at level "
         "1"},
        {"an upgrade-only drink before its card can be bought",
         [](ct::DataManager&, ContentCheck& t) { t.Guest(1, 1).demandId = "2"; },
         "guest level_1 guest 2 demandId: food 2 cannot be made"},
        {"a recipe no restaurant builds",
         [](ct::DataManager& dm, ContentCheck&) {
             // The food reader fills the recipe index from the food records, so a food added by
             // hand has to be entered in both maps to look like a loaded one.
             dm.foodDic[91] = {91, {30}, "20,99"};
             dm.synthesisFoodsDic["20,99"] = 91;
         },
         "food 91 compositeId: recipe 20,99 cannot be built"},
        {"a level without guests",
         [](ct::DataManager& dm, ContentCheck&) { dm._guestLevelDic.erase("level_7"); },
         "guest level_7: no guest records for the level"},
        {"a level without its box",
         [](ct::DataManager& dm, ContentCheck&) { dm.levelBoxDic.erase(4); },
         "level 60 id: no level box 4 in lbox"},
        {"a station value out of the restaurant",
         [](ct::DataManager& dm, ContentCheck&) { dm._levelDic.at(2).unlockCrafting = {22}; },
         "level 2 unlockCrafting: 22 is no station of restaurant 0"},
        {"a café station in the burger bar",
         [](ct::DataManager& dm, ContentCheck&) { dm._levelDic.at(2).unlockCrafting = {33}; },
         "level 2 unlockCrafting: 33 is no station of restaurant 0"},
        {"a recipe not sorted as text",
         [](ct::DataManager& dm, ContentCheck&) { dm.foodDic.at(40).compositeId = "6,23"; },
         "food 40 compositeId: recipe 6,23 is not sorted as text without repeats"},
        {"a recipe with an id twice",
         [](ct::DataManager& dm, ContentCheck&) { dm.foodDic.at(40).compositeId = "23,23,6"; },
         "food 40 compositeId: recipe 23,23,6 is not sorted as text without repeats"},
        {"the patty not second in a burger key",
         [](ct::DataManager& dm, ContentCheck&) { dm.foodDic.at(40).compositeId = "23,76"; },
         "food 40 compositeId: key 23,76 must have 23 second"},
        {"make times missing for a reachable level",
         [](ct::DataManager& dm, ContentCheck&) { dm.craftingTableDic.at(1).makeTimeAry = {6}; },
         "cr 1 makeTimeAry: needs a make time for each of levels 1..3"},
        {"prices missing for a reachable level",
         [](ct::DataManager& dm, ContentCheck&) { dm.foodDic.at(76).priceAry = {3}; },
         "food 76 priceAry: card 5 raises it to level 3; prices missing"},
        {"a missing companion card",
         [](ct::DataManager& dm, ContentCheck&) { dm.craftingTableDic.erase(19); },
         "cr 19 id: upgrade record missing"},
        {"the drink card too dear after level 1",
         [](ct::DataManager& dm, ContentCheck&) { dm.craftingTableDic.at(3).upGoldAry[0] = 5000; },
         "cr 3 upGoldAry: first price 5000 above the"},
        {"a gold target above key 2",
         [](ct::DataManager& dm, ContentCheck&) {
             // Leaves the target alone and lowers the scale beneath it. The message quotes the
             // second entry, 20.
             dm._levelDic.at(2).targetAmountKey = {10, 20};
         },
         "above 20, the progress bar's scale"},
        {"fewer guests than key 2 counts",
         [&](ct::DataManager& dm, ContentCheck&) {
             dm._levelDic.at(guestLevel).targetNumKey = {5, 40};
         },
         "guest level_" + gl + ": " + std::to_string(guestCount) +
             " guests, fewer than 40 (targetNumKey[1]) come"},
        {"a gold target the guests cannot pay",
         [&](ct::DataManager& dm, ContentCheck&) {
             // The keys rise together with the target: 100000 is not above 100000, so the rule on
             // key 2 stays satisfied and the case is about what the guests can pay.
             dm._levelDic.at(goldLevel).targetAmount = 100000;
             dm._levelDic.at(goldLevel).targetAmountKey = {100000, 100000};
         },
         "level " + gd + " targetAmount: target 100000 against"},
        {"a guest target the guests cannot reach in time",
         [&](ct::DataManager& dm, ContentCheck&) {
             // Shortens the time and leaves guests and target as shipped, so the message still
             // quotes the shipped target.
             dm._levelDic.at(guestLevel).clearanceTime = 20;
         },
         "level " + gl + " targetNum: target " + std::to_string(guestTarget) + " guests against"},
        {"a no-angry level whose guests wait too long",
         [](ct::DataManager& dm, ContentCheck&) { dm._levelDic.at(12).specialFail = {3}; },
         "level 12 specialFail: no guest may get angry, but"},
        {"the first-shop guide's burger missing",
         [](ct::DataManager&, ContentCheck& t) { t.Guest(1, 0).demandId = "1"; },
         "guest level_1 guest 1 demandId: the guide serves food 40 first"},
        {"the hamburger guide's bacon table unlocked too late",
         [bacon](ct::DataManager& dm, ContentCheck&) {
             // Moves station 14 one level later instead of removing it. It still gets unlocked,
             // but after the level whose guide needs it.
             dm._levelDic.at(bacon).unlockCrafting = {-1};
             dm._levelDic.at(bacon + 1).unlockCrafting = {14};
         },
         "level " + std::to_string(bacon) + " unlockCrafting: the level's guide uses station 14"},
        {"a first level its guide earns by itself",
         [](ct::DataManager& dm, ContentCheck&) { dm._levelDic.at(1).targetAmount = 20; },
         "level 1 targetAmount: the guide's own orders pay"},
        {"a guided level with a guest target",
         [](ct::DataManager& dm, ContentCheck&) { dm._levelDic2.at(14).targetType = 2; },
         "level2 14 targetType: a guided level needs a gold target"},
        {"an ordinary guest written as 0",
         [](ct::DataManager&, ContentCheck& t) { t.Guest(8, 2).specialType = 0; },
         "guest level_8 guest 3 specialType: 0 makes a two-stage guest"},
        {"a card icon without art",
         [](ct::DataManager& dm, ContentCheck&) { dm.craftingTableDic.at(1).iconName = "nope"; },
         "cr 1 iconName: no sprite \"nope_1\" in the art"},
        {"the second restaurant record unlocking differently",
         [](ct::DataManager& dm, ContentCheck&) { dm.shopDic.at(2).unLockCon += 1; },
         "shop 2 unLockCon: must equal record 1's"},
        {"wheel weights off 100",
         [](ct::DataManager& dm, ContentCheck&) { dm.prizeWhellDataDic.at(0).proportion += 5; },
         "pw - proportion: weights sum to 105, not 100"},
        {"a decoration group naming no mission",
         [](ct::DataManager& dm, ContentCheck&) {
             dm.decorationGroupDic.at(3).decorateItemId = {99};
         },
         "deg 3 decorateItemId: mission 99 is not in dem"},
        {"a decoration mission whose point is not in the scene",
         [](ct::DataManager&, ContentCheck& t) { t.in.decorationPoints[1].erase(30); },
         "dem 65 positionId: restaurant 1 has no decoration point 30"},
        {"a mission offering more looks than its point draws",
         [](ct::DataManager& dm, ContentCheck&) {
             dm.decorationMissonDic.at(4).describeId = {0, 107, 108};
         },
         "dem 4 describeId: 3 looks, point 4 of restaurant 0 draws 2"},
        {"a decoration point without its mission",
         [](ct::DataManager& dm, ContentCheck&) { dm.decorationMissonDic.erase(28); },
         "dem 28 id: decoration point 28 of restaurant 0 has no mission"},
        {"a station never unlocked",
         [](ct::DataManager& dm, ContentCheck&) {
             // Takes the station out of all the second restaurant's levels. No single row is to
             // blame then, and the message has a dash where a level id would stand.
             for (auto& [id, l] : dm._levelDic2) std::erase(l.unlockCrafting, 29);
         },
         "level2 - unlockCrafting: station 29 is never unlocked"},
    };
    for (const BrokenCase& c : cases) {
        Load();  // fresh shipped tables for every case
        c.breakIt(dm(), *this);
        ct::ContentReport r = ct::CheckContent(in);
        // One matching problem is enough. A single damaged value may break several rules at once,
        // so further problems are allowed.
        bool found = false;
        for (const auto& p : r.problems)
            found = found || p.Text().find(c.message) != std::string::npos;
        // Collected for the failure text, which then shows what the check said instead.
        std::string all;
        for (const auto& p : r.problems) all += "\n  " + p.Text();
        EXPECT_TRUE(found) << c.name << ": no problem says \"" << c.message << "\"; got" << all;
    }
}

TEST_F(ContentCheck, UpgradeOnlyStationsCountOnceTheirCardCanBeBought) {
    // The arguments after the tables are the restaurant index and the level.
    std::set<int> first = ct::content::OpenStations(dm(), 0, 1);
    std::set<int> second = ct::content::OpenStations(dm(), 0, 2);
    EXPECT_FALSE(first.count(2));
    EXPECT_TRUE(second.count(2));  // card 3 is bought between levels 1 and 2
    // The second tray comes with the first tray's card, bought after the level that opens it.
    const int tray = UnlockLevel(dm(), 7);
    // Station 8 is still closed on the level that opens station 7 and counts from the next level
    // on.
    EXPECT_FALSE(ct::content::OpenStations(dm(), 0, tray).count(8));
    EXPECT_TRUE(ct::content::OpenStations(dm(), 0, tray + 1).count(8));
    // The same order is refused for a level 1 guest in the broken fixtures. On level 2 station 2
    // counts as open, so it has to pass.
    Guest(2, 0).demandId = "2";
    EXPECT_TRUE(ct::CheckContent(in).ok());
}

// The player the targets are set for buys the cheapest card the open stations unlock while the
// gold allows (300 at the start: the cola machine at 100, then the patties at 120; the bun's 120
// is beyond the 80 left), never past a card's top level, and earns more with what it bought.
TEST_F(ContentCheck, TheProgressingPlayerBuysTheCheapestUpgradesTheGoldAllows) {
    for (int rt : {0, 1}) {
        SCOPED_TRACE(rt);
        const auto kitchens = ct::content::ProgressingKitchens(dm(), rt);
        const auto& levels = rt == 0 ? dm()._levelDic : dm()._levelDic2;
        ASSERT_EQ(kitchens.size(), levels.size());
        // Total of upgrades held at the previous level; it starts at 0 for each restaurant.
        size_t bought = 0;
        for (const auto& [level, kit] : kitchens) {
            size_t now = 0;
            for (const auto& [card, lv] : kit) {
                // Card levels start at 1, so level 3 means two upgrades, and it is the upgrades
                // that maxLevel limits.
                EXPECT_LE(lv - 1, dm().craftingTableDic.at(card).maxLevel) << card;  // upgrades
                // Cards 12 to 26 belong to the second restaurant. Comparing the two conditions
                // checks both directions: none of them turns up in the first restaurant, and
                // nothing else in the second.
                EXPECT_EQ((card >= 12 && card <= 26), rt == 1) << card;
                now += static_cast<size_t>(lv - 1);
            }
            EXPECT_GE(now, bought) << "level " << level << ": upgrades are never lost";
            bought = now;
        }
        // The checks above would also pass for kitchens without a single upgrade, so at least one
        // purchase is demanded.
        EXPECT_GT(bought, 0u);
        const int last = levels.rbegin()->first;
        // Models the last level twice, with the bought upgrades and without them, so the
        // difference in income comes from the upgrades alone.
        const int upgraded = ct::content::ModelLevel(dm(), rt, last, kitchens.at(last)).income;
        EXPECT_GT(upgraded, ct::content::ModelLevel(dm(), rt, last).income);
    }
    const ct::content::CardLevels first = ct::content::ProgressingKitchens(dm(), 0).at(1);
    // Each of the two cards stands at level 2, one upgrade above the start. A card that was not
    // bought is not listed.
    EXPECT_EQ(first, (ct::content::CardLevels{{3, 2}, {7, 2}}));
}

TEST(ContentSources, StationFoodsComeFromTheStationObjects) {
    // The food's key depends on the component type: foodId for a CuttingTable, foodsTemplate for a
    // MaterialScience. Station 14 names no food and must be left out, not mapped to 0.
    auto foods = ct::StationFoodsFromPrefab(R"({"name":"R","children":[
        {"name":"A","components":[{"type":"CuttingTable","craftingName":13,"foodId":76}]},
        {"name":"B","components":[{"type":"MaterialScience","craftingName":27,"foodsTemplate":31}],
         "children":[{"name":"C","components":[{"type":"CuttingTable","craftingName":14}]}]}]})");
    EXPECT_EQ(foods, (std::map<int, int>{{13, 76}, {27, 31}}));
    // Text that does not parse gives an empty map and no exception.
    EXPECT_TRUE(ct::StationFoodsFromPrefab("not json").empty());
    // The outer key is the Restaurant component's rtIndex, and the looks are counted from the
    // styles list: two entries give 2, a missing list gives 0. The points sit below an
    // intermediate object, so children of children have to be searched too.
    auto points = ct::DecorationPointsFromPrefab(R"({"name":"R",
        "components":[{"type":"Restaurant","rtIndex":1}],"children":[{"name":"D","children":[
        {"name":"P1","components":[{"type":"DecorateScenePoint","index":1,"styles":[["a"],["b"]]}]},
        {"name":"P2","components":[{"type":"DecorateScenePoint","index":2}]}]}]})");
    EXPECT_EQ(points, (std::map<int, std::map<int, int>>{{1, {{1, 2}, {2, 0}}}}));
    // Without a Restaurant component there is no index to file points under, so the result is
    // empty.
    EXPECT_TRUE(ct::DecorationPointsFromPrefab(R"({"name":"NoRestaurant"})").empty());
    EXPECT_TRUE(ct::ArtSpriteNames(kContent + "/art").count("jinbi"));
}

}  // namespace
