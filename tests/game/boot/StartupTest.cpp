// The start-up chain end to end: splash, configuration, saves, package, managers, `Start`,
// served by the build tree's built-in copies and by a real web server on loopback.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "engine/ui/UiClick.h"
#include "game/boot/GameBoot.h"
#include "game/config/DataManager.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"
#include "support/LoopbackServer.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Both folders come from the build tree and must have been produced before the tests run: one is
// the built-in copy, the other is what the loopback server hands out under /ct.
const std::string kAssets = std::string(CT_BINARY_DIR) + "/assets";
const std::string kCdn = std::string(CT_BINARY_DIR) + "/cdn/ct";

// One start of the game in a world of its own. Successive starts of the same installation are
// modelled by giving several Boots the same data folder, so whatever one start leaves on disk is
// what the next one finds.
struct Boot {
    explicit Boot(const std::string& data, const std::string& cdn = "",
                  const std::string& assets = kAssets)
        : w({.seed = 5, .echoLog = false}) {
        ct::StartupSettings s;
        s.persistentDataPath = data;
        s.streamingAssetsPath = assets;
        s.cdnOverride = cdn;
        s.seededGuid = true;
        booted = ct::BootGame(w, s);
    }
    // The limit is in real seconds, because web requests take real time however fast the frames
    // are stepped. The result is false when the limit passes first.
    bool RunToStart(double seconds = 10) {
        return eng::test::StepUntilReal(
            w, [this] { return started(); }, seconds);
    }
    // Polled from the first frame on, when either manager may still be absent, so both pointers
    // are checked. Finished start-up and the `Start` state are both required.
    bool started() {
        auto* gm = ct::GameManager::Existing(w);
        auto* sc = ct::SceneController::Existing(w);
        return gm && gm->startupFinished && sc && sc->GameState() == ct::EGameState::Start;
    }
    // Dereferences without a check, so call it only once started() has returned true.
    ct::GameManager& gm() { return *ct::GameManager::Existing(w); }
    eng::World w;
    bool booted = false;
};

TEST(Startup, OfflineBootReachesStartOnTheBuiltInCopies) {
    eng::test::TempDir data;
    Boot b(data.path());
    ASSERT_TRUE(b.booted);
    ASSERT_TRUE(b.RunToStart());
    EXPECT_EQ(b.gm().configSource, "built-in");
    EXPECT_EQ(b.gm().pkgSource, "built-in");
    ASSERT_NE(ct::DataManager::Instance().levelDic(0), nullptr);
    EXPECT_FALSE(ct::DataManager::Instance().levelDic(0)->empty());
    EXPECT_TRUE(eng::File::Exists(data.File("gamedb/db_user.dat")));
    // A first start in an empty folder ends with a count of 2; the auto-save test below relies on
    // this when it expects 3 after its second start.
    EXPECT_EQ(ct::DB::inst()->user->logintimes(), 2);
    // The splash goes the frame after start-up finished.
    b.w.RunFrames(2);
    EXPECT_EQ(b.w.Find("Splash/SplashCanvas/rectSplash"), nullptr);
    EXPECT_TRUE(b.w.Logs().Contains("<color=#5f769e>关闭Splash场景 --- 结束</color>"));
}

// The worst of the old faults: a cached package that fails used to stop every later start on
// the error panel, online or not, until the player deleted files.
TEST(Startup, OfflineARandomCachedPackageIsKeptAsideAndTheBuiltInCopyStarts) {
    eng::test::TempDir data;
    eng::Random noise(22);
    std::string junk;
    for (int i = 0; i < 5000; ++i) junk += static_cast<char>(noise.Range(0, 256));
    // This is the path where a downloaded package of version 2 is cached, so the start finds the
    // junk there before it turns to the built-in copy.
    ASSERT_TRUE(eng::File::WriteAtomic(data.File("pkg/2/pkg.data"), junk));
    Boot b(data.path());
    ASSERT_TRUE(b.RunToStart());
    EXPECT_EQ(b.gm().pkgSource, "built-in");
    EXPECT_FALSE(ct::DataManager::Instance().levelDic(0)->empty());
    // The failed file has to leave the cache path, or the next start would read it again. It is
    // renamed with a `pkg.data.bad-` prefix, and its bytes stay the same.
    EXPECT_FALSE(eng::File::Exists(data.File("pkg/2/pkg.data")));
    std::vector<std::string> kept = eng::File::List(data.File("pkg/2"));
    // Exactly one file also means that the built-in package was not copied into the cache. The
    // ASSERT guards kept[0] against an empty list.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].starts_with("pkg.data.bad-")) << kept[0];
    EXPECT_EQ(eng::File::ReadAll(data.File("pkg/2/" + kept[0])), junk);

    Boot again(data.path());  // and the next start is as good
    ASSERT_TRUE(again.RunToStart());
    EXPECT_EQ(again.gm().pkgSource, "built-in");
}

