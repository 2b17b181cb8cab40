// Start-up from a fresh World to the `Start` state headless on the build tree's built-in
// copies (splash, configuration, saves, package, tables, managers), with a new player's data
// folder each time and with a returning player's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "BenchGame.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/level/SceneController.h"

namespace {

namespace fs = std::filesystem;

bool BootToStart(const std::string& data) {
    eng::World w({.seed = 1, .echoLog = false});
    if (!ct::BootGame(w, BenchSettings(data))) return false;
    return w.RunUntil(600, [&] {
        auto* gm = ct::GameManager::Existing(w);
        return gm && gm->startupFinished;
    });
}

void BM_StartupNewPlayer(benchmark::State& state) {
    std::string dir = BenchFolder("startup-new");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
        if (!BootToStart(dir)) state.SkipWithError("start-up did not reach Start");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartupNewPlayer)->Unit(benchmark::kMillisecond);

void BM_StartupReturningPlayer(benchmark::State& state) {
    std::string dir = BenchFolder("startup-returning");
    fs::remove_all(dir);
    BootToStart(dir);
    for (auto _ : state)
        if (!BootToStart(dir)) state.SkipWithError("start-up did not reach Start");
    fs::remove_all(dir);
}
BENCHMARK(BM_StartupReturningPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
