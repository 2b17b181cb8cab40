// The player record's per-table filling, the station upgrade and the decoration data.
#include <gtest/gtest.h>

#include "game/save/SaveTestSupport.h"

namespace ct::testing {
namespace {

using PlayerTables = SaveTest;

// Fills a new record from SmallTables, then fills it again from larger tables. The second pass
// must change nothing, so levels a player has earned survive a package that brings more foods,
// stations or restaurants.
TEST_F(PlayerTables, FillingCreatesEntriesOnlyInEmptyCollections) {
    DB& db = Start(eng::DateTime::FromParts(2026, 3, 10));
    tbl_user& u = *db.user;
    u.InitDBUser(SmallTables());
    EXPECT_EQ(u.FoodsLv(), (std::map<int, int>{{101, 1}, {103, 1}}));  // one price: no level
    // One map per restaurant id, so the two restaurants give two entries, each starting as {1,
    // -1}.
    EXPECT_EQ(u.levelKeyCount(), (std::vector<std::map<int, int>>{{{1, -1}}, {{1, -1}}}));
    EXPECT_EQ(u.restRawardPro(), (std::vector<int>{0, 0}));
    EXPECT_EQ(UserData::inst()->RtShowNew(), (std::map<int, bool>{{0, false}, {1, false}}));
    EXPECT_EQ(UserData::inst()->RtShowTip(), (std::map<int, bool>{{0, false}, {1, false}}));

    // A newer package with more foods, stations and restaurants adds nothing to a filled record.
    u.CraftingLv()[1] = 3;
    UserTables bigger = SmallTables();
    bigger.foods.push_back({104, 4});
    bigger.stations.push_back({9, 5, {104}});
    bigger.restaurants.push_back(3);
    // Taken after station 1 was set to 3, so a refill that put the station back to its starting
    // level would also show as a difference.
    std::string before = u.ToString();
    u.InitDBUser(bigger);
    EXPECT_EQ(u.ToString(), before);
    // These flags live in the device record, which the text of u doesn't cover, so their count is
    // checked separately.
    EXPECT_EQ(UserData::inst()->RtShowNew().size(), 2u);
}

TEST_F(PlayerTables, UpgradeGrade) {
    struct Case {
        const char* what;
        int id;
        int levelBefore;  // 0: the station has no entry in CraftingLv
        int levelAfter;
        // Both foods start at 1, so a 1 here means the upgrade left that food alone.
        int food101After, food103After;
    };
    // Station 1 has maxLevel 2, so it goes 1 to 2 to 3 and is refused at 3. In the second row the
    // station goes from 2 to 3 while food 101 goes from 1 to 2: a food steps up from its own level
    // and doesn't copy the station's.
    const Case cases[] = {
        {"raises the station and its multi-price foods", 1, 1, 2, 2, 1},
        {"makes the last of its maxLevel upgrades", 1, 2, 3, 3, 1},
        {"after maxLevel upgrades nothing changes", 1, 3, 3, 1, 1},
        {"above the top nothing changes", 1, 4, 4, 1, 1},
        {"a station of one upgrade moves its own foods", 2, 1, 2, 1, 2},
        {"a station of one upgrade makes it once", 2, 2, 2, 1, 1},
        {"a station without foods", 5, 0, 0, 1, 1},
        {"not in the station table", 7, 1, 1, 1, 1},
        {"not in CraftingLv", 2, 0, 0, 1, 1},
    };
    const UserTables tables = SmallTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tbl_user u(eng::DateTime::FromParts(2026, 3, 10));
        u.InitDBUser(tables);
        // Filling has already given stations a level, so the entry is removed first; with
        // levelBefore 0 it stays missing, and the upgrade must not create it.
        u.CraftingLv().erase(c.id);
        if (c.levelBefore > 0) u.CraftingLv()[c.id] = c.levelBefore;
        u.UpgradeGrade(c.id, 0, tables);
        auto it = u.CraftingLv().find(c.id);
        EXPECT_EQ(it == u.CraftingLv().end() ? 0 : it->second, c.levelAfter);
        EXPECT_EQ(u.FoodsLv().at(101), c.food101After);
        EXPECT_EQ(u.FoodsLv().at(103), c.food103After);
        EXPECT_FALSE(u.FoodsLv().count(102));  // the single-price food never gets a level
    }
}

TEST(DecorateData, GroupsDefaultPerRestaurantAndStopAtTheirCaps) {
    eng::World w({.echoLog = false});
    DecorateData d;
    EXPECT_EQ(d.GetDecorateGroup(1), 15);
    // The getter stores the default it returns: at() would throw if no entry had been made.
    EXPECT_EQ(d.m_DecorateGroup.at(1), 15);
    EXPECT_EQ(d.GetDecorateGroup(0), 1);
    d.m_DecorateGroup[1] = 29;
    d.AddDecorateGroup(1);
    EXPECT_EQ(d.m_DecorateGroup[1], 29);
    // One step below the cap of restaurant 0: the first call reaches 14 and the second must leave
    // it there.
    d.m_DecorateGroup[0] = 13;
    d.AddDecorateGroup(0);
    d.AddDecorateGroup(0);
    EXPECT_EQ(d.m_DecorateGroup[0], 14);
    EXPECT_EQ(d.GetDecorateGroup(2), 0);
    // An unknown restaurant reads as 0 and, unlike 0 and 1, leaves no entry behind.
    EXPECT_FALSE(d.m_DecorateGroup.count(2));
}

TEST(DecorateData, QueriesAndOutOfRangeIndicesThatAreLoggedNotFatal) {
    eng::World w({.echoLog = false});
    DecorateData d;
    EXPECT_TRUE(d.TypeEmpty() && d.UnlockEmpty() && d.RedStateEmpty());
    d.AddUnlockData(3, {0, 1});
    d.AddUnlockData(3, {1});  // an existing point keeps its list
    d.AddUnlockData(4, {0});
    EXPECT_TRUE(d.HasLockByPosId(3));
    EXPECT_TRUE(d.HasMissionByPosId(3));
    EXPECT_FALSE(d.HasLockByTypeId(4));
    EXPECT_EQ(d.GetUnlockByType(3), (std::vector<int>{0, 1}));
    d.AddRedState(0);
    d.AddRedState(1);
    EXPECT_TRUE(d.CheckRedPointState(1));
    EXPECT_FALSE(d.CheckRedPointState(2));
    // The index comes first and the value second: the states {0, 1} become {2, 1}.
    d.SetRedState(0, 2);
    EXPECT_EQ(d.GetRedStateByIndex(0), 2);

    // No type was added, so even index 0 is out of range and reads as 0.
    EXPECT_EQ(d.GetTypeByIndex(0), 0);
    EXPECT_EQ(d.GetRedStateByIndex(5), 0);
    d.SetRedState(-1, 1);
    EXPECT_TRUE(d.GetUnlockByType(9).empty());
    // The only 0 among the states was overwritten with 2 above, so the search finds none.
    EXPECT_FALSE(d.CheckRedPointState(0));
    EXPECT_TRUE(w.Logs().Contains("index out of range"));
}

TEST(DecorateDataSet, GetDataByIndexAddsAnEmptyEntry) {
    DecorateDataSet s;
    s.GetDataByIndex(1).AddTypeData(4);
    EXPECT_EQ(s.Data().size(), 1u);
    EXPECT_EQ(s.GetDataByIndex(1).GetTypeByIndex(0), 4);
    // Even a read adds the missing entry, which is why the size is 2 below.
    EXPECT_TRUE(s.GetDataByIndex(0).TypeEmpty());
    EXPECT_EQ(s.Data().size(), 2u);
}

}  // namespace
}  // namespace ct::testing
