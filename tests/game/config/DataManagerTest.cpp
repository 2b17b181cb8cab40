/*
 * Tests how JSON texts become the tables of DataManager, one reader at a time and as a whole
 * package. LoadPkgJson goes through a package's list and hands each text to the reader for its
 * name, carrying on after a failure. Readers of id-keyed tables add to what is there and stop at a
 * repeated id, while a guest table is replaced as a whole by a successful read. Tables from
 * Instance() and log messages belong to the current World, so tests that need both empty for each
 * case create a World of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/config/JsonPackage.h"

namespace {

// Gives each test a new World with empty tables and an empty log.
struct Tables : ::testing::Test {
    // Must stay declared before the tables: members are initialised in order of declaration, and
    // Instance() needs the World to exist.
    eng::World world{{.echoLog = false}};
    ct::DataManager& dm = ct::DataManager::Instance();
    // Looks in the fixture's own World. Tests that create another World have to ask that one's
    // log.
    bool Logged(const std::string& s) { return world.Logs().Contains(s); }
};

// The shipped package's tables come out the same from the fast reader and from the plain one
// (a byte-order mark in front of each text sends it to the plain one).
TEST_F(Tables, TheShippedTablesReadTheSameByEitherReader) {
    namespace fs = std::filesystem;
    // Stays empty when no package is found, and the assertion after the search then ends the test.
    // The assets have to be built before it runs.
    std::string pkg;
    for (const auto& e : fs::recursive_directory_iterator(std::string(CT_BUILD_ASSETS_DIR)))
        if (e.path().filename() == "pkg.data") pkg = e.path().string();
    ASSERT_FALSE(pkg.empty());
    // The package is compressed as a whole, so it is decompressed first and then split into its
    // named texts.
    auto raw = ct::LZMA4::Decompress(*eng::File::ReadAll(pkg));
    ASSERT_TRUE(raw);
    auto info = ct::JsonPackage::GetJsonFromPkg(*raw);
    ASSERT_TRUE(info);
    // A copy, so that the unmarked texts remain for the fast reader.
    ct::PkgInfo marked = *info;
    for (auto& [name, text] : marked.data) text = "\xEF\xBB\xBF" + text;
    // Two separate objects instead of Instance(), which would give the same tables both times and
    // make the second load fail on repeated ids.
    ct::DataManager fast, plain;
    ASSERT_TRUE(fast.LoadPkgJson(*info));
    ASSERT_TRUE(plain.LoadPkgJson(marked));
    // Two empty tables would compare equal as well, so these make sure that something was read.
    EXPECT_FALSE(fast._guestLevelDic.empty());
    EXPECT_FALSE(fast._levelDic2.empty());
    EXPECT_EQ(fast._levelDic, plain._levelDic);
    EXPECT_EQ(fast._levelDic2, plain._levelDic2);
    EXPECT_EQ(fast.foodDic, plain.foodDic);
    EXPECT_EQ(fast.synthesisFoodsDic, plain.synthesisFoodsDic);
    EXPECT_EQ(fast.craftingTableDic, plain.craftingTableDic);
    EXPECT_EQ(fast._guestLevelDic, plain._guestLevelDic);
    EXPECT_EQ(fast._guestLevelDic2, plain._guestLevelDic2);
    EXPECT_EQ(fast.levelBoxDic, plain.levelBoxDic);
    EXPECT_EQ(fast.placeBoxDic, plain.placeBoxDic);
    EXPECT_EQ(fast.decorationGroupDic, plain.decorationGroupDic);
    EXPECT_EQ(fast.decorationItemDic, plain.decorationItemDic);
    EXPECT_EQ(fast.decorationMissonDic, plain.decorationMissonDic);
    EXPECT_EQ(fast.prizeWhellDataDic, plain.prizeWhellDataDic);
    EXPECT_EQ(fast.shopDic, plain.shopDic);
    EXPECT_EQ(fast.shopBoxDic, plain.shopBoxDic);
}

// Odd but readable texts read alike both ways: a repeated key (the last counts), keys in any
// case, numbers written as other kinds of numbers, texts from numbers.
TEST_F(Tables, OddRecordsReadTheSameByEitherReader) {
    // The first row has the id key in two spellings, targetType twice, and whole numbers written
    // as 3.0, 2.0 and 1e1, which is 10. The second has a null where a list belongs.
    const std::string levels =
        R"([{"id":1,"ID":2,"clearanceTime":3.0,"targetType":1,"targetType":4,
             "specialFail":[-1,2.0],"hardType":1e1},
            {"id":7,"unlockCrafting":null,"rewardGlod":-5}])";
    const std::string crafting = R"([{"id":1,"name":12.5,"iconName":true,"maxLevel":2}])";
    // The key "b" comes twice. The later list replaces the earlier one instead of being joined to
    // it, which leaves one guest with id 2.
    const std::string guests = R"({"b":[{"id":1,"demandId":3}],"a":[],"b":[{"id":2}]})";
    ct::DataManager fast, plain;
    // Each text goes once unmarked to the fast reader and once with the mark to the plain one.
    ASSERT_TRUE(fast.ReadLevelJson(levels, 1));
    ASSERT_TRUE(plain.ReadLevelJson("\xEF\xBB\xBF" + levels, 1));
    ASSERT_TRUE(fast.ReadCraftingTableJson(crafting));
    ASSERT_TRUE(plain.ReadCraftingTableJson("\xEF\xBB\xBF" + crafting));
    ASSERT_TRUE(fast.ReadGuestJson(guests, 1));
    ASSERT_TRUE(plain.ReadGuestJson("\xEF\xBB\xBF" + guests, 1));
    EXPECT_EQ(fast._levelDic, plain._levelDic);
    EXPECT_EQ(fast.craftingTableDic, plain.craftingTableDic);
    EXPECT_EQ(fast._guestLevelDic, plain._guestLevelDic);
    ASSERT_EQ(fast._levelDic.count(1), 1u);  // "ID" sorts before "id": the lower case one counts
    EXPECT_EQ(fast._levelDic.count(2), 0u);
    // Equal tables could still be equally wrong, so a few values are compared with fixed ones as
    // well. Of targetType 1 and then 4, the later one counts.
    EXPECT_EQ(fast._levelDic.at(1).targetType, 4);
    EXPECT_EQ(fast.craftingTableDic.at(1).name, "12.5");
    EXPECT_EQ(fast._guestLevelDic.at("b").at(0).id, 2);
}

TEST_F(Tables, EachWorldHasItsOwnTables) {
    dm.foodDic[1] = {};
    // The newest World becomes the current one, so Instance() now answers with its tables, while
    // dm still refers to those of the first.
    eng::World other({.echoLog = false});
    EXPECT_TRUE(ct::DataManager::Instance().foodDic.empty());
}

TEST_F(Tables, KeysMatchFieldsWithoutRegardToCaseAndUnknownKeysAreIgnored) {
    // Unknown keys are skipped without ending the row: hardType comes after one and still has to
    // arrive.
    ASSERT_TRUE(dm.ReadLevelJson(R"([{"ID":3,"ClearanceTime":90,"TARGETTYPE":1,
        "specialfail":[-1],"unlockCrafting":[2,5],"targetAmountKey":[100,200],
        "somethingNew":"x","hardType":2}])",
                                 1));
    const ct::LevelData& l = dm._levelDic.at(3);
    EXPECT_EQ(l.clearanceTime, 90);
    EXPECT_EQ(l.targetType, 1);
    // The -1 is stored as it stands and does not turn into an empty list.
    EXPECT_EQ(l.specialFail, std::vector<int>{-1});
    EXPECT_EQ(l.unlockCrafting, (std::vector<int>{2, 5}));
    EXPECT_EQ(l.targetAmountKey, (std::vector<int>{100, 200}));
    EXPECT_EQ(l.hardType, 2);
    EXPECT_EQ(l.barCounterNum, 0);  // missing key: stays 0
    EXPECT_TRUE(l.targetNumKey.empty());
}

TEST_F(Tables, LevelReaderPicksTheTableByRestaurantIndex) {
    const std::string text = R"([{"id":1},{"id":2}])";
    EXPECT_TRUE(dm.ReadLevelJson(text, 1));
    EXPECT_TRUE(dm.ReadLevelJson(text, 2));
    // An index without a table is accepted and its rows are dropped. Both tables keep the two rows
    // they had.
    EXPECT_TRUE(dm.ReadLevelJson(text, 3));
    EXPECT_EQ(dm._levelDic.size(), 2u);
    EXPECT_EQ(dm._levelDic2.size(), 2u);
    // The readers count restaurants from 1 and these lookups from 0, so text read with index 1 is
    // found under 0. An index outside 0 and 1 gives a null pointer.
    EXPECT_EQ(dm.levelDic(0), &dm._levelDic);
    EXPECT_EQ(dm.levelDic(1), &dm._levelDic2);
    EXPECT_EQ(dm.levelDic(2), nullptr);
    EXPECT_EQ(dm.guestLevelDic(-1), nullptr);
}

TEST_F(Tables, MalformedRowsStopTheReaderWithItsMessageAndKeepEarlierRecords) {
    // A text that must be refused, with the message it must log and the number of records that
    // must remain in the table.
    struct Case {
        const char* what;
        std::function<bool(ct::DataManager&, const std::string&)> read;
        std::string text;
        const char* message;
        std::function<size_t(ct::DataManager&)> kept;
        size_t keptWant;
    };
    auto levels = [](ct::DataManager& d) { return d._levelDic.size(); };
    auto foods = [](ct::DataManager& d) { return d.foodDic.size(); };
    auto lboxes = [](ct::DataManager& d) { return d.levelBoxDic.size(); };
    // Wrapped in a lambda because this reader also takes a restaurant index. The others fit the
    // signature as they are.
    auto readLevel = [](ct::DataManager& d, const std::string& t) { return d.ReadLevelJson(t, 1); };
    // Reading stops at the first bad row, which is not stored itself, and rows before it stay.
    // With ids 1, 2, 1, 4 the third row fails, so 2 records remain and id 4 is not reached. A text
    // that is no array at all leaves 0.
    const Case cases[] = {
        {"not json", readLevel, "[{\"id\":1,", "解析level.json出现错误", levels, 0},
        {"object instead of array", readLevel, R"({"id":1})", "解析level.json出现错误", levels, 0},
        {"text for an int", readLevel, R"([{"id":1},{"id":"two"}])", "解析level.json出现错误",
         levels, 1},
        {"fraction for an int", readLevel, R"([{"id":1},{"id":2.5}])", "解析level.json出现错误",
         levels, 1},
        {"int too large", readLevel, R"([{"id":1},{"id":99999999999}])", "解析level.json出现错误",
         levels, 1},
        {"number for a list", readLevel, R"([{"id":1},{"id":2,"specialFail":3}])",
         "解析level.json出现错误", levels, 1},
        {"text in a list", readLevel, R"([{"id":1},{"id":2,"specialFail":["a"]}])",
         "解析level.json出现错误", levels, 1},
        {"row that is not an object", readLevel, R"([{"id":1},7,{"id":3}])",
         "解析level.json出现错误", levels, 1},
        {"null row", readLevel, R"([{"id":1},null])", "解析level.json出现错误", levels, 1},
        {"repeated id", readLevel, R"([{"id":1},{"id":2},{"id":1},{"id":4}])",
         "解析level.json出现错误", levels, 2},
        {"food list for a text", &ct::DataManager::ReadFoodJson, R"([{"id":1,"compositeId":[1]}])",
         "解析food.json出现错误", foods, 0},
        {"box item without dash", &ct::DataManager::ReadLevelBoxJson,
         R"([{"id":1,"propIdNum":"1-2"},{"id":2,"propIdNum":"12"}])", "levelBoxDaba.json出现错误",
         lboxes, 1},
    };
    for (const auto& c : cases) {
        // A new World for each case, so neither records nor messages of the previous one can
        // satisfy the checks.
        eng::World w({.echoLog = false});
        auto& d = ct::DataManager::Instance();
        EXPECT_FALSE(c.read(d, c.text)) << c.what;
        EXPECT_TRUE(w.Logs().Contains(c.message)) << c.what;
        EXPECT_EQ(c.kept(d), c.keptWant) << c.what;
    }
}

TEST_F(Tables, EveryReaderLogsItsOwnMessage) {
    using R = bool (ct::DataManager::*)(const std::string&);
    // The wording of the messages is not uniform, so each one is written out and not built from
    // the table's name.
    const std::pair<R, const char*> readers[] = {
        {&ct::DataManager::ReadFoodJson, "解析food.json出现错误"},
        {&ct::DataManager::ReadCraftingTableJson, "解析crafting.json出现错误"},
        {&ct::DataManager::ReadLevelBoxJson, "levelBoxDaba.json出现错误"},
        {&ct::DataManager::ReadPlaceBoxJson, "placeBoxData.json出现错误"},
        {&ct::DataManager::ReadDecorationGroupJson, "decorationGroup.json出现错误"},
        {&ct::DataManager::ReadDecorationItemJson, "decorationItem.json出现错误"},
        {&ct::DataManager::ReadDecorationMissonJson, "decorationMisson.json出现错误"},
        {&ct::DataManager::ReadPrizeWhellJson, "prizeWhell.json出现错误"},
        {&ct::DataManager::ReadShopJson, "shop.json出现错误"},
        {&ct::DataManager::ReadShopBoxJson, "shopBox.json出现错误"},
    };
    for (auto [read, message] : readers) {
        eng::World w({.echoLog = false});
        // A repeated id is the one mistake that suits all these readers, whatever their other
        // fields are. Instance() is called inside the loop to get the tables of the World just
        // made.
        EXPECT_FALSE((ct::DataManager::Instance().*read)("[{\"id\":1},{\"id\":1}]")) << message;
        EXPECT_TRUE(w.Logs().Contains(message)) << message;
    }
    // Guest tables are keyed by level name and not by id, so the failure is brought about with an
    // array where an object is expected.
    EXPECT_FALSE(dm.ReadGuestJson("[1]", 1));
    EXPECT_TRUE(Logged("解析guest.json出现错误"));
}

TEST_F(Tables, FoodPartsAreSortedAsTextAndTheFirstDishOfAPartListWins) {
    // Sorting as text compares character by character, so 12 comes before 3 and 10 before 9. Foods
    // 20 and 21 list the same parts in different order and end up with the same key, "12,3,5".
    ASSERT_TRUE(dm.ReadFoodJson(R"([
        {"id":1,"priceAry":[5,6],"compositeId":"-1"},
        {"id":20,"compositeId":"3,12,5"},
        {"id":21,"compositeId":"5,3,12"},
        {"id":22,"compositeId":"9,10"},
        {"id":23}])"));
    EXPECT_EQ(dm.foodDic.at(1).compositeId, "-1");
    EXPECT_EQ(dm.foodDic.at(1).priceAry, (std::vector<int>{5, 6}));
    EXPECT_EQ(dm.foodDic.at(20).compositeId, "12,3,5");
    EXPECT_EQ(dm.foodDic.at(22).compositeId, "10,9");
    // Food 21 has the same key but comes later, so the entry stays with 20 and the repeat is not
    // an error.
    EXPECT_EQ(dm.synthesisFoodsDic.at("12,3,5"), 20);
    EXPECT_EQ(dm.synthesisFoodsDic.at("10,9"), 22);
    // A compositeId of "-1" stays in the food's record but makes no recipe. Five foods therefore
    // give two recipes.
    EXPECT_EQ(dm.synthesisFoodsDic.count("-1"), 0u);
    EXPECT_EQ(dm.synthesisFoodsDic.count(""), 0u);  // no parts, no recipe
    EXPECT_EQ(dm.synthesisFoodsDic.size(), 2u);
}

TEST_F(Tables, BoxItemsSplitIntoIdsAndCountsTolerantly) {
    ASSERT_TRUE(dm.ReadPlaceBoxJson(R"([
        {"id":1,"consumeNum":3,"rewardGold":[100],"rewardPower":[1.5],"propIdNum":"1-2,7-1"},
        {"id":2,"propIdNum":"x-2,4-y"},
        {"id":3}])"));
    // Each item is written as id, dash, count: "1-2,7-1" gives the ids 1 and 7 with the counts 2
    // and 1, matched by position.
    EXPECT_EQ(dm.placeBoxDic.at(1).propId, (std::vector<int>{1, 7}));
    EXPECT_EQ(dm.placeBoxDic.at(1).propNum, (std::vector<int>{2, 1}));
    EXPECT_FLOAT_EQ(dm.placeBoxDic.at(1).rewardPower.at(0), 1.5f);
    // A half that is no number becomes 0 and the pair is kept, so both lists stay the same length.
    // An item without a dash is a different matter: the level box reader refuses the row.
    EXPECT_EQ(dm.placeBoxDic.at(2).propId, (std::vector<int>{0, 4}));
    EXPECT_EQ(dm.placeBoxDic.at(2).propNum, (std::vector<int>{2, 0}));
    EXPECT_TRUE(dm.placeBoxDic.at(3).propId.empty());  // no item rewards
}

TEST_F(Tables, GuestTablesAreReplacedAndTheirDemandsParsedTolerantly) {
    ASSERT_TRUE(dm.ReadGuestJson(R"({"level_1":[{"id":1,"imageId":2,"demandId":"3,x,12",
        "timeInterval":4,"waitTime":30,"specialType":1},{"id":2}]})",
                                 1));
    // Refers into the table and must not be used after the next successful read below, which
    // replaces the contents.
    const auto& guests = dm._guestLevelDic.at("level_1");
    ASSERT_EQ(guests.size(), 2u);
    // The unreadable middle part turns into 0 instead of being dropped, so the other demands keep
    // their positions.
    EXPECT_EQ(guests[0].GetDemandIds(), (std::vector<int>{3, 0, 12}));
    // A guest without a demandId gives no value at all, which differs from an empty list.
    EXPECT_EQ(guests[1].GetDemandIds(), std::nullopt);
    // The clone is independent of the table: changing its waitTime leaves the stored 30 alone.
    ct::GuestBehaviorData copy = guests[0].Clone();
    copy.waitTime = 1;
    EXPECT_EQ(dm._guestLevelDic.at("level_1")[0].waitTime, 30);
    EXPECT_EQ(copy.demandId, "3,x,12");

    ASSERT_TRUE(dm.ReadGuestJson(R"({"level_2":[]})", 1));  // read again: replaced, not failed
    EXPECT_EQ(dm._guestLevelDic.count("level_1"), 0u);
    EXPECT_EQ(dm._guestLevelDic.count("level_2"), 1u);
    // Unlike the id-keyed tables, which keep the rows read before the mistake, a guest table
    // changes completely or not at all.
    EXPECT_FALSE(dm.ReadGuestJson(R"({"level_3":[{"id":"a"}]})", 1));
    EXPECT_EQ(dm._guestLevelDic.count("level_2"), 1u);  // a failed read keeps the table
}

TEST_F(Tables, DispatchGoesByNameInAnyOrderSkipsUnknownAndReportsFailures) {
    ct::PkgInfo info;
    // Fills both halves of the package: the list carries the names in order, the map their texts.
    auto add = [&](std::string name, std::string text) {
        info.list.push_back(name);
        info.data[name] = std::move(text);
    };
    add("shop", R"([{"id":0,"name":1,"boxId":[1,2]}])");
    add("Food", R"([{"id":1}])");  // names are matched exactly
    add("food", R"([{"id":1}])");
    add("pw", R"([{"id":1},{"id":1}])");
    add("dei", R"([{"id":5,"iconName":"zs_1","goldCoins":100}])");
    // The repeated id in pw makes the whole load report failure, although the good entries around
    // it are stored.
    EXPECT_FALSE(dm.LoadPkgJson(info));
    EXPECT_TRUE(Logged("没有这个pkg解析:Food"));
    EXPECT_TRUE(Logged("解析出错:pw"));
    EXPECT_EQ(dm.shopDic.at(0).boxId, (std::vector<int>{1, 2}));
    // The one record comes from "food"; the text under "Food" is logged as unknown and not read.
    EXPECT_EQ(dm.foodDic.size(), 1u);
    EXPECT_EQ(dm.decorationItemDic.at(5).goldCoins, 100);  // entries after a failure still load
}

TEST_F(Tables, ARetryAfterAPartialLoadFailsOnRepeatedIdsButGuestsReload) {
    ct::PkgInfo info;
    info.list = {"level", "guest"};
    info.data = {{"level", R"([{"id":1}])"}, {"guest", R"({"level_1":[]})"}};
    ASSERT_TRUE(dm.LoadPkgJson(info));
    // Clears the log so that the checks below see the messages of the second load alone.
    world.Logs().Clear();
    // The level row with id 1 is already in the table and counts as repeated. The guest entry
    // after it is still read, and replacing its table raises no complaint.
    EXPECT_FALSE(dm.LoadPkgJson(info));
    EXPECT_TRUE(Logged("解析出错:level"));
    EXPECT_FALSE(Logged("解析出错:guest"));
}

TEST_F(Tables, SpriteNamesKeepTheFirstEntryOfAName) {
    dm.Init(R"([{"name":"hanbao_1","id":10},{"name":"hanbao_1","id":11},{"Name":"kele","ID":3}])");
    // A second Init adds to the names already there and does not clear them.
    dm.Init(R"([{"name":"hanbao_1","id":12}])");
    // The first number stays, against 11 later in the same text and 12 from the second call.
    // Repeated names are no error here, unlike repeated ids in the tables.
    EXPECT_EQ(dm.foodSpriteNameDic.at("hanbao_1"), 10);
    EXPECT_EQ(dm.foodSpriteNameDic.at("kele"), 3);
    // A text that cannot be parsed is refused and leaves the two known names in place.
    EXPECT_FALSE(dm.LoadFoodSpriteName("not json"));
    EXPECT_EQ(dm.foodSpriteNameDic.size(), 2u);
}

TEST_F(Tables, LooseButLosslessValuesAreAccepted) {
    // Values are converted where nothing is lost: 2.0 becomes the id 2, the number 7 the text "7",
    // and a null text an empty one. A fraction such as 2.5 for an int is refused in the malformed
    // rows above.
    ASSERT_TRUE(dm.ReadCraftingTableJson(
        R"([{"id":2.0,"name":7,"makeTimeAry":[3,4.0],"iconName":null,"maxLevel":5}])"));
    const auto& cr = dm.craftingTableDic.at(2);
    EXPECT_EQ(cr.name, "7");
    EXPECT_EQ(cr.makeTimeAry, (std::vector<int>{3, 4}));
    EXPECT_EQ(cr.iconName, "");
    ASSERT_TRUE(dm.ReadPrizeWhellJson(R"([{"id":1,"proportion":2}])"));
    EXPECT_FLOAT_EQ(dm.prizeWhellDataDic.at(1).proportion, 2.0f);
    // 1e300 fits a double but lies far beyond the largest float, about 3.4e38, so the row is
    // refused and not stored as infinity.
    EXPECT_FALSE(dm.ReadPrizeWhellJson(R"([{"id":2,"proportion":1e300}])"));  // beyond a float
}

}  // namespace
