/*
 * Checks the game's content data more than its code. The fixture reads game.json, packs the tables
 * it describes, loads them into the DataManager and adds the sprite names; the tests then follow
 * ids from table to table, so a record that names a missing one fails here and not during play.
 * The last test leaves the fixture aside and starts from the built streaming-assets folder, with
 * neither network nor cache.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/config/CdnConfigLoader.h"
#include "game/config/DataManager.h"
#include "game/config/JsonPackage.h"
#include "game/config/PkgLoader.h"
#include "game/core/globalData.h"

namespace {

const std::string kContent = std::string(CT_SOURCE_DIR) + "/content";

// The starting content as the game reads it: the built-in configuration, its package built
// from the tables, the sprite-name list. The tables must agree with each other.
struct StartingContent : ::testing::Test {
    eng::World world{{.echoLog = false}};
    ct::DataManager& dm = ct::DataManager::Instance();
    std::optional<ct::configJson> config;

    // The configuration comes first because ProcessPKG takes it along with the package. A failed
    // ASSERT here keeps the test body from running, so the tests can use config and dm without
    // checking them again.
    void SetUp() override {
        auto game = eng::File::ReadAll(kContent + "/game.json");
        ASSERT_TRUE(game);
        config = ct::initCdnConfig(*game, 1);
        // The order matters: pkg may be looked at only once config is known to hold a value.
        ASSERT_TRUE(config && config->pkg);
        auto packed = ct::JsonPackage::ReadGameJsonToPkg(*game, kContent + "/tables");
        ASSERT_TRUE(packed);
        ASSERT_TRUE(ct::ProcessPKG(*packed, *config, dm));
        dm.Init(*eng::File::ReadAll(kContent + "/foodSpriteName.json"));
    }
};

TEST_F(StartingContent, LoadsWithoutAnErrorLine) {
    // The world exists before SetUp runs, so reading from 0 takes in the lines logged while the
    // content was loading.
    for (const auto& line : world.Logs().Since(0))
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    EXPECT_FALSE(dm._levelDic.empty());
    EXPECT_FALSE(dm._levelDic2.empty());
    EXPECT_FALSE(dm.foodSpriteNameDic.empty());
}

TEST_F(StartingContent, EveryReferenceNamesAnExistingRecord) {
    for (auto* guests : {&dm._guestLevelDic, &dm._guestLevelDic2}) {
        for (const auto& [key, list] : *guests) {
            for (const auto& g : list) {
                auto ids = g.GetDemandIds();
                // A demand that cannot be turned into ids gives no value, and its key is printed
                // to find the record.
                ASSERT_TRUE(ids) << key;
                // A guest may not order more dishes than MaxOrderCount.
                EXPECT_LE(ids->size(), static_cast<size_t>(ct::Const::MaxOrderCount)) << key;
                for (int id : *ids) EXPECT_TRUE(dm.foodDic.count(id)) << key << " orders " << id;
            }
        }
    }
    // Pairs each restaurant id with its level table. Every level needs an entry in the same
    // restaurant's guest table, under LevelKeyPrefix followed by the level number.
    for (const auto& [id, levels] : {std::pair{0, &dm._levelDic}, {1, &dm._levelDic2}}) {
        for (const auto& [n, level] : *levels)
            EXPECT_TRUE(dm.guestLevelDic(id)->count(ct::Const::LevelKeyPrefix + std::to_string(n)))
                << "restaurant " << id << " level " << n << " has no guests";
    }
    for (const auto& [id, food] : dm.foodDic) {
        // "-1" marks a food that is not made from others, so it has no entry in the recipe lookup.
        if (food.compositeId == "-1") continue;
        // The lookup keeps one food per recipe, so if two foods shared a compositeId, one of them
        // would get the other's id back and fail here.
        EXPECT_EQ(dm.synthesisFoodsDic.at(food.compositeId), id);
    }
    for (const auto& [id, shop] : dm.shopDic)
        for (int box : shop.boxId) EXPECT_TRUE(dm.shopBoxDic.count(box)) << "shop " << id;
    // A group lists its missions (decoration points); a mission the styles it offers.
    for (const auto& [id, group] : dm.decorationGroupDic)
        for (int mission : group.decorateItemId)
            EXPECT_TRUE(dm.decorationMissonDic.count(mission)) << id;
    for (const auto& [id, mission] : dm.decorationMissonDic)
        for (int item : mission.describeId)
            EXPECT_TRUE(item == 0 || dm.decorationItemDic.count(item)) << id;
    for (const auto& [name, id] : dm.foodSpriteNameDic) EXPECT_TRUE(dm.foodDic.count(id)) << name;
}

}  // namespace

namespace {

// What the build put under the streaming-assets folder is what a device without network and
// without cache starts from.
TEST(BuiltInCopies, StartTheGameWithoutNetworkOrCache) {
    const std::string assets = CT_BUILD_ASSETS_DIR;
    // A source tree whose content was not built has nothing to test, so this skips and does not
    // fail.
    if (!eng::File::Exists(ct::BuiltInTextPath(assets, "game")))
        GTEST_SKIP() << "content not built";
    eng::World world({.echoLog = false});
    ASSERT_TRUE(ct::LoadContentSettings(assets));
    ct::CdnConfigSources sources;
    // Only the built-in reader is supplied, which leaves the configuration a single place to come
    // from.
    sources.readBuiltIn = [&] { return ct::ReadBuiltInText(assets, "game"); };
    auto config = ct::LoadCdnConfigWith({}, "zh", "", nullptr, sources);
    ASSERT_TRUE(config.ok);
    EXPECT_EQ(config.source, "built-in");
    const std::string data = std::string(CT_BINARY_DIR) + "/test-tmp/builtin-start";
    auto& dm = ct::DataManager::Instance();
    // Here the sprite names are read before the package, while the fixture above reads them after
    // it; in both orders they must still be there at the end.
    dm.Init(ct::ReadBuiltInText(assets, "foodSpriteName").value_or(""));
    // The null callback stands for a device without network.
    auto pkg = ct::LoadPkgWith(*config.config, {data, assets}, dm, nullptr);
    EXPECT_TRUE(pkg.ok);
    EXPECT_EQ(pkg.source, "built-in");
    EXPECT_FALSE(dm._levelDic.empty());
    EXPECT_FALSE(dm.foodSpriteNameDic.empty());
}

}  // namespace