TEST(Startup, TheFirstAutoSaveWritesTheDeviceRecordAndTheNextStartCountsTheLogin) {
    eng::test::TempDir data;
    {
        Boot b(data.path());
        ASSERT_TRUE(b.RunToStart());
        // Reaching `Start` writes db_user.dat but not yet the device record, so the file found
        // after the run can only come from the auto-save.
        EXPECT_FALSE(eng::File::Exists(data.File("gamedb/db_userdata.dat")));
        b.w.RunSeconds(11);  // the first auto-save comes 10 s of game time after start
        EXPECT_TRUE(eng::File::Exists(data.File("gamedb/db_userdata.dat")));
    }
    // The inner block has ended the first world, so this start can learn of the earlier login only
    // from the files. The count goes from 2 to 3.
    Boot again(data.path());
    ASSERT_TRUE(again.RunToStart());
    EXPECT_EQ(ct::DB::inst()->user->logintimes(), 3);
}

TEST(Startup, NetworkCopiesAreTakenAndCachedThenTheCacheServesWhenTheServerIsDown) {
    eng::test::TempDir data;
    std::string base;
    {
        // The server lives only inside this block. Its end closes the port while `base` keeps the
        // address, which gives the second start a server that no longer answers.
        eng::test::LoopbackServer server;
        server.ServeFolder("/ct", kCdn);
        base = server.Url("/ct");
        Boot b(data.path(), base);
        ASSERT_TRUE(b.RunToStart());
        EXPECT_EQ(b.gm().configSource, "network");
        EXPECT_EQ(b.gm().pkgSource, "network");
        EXPECT_GE(server.Hits("/ct/zh_android/game.json"), 1);
    }
    Boot offline(data.path(), base);  // same address, nobody answers now
    // Twice the usual limit, leaving time for the requests to fail before the cached copies are
    // used.
    ASSERT_TRUE(offline.RunToStart(20));
    EXPECT_EQ(offline.gm().configSource, "cache");
    EXPECT_EQ(offline.gm().pkgSource, "cache");
}

TEST(Startup, WhenEverySourceFailsTheErrorPanelRetriesOnceTheServerAnswers) {
    eng::test::TempDir data, assets;
    // Built-in copies without the configuration: nothing usable offline.
    fs::copy(kAssets, assets.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // This closes the last source of a configuration: the data folder is empty, so there is no
    // cache, and the server has no folder to serve yet.
    fs::remove(assets.File("text/game.json"));
    eng::test::LoopbackServer server;
    Boot b(data.path(), server.Url("/ct"), assets.path());
    ASSERT_TRUE(eng::test::StepUntilReal(b.w, [&] {
        eng::Node* p = b.w.Find("Splash/SplashCanvas/UIWorkError");
        return p && p->activeSelf();
    }));
    EXPECT_FALSE(b.started());
    EXPECT_TRUE(b.w.Logs().Contains("报错了1"));
    ASSERT_NE(b.w.Find("Splash/SplashCanvas/rectSplash"), nullptr);  // the splash stays up

    // The files appear while the same world keeps running, so recovery has to come from the retry
    // button and not from a new start.
    server.ServeFolder("/ct", kCdn);
    auto click = eng::ClickUi(b.w, "Splash/SplashCanvas/UIWorkError/Panel/btnTry");
    ASSERT_TRUE(click) << click.reason;
    ASSERT_TRUE(b.RunToStart());
    EXPECT_EQ(b.gm().configSource, "network");
    // Check this before stepping further: the splash goes the frame after start-up finished, and
    // Find may then return null.
    EXPECT_FALSE(b.w.Find("Splash/SplashCanvas/UIWorkError")->activeSelf());
}

}  // namespace
