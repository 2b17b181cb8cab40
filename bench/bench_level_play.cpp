// A busy level played by the bot headless, nothing drawn: how many seconds of level time one
// second of the machine simulates. Level 40 of each restaurant, with every station its
// progress has opened, four seats and a long line of guests.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/core/GameBoot.h"
#include "game/level/SceneController.h"

namespace {

namespace fs = std::filesystem;

struct PlayedLevel {
    eng::World w{{.seed = 1, .echoLog = false}};
    std::unique_ptr<eng::ControlInterface> ctl;
    std::string dir;

    bool Start(int restaurant, int level) {
        dir = fs::temp_directory_path() / ("ct-bench-level-" + std::to_string(restaurant));
        fs::remove_all(dir);
        ct::StartupSettings s;
        s.persistentDataPath = dir;
        s.streamingAssetsPath = std::string(CT_BINARY_DIR) + "/assets";
        s.seededGuid = true;
        s.autoplay = true;
        if (!ct::BootGame(w, s)) return false;
        ctl = std::make_unique<eng::ControlInterface>(w);
        ct::AddGameCommands(*ctl, w);
        w.RunSeconds(3);
        if (restaurant) {
            ctl->HandleLine(R"({"cmd":"restaurant","index":1})");
            w.RunSeconds(4);
        }
        std::string lv = std::to_string(level);
        ctl->HandleLine(R"({"cmd":"progress","level":)" + lv + "}");
        ctl->HandleLine(R"({"cmd":"level","index":)" + lv + "}");
        // Through the loading screen and the HUD's opening, as a player enters it.
        return w.RunUntil(60 * 10, [this] { return Playing(); });
    }
    bool Playing() {
        auto* sc = ct::SceneController::Existing(w);
        return sc && sc->_gameState == ct::EGameState::Playing;
    }
    ~PlayedLevel() { fs::remove_all(dir); }
};

void BM_BotPlaysABusyLevel(benchmark::State& state) {
    PlayedLevel level;
    if (!level.Start(static_cast<int>(state.range(0)), 40)) {
        state.SkipWithError("the level did not start");
        return;
    }
    double simulated = 0;
    for (auto _ : state) {
        if (!level.Playing()) {
            state.SkipWithError("the level ended before the benchmark did");
            break;
        }
        level.w.RunSeconds(10);
        simulated += 10;
    }
    state.counters["simSecondsPerSecond"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysABusyLevel)->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
