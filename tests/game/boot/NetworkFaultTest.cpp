// Start-up against a content server that misbehaves in every way we know of, on loopback: each
// start reaches `Start` (or the retry panel) within its bound, nothing it could not load is
// cached, and the next start with a good server, then one offline, plays.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/core/Random.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/boot/GameManager.h"
#include "game/config/DataManager.h"
#include "game/level/SceneController.h"
#include "support/LoopbackServer.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace {

using eng::test::Reply;
using Fault = eng::test::Reply::Fault;

const std::string kAssets = std::string(CT_BINARY_DIR) + "/assets";
const std::string kCdn = std::string(CT_BINARY_DIR) + "/cdn/ct";
const std::string kConfigPath = "/ct/zh_android/game.json";

// The slowest a faulty start may take: two requests that each run into their 10 s time-out,
// and some room for a loaded machine.
constexpr double kBoundSeconds = 25;

struct Boot {
    explicit Boot(const std::string& data, const std::string& cdn)
        : w({.seed = 5, .echoLog = false}) {
        ct::StartupSettings s;
        s.persistentDataPath = data;
        s.streamingAssetsPath = kAssets;
        s.cdnOverride = cdn;
        s.seededGuid = true;
        booted = ct::BootGame(w, s);
        control = std::make_unique<eng::ControlInterface>(w);
        eng::AddInputCommands(*control, w);
        ct::AddGameCommands(*control, w);
    }
    bool started() {
        auto* gm = ct::GameManager::Existing(w);
        auto* sc = ct::SceneController::Existing(w);
        return gm && gm->startupFinished && sc && sc->GameState() == ct::EGameState::Start;
    }
    bool retryPanel() {
        eng::Node* p = w.Find("Splash/SplashCanvas/UIWorkError");
        return p && p->activeSelf();
    }
    // Starts the first level through the control interface and steps until it runs.
    bool Plays() {
        eng::WorldScope scope(w);
        auto r = nlohmann::json::parse(control->HandleLine(R"({"cmd":"level","index":1})"));
        if (!r.value("ok", false)) return false;
        return w.RunUntil(60 * 15, [this] {
            auto* sc = ct::SceneController::Existing(w);
            return sc && sc->GameState() == ct::EGameState::Playing;
        });
    }
    ct::GameManager& gm() { return *ct::GameManager::Existing(w); }
    eng::World w;
    std::unique_ptr<eng::ControlInterface> control;
    bool booted = false;
};

std::string GoodConfigNaming(int pkgver) {
    auto text = eng::File::ReadAll(kCdn + "/zh_android/game.json");
    nlohmann::json doc = nlohmann::json::parse(text.value_or("{}"));
    doc["pkg"]["pkgver"] = pkgver;
    return doc.dump();
}

struct Case {
    const char* what;
    // The routes that replace the good server's files (a null path: the whole server is down).
    std::vector<std::pair<std::string, Reply>> routes;
    const char* configSource;  // where the faulty start took its configuration from
};

std::vector<Case> Cases() {
    const std::string pkg = "/ct/zh_android/pkg/2/pkg.data";
    eng::Random noise(3);
    std::string junk;
    for (int i = 0; i < 5000; ++i) junk += static_cast<char>(noise.Range(0, 256));
    const std::string good = eng::File::ReadAll(kCdn + "/zh_android/pkg/2/pkg.data").value_or("");
    return {
        {"refused", {{"", {}}}, "built-in"},
        {"package hangs past the time-out",
         {{pkg, Reply{.body = good, .delaySeconds = 30}}},
         "network"},
        {"404", {{kConfigPath, Reply{.status = 404}}, {pkg, Reply{.status = 404}}}, "built-in"},
        {"500", {{kConfigPath, Reply{.status = 500, .body = "\"suc\""}}}, "built-in"},
        {"package truncated without a length",
         {{pkg, Reply{.body = good, .fault = Fault::TruncateNoLength}}},
         "network"},
        {"package is garbage", {{pkg, Reply{.body = junk}}}, "network"},
        {"configuration without \"suc\"",
         {{kConfigPath, Reply{.body = R"({"state":"fail"})"}}},
         "built-in"},
        {"configuration without pkg",
         {{kConfigPath, Reply{.body = R"({"state":"suc","ver":4})"}}},
         "built-in"},
        {"huge package",
         {{pkg, Reply{.junkBytes = 200u << 20, .fault = Fault::NoLength}}},
         "network"},
        {"configuration drips a byte a second",
         {{kConfigPath, Reply{.body = GoodConfigNaming(2), .fault = Fault::Drip}}},
         "built-in"},
        {"bad Date",
         {{kConfigPath,
           Reply{.body = GoodConfigNaming(2), .headers = {{"Date", "the day after tomorrow"}}}}},
         "network"},
        {"redirect loop",
         {{kConfigPath, Reply{.status = 302, .headers = {{"Location", kConfigPath}}}}},
         "built-in"},
        // A package of another version than the configuration names, and no built-in package
        // of that version: the built-in configuration and package start the game.
        {"wrong package version",
         {{kConfigPath, Reply{.body = GoodConfigNaming(3)}},
          {"/ct/zh_android/pkg/3/pkg.data", Reply{.body = good}}},
         "built-in"},
    };
}

TEST(NetworkFaults, EveryFaultReachesStartInItsBoundAndTheNextStartsPlay) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        eng::test::TempDir data;
        {
            eng::test::LoopbackServer faulty;
            faulty.ServeFolder("/ct", kCdn);
            for (const auto& [path, reply] : c.routes)
                if (path.empty())
                    faulty.Stop();
                else
                    faulty.Route(path, reply);
            Boot b(data.path(), faulty.Url("/ct"));
            ASSERT_TRUE(b.booted);
            auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(eng::test::StepUntilReal(
                b.w, [&] { return b.started() || b.retryPanel(); }, kBoundSeconds));
            EXPECT_LT(std::chrono::steady_clock::now() - start,
                      std::chrono::duration<double>(kBoundSeconds));
            ASSERT_TRUE(b.started());
            EXPECT_EQ(b.gm().configSource, c.configSource);
            EXPECT_EQ(b.gm().pkgVersion, 2);
            EXPECT_EQ(b.gm().pkgVersion, b.gm().config->pkg->pkgver);
            // Nothing that failed is kept where a later start would read it first.
            EXPECT_FALSE(eng::File::Exists(data.File("pkg/3/pkg.data")));
            if (b.gm().pkgSource != "network") {
                EXPECT_FALSE(eng::File::Exists(data.File("pkg/2/pkg.data")));
            }
            EXPECT_FALSE(eng::File::Exists(data.File("pkg/2/pkg.data.part")));
        }
        std::string base;
        {
            eng::test::LoopbackServer good;
            good.ServeFolder("/ct", kCdn);
            base = good.Url("/ct");
            Boot b(data.path(), base);
            ASSERT_TRUE(eng::test::StepUntilReal(
                b.w, [&] { return b.started(); }, kBoundSeconds));
            EXPECT_EQ(b.gm().configSource, "network");
            EXPECT_TRUE(b.Plays());
        }
        Boot offline(data.path(), base);  // nobody answers at that address now
        ASSERT_TRUE(eng::test::StepUntilReal(
            offline.w, [&] { return offline.started(); }, kBoundSeconds));
        EXPECT_EQ(offline.gm().configSource, "cache");
        EXPECT_EQ(offline.gm().pkgSource, "cache");
        EXPECT_TRUE(offline.Plays());
    }
}

}  // namespace
