// The clock manager, the experiments and the developer mode inside the real start-up chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/core/FPS.h"
#include "game/core/FunManager.h"
#include "game/core/GameBoot.h"
#include "game/core/globalData.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"
#include "game/services/ABData.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(CT_BINARY_DIR) + "/assets";

TEST(CoreStartup, StartUpAssignsTheBucketAndTheSceneClockManagerSavesOnSchedule) {
    // The assets are copied because the test rewrites game.json, which must not change the shared
    // build folder.
    eng::test::TempDir data, assets;
    fs::copy(kAssets, assets.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto game = nlohmann::json::parse(*eng::File::ReadAll(assets.File("text/game.json")));
    // The experiment has a single group, "a", so the player lands in it whatever the draw. Its
    // zsLevel of 9 should then override the configuration, as checked below.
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
    // Start-up is not finished when BootGame returns. The World is stepped until the manager
    // exists and reports completion, hence the null check before the flag is read.
    ASSERT_TRUE(eng::test::StepUntilReal(w, [&] {
        auto* gm = ct::GameManager::Existing(w);
        return gm && gm->startupFinished;
    }));
    eng::WorldScope scope(w);

    ct::FunManager* fm = ct::FunManager::Existing(w);
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(fm->node().name, "FunManager");  // the scene's, not a new one

    ct::GameManager& gm = *ct::GameManager::Existing(w);
    // Buckets are numbered from 0, so 0 here is the group logged as "a".
    EXPECT_EQ(ct::ABData::getAB(ct::ABKeys::ConfigAB), 0);
    EXPECT_EQ(gm.config->zsLevel, 9);
    // The data folder is new, so there is no cached package to load from.
    EXPECT_EQ(gm.pkgSource, "built-in");
    EXPECT_TRUE(w.Logs().Contains("ABTest---> Key : ab_ConfigAB , value : a"));

    EXPECT_TRUE(ct::globalData::inst().developerMode);
    EXPECT_NE(w.Find("Main/DevTools/FPSCanvas/FPSText"), nullptr);

    // The device record waits for the first auto-save, 10 s of game time after start.
    const std::string device = data.File("gamedb/db_userdata.dat");
    EXPECT_FALSE(eng::File::Exists(device));
    // Start-up has already used some game time, so the run covers just the remainder: if 0.8 s
    // have passed, it lasts 9.7 s and ends at 10.5 s, just past the first save.
    w.RunSeconds(10.5 - w.clock().time());
    EXPECT_TRUE(eng::File::Exists(device));
    EXPECT_EQ(ct::UserData::inst()->ABTestData().at("ConfigAB"), 0);
}

}  // namespace
