// The clock manager, the experiments and the developer mode inside the real start-up chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/boot/FPS.h"
#include "game/boot/FunManager.h"
#include "game/boot/GameBoot.h"
#include "game/config/ABData.h"
#include "game/config/CdnConfigLoader.h"
#include "game/core/globalData.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"
#include "support/LoopbackServer.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Boots the game twice through BootGame, once on edited local assets and once against a loopback
// server, and checks what start-up leaves behind. Both tests step the world until GameManager
// reports that start-up has finished, and only then open a WorldScope for the calls that take no
// world. After that they advance game time by hand to watch the clock manager at work.
const std::string kAssets = std::string(CT_BINARY_DIR) + "/assets";
const std::string kCdn = std::string(CT_BINARY_DIR) + "/cdn/ct";

TEST(CoreStartup, StartUpAssignsTheBucketAndTheSceneClockManagerSavesOnSchedule) {
    // The test rewrites game.json, so it works on a copy and leaves the built assets as they are
    // for other tests.
    eng::test::TempDir data, assets;
    fs::copy(kAssets, assets.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto game = nlohmann::json::parse(*eng::File::ReadAll(assets.File("text/game.json")));
    // One open experiment with a single bucket, a, which overrides zsLevel. The checks below
    // follow it through: bucket index 0, a logged value of a, and 9 in the loaded configuration.
    game["ABTest"] = {
        {"ConfigAB", {{"open", true}, {"arg", "10"}, {"ab", {{"a", {{"zsLevel", 9}}}}}}}};
    ASSERT_TRUE(eng::File::WriteAtomic(assets.File("text/game.json"), game.dump()));

    eng::World w({.seed = 5, .echoLog = false});
    ct::StartupSettings s;
    s.persistentDataPath = data.path();
    s.streamingAssetsPath = assets.path();
    s.seededGuid = true;
    s.dev = true;
    ASSERT_TRUE(ct::BootGame(w, s));
    // The manager does not exist during the first steps, so the condition tests the pointer before
    // it reads the flag.
    ASSERT_TRUE(eng::test::StepUntilReal(w, [&] {
        auto* gm = ct::GameManager::Existing(w);
        return gm && gm->startupFinished;
    }));
    eng::WorldScope scope(w);

    ct::FunManager* fm = ct::FunManager::Existing(w);
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(fm->node().name, "FunManager");  // the scene's, not a new one

    ct::GameManager& gm = *ct::GameManager::Existing(w);
    EXPECT_EQ(ct::ABData::getAB(ct::ABKeys::ConfigAB), 0);
    EXPECT_EQ(gm.config->zsLevel, 9);
    EXPECT_EQ(gm.pkgSource, "built-in");
    EXPECT_TRUE(w.Logs().Contains("ABTest---> Key : ab_ConfigAB , value : a"));

    EXPECT_TRUE(ct::globalData::inst().developerMode);
    EXPECT_NE(w.Find("Main/DevTools/FPSCanvas/FPSText"), nullptr);

    // The device record waits for the first auto-save, 10 s of game time after start.
    const std::string device = data.File("gamedb/db_userdata.dat");
    EXPECT_FALSE(eng::File::Exists(device));
    // Start-up has already used some game time, so only the rest is run: at 0.8 s this is 9.7 s,
    // ending half a second after the save is due.
    w.RunSeconds(10.5 - w.clock().time());
    EXPECT_TRUE(eng::File::Exists(device));
    EXPECT_EQ(ct::UserData::inst()->ABTestData().at("ConfigAB"), 0);
}

TEST(CoreStartup, TheServersDateAnchorsTheServerClock) {
    eng::test::TempDir data;
    eng::test::LoopbackServer server;
    server.ServeFolder("/ct", kCdn);
    const std::string date =
        eng::test::LoopbackServer::HttpDate(eng::DateTime::FromParts(2026, 5, 1, 12, 0, 0));
    // Set before the game boots, so that the first answer it gets already carries this date.
    server.SetDate(date);

    eng::World w({.seed = 5, .echoLog = false});
    ct::StartupSettings s;
    s.persistentDataPath = data.path();
    // The built assets are used directly, since this test edits none of them.
    s.streamingAssetsPath = kAssets;
    s.cdnOverride = server.Url("/ct");
    s.seededGuid = true;
    ASSERT_TRUE(ct::BootGame(w, s));
    ASSERT_TRUE(eng::test::StepUntilReal(w, [&] {
        auto* gm = ct::GameManager::Existing(w);
        return gm && gm->startupFinished;
    }));
    eng::WorldScope scope(w);
    ct::FunManager* fm = ct::FunManager::Existing(w);
    ASSERT_NE(fm, nullptr);
    ASSERT_TRUE(fm->servertimegeted);
    EXPECT_EQ(fm->TimeType(), 1);
    // The expected value is parsed from the very text the server sends, so both sides have the
    // header's whole-second precision.
    EXPECT_EQ(fm->_serverBeginDatetime, *ct::ParseHttpDate(date));
    const eng::DateTime before = fm->GetServerDateTime();
    w.RunSeconds(3);
    // The server clock has to move with game time. The small tolerance leaves room for the run
    // ending on a frame boundary.
    EXPECT_NEAR(fm->GetServerDateTime().SecondsSince(before), 3, 0.02);
    // This run leaves the dev setting alone, so the canvas that the first test finds must be
    // absent.
    EXPECT_FALSE(ct::globalData::inst().developerMode);
    EXPECT_EQ(w.Find("Main/DevTools/FPSCanvas"), nullptr);
}

}  // namespace
