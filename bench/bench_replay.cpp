// What recording a run costs: five seconds (300 frames) of a busy level played by the bot
// headless, with and without a recorder (which hashes the state once in those frames), and the
// state hash beside its floor, the snapshot it digests made and written out as JSON. The level
// is the burger bar's one with the most guests, found in the shipped tables.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchFolder.h"
#include "BenchGame.h"
#include "engine/control/ControlInterface.h"
#include "engine/control/ReplayRecorder.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/config/DataManager.h"
#include "game/level/SceneController.h"

namespace {

namespace fs = std::filesystem;

constexpr int kIterations = 20;  // 20 x 5 s: well inside the level's time

struct BusyLevel {
    eng::World w{{.seed = 1, .echoLog = false}};
    std::unique_ptr<eng::ControlInterface> ctl;
    std::string dir;
    bool playing = false;

    explicit BusyLevel(const std::string& name) {
        dir = BenchFolder("replay-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!ct::BootGame(w, BenchSettings(dir + "/data", /*autoplay=*/true))) return;
        ctl = std::make_unique<eng::ControlInterface>(w);
        ct::AddGameCommands(*ctl, w);
        w.RunSeconds(3);
        const int level = MostGuests();
        playing = level > 0 && BenchStartLevel(*ctl, w, level);
        w.RunSeconds(20);  // guests seated, the bot at work
    }
    ~BusyLevel() { fs::remove_all(dir); }

    bool Playing() { return BenchLevelPlaying(w); }
    int MostGuests() {
        eng::WorldScope scope(w);
        auto* guests = ct::DataManager::Instance().guestLevelDic(0);
        if (!guests) return 0;
        size_t most = 0;
        int best = 0;
        for (const auto& [key, list] : *guests) {
            const int level = std::atoi(key.c_str() + key.find('_') + 1);
            if (list.size() > most || (list.size() == most && level > best)) {
                most = list.size();
                best = level;
            }
        }
        return best;
    }
};

void PlayFiveSeconds(benchmark::State& state, BusyLevel& level) {
    if (!level.playing) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state) {
        level.w.RunFrames(300);
        if (!level.Playing()) {
            state.SkipWithError("the level ended before the benchmark did");
            break;
        }
    }
}

void BM_LevelFiveSeconds(benchmark::State& state) {
    BusyLevel level("plain");
    PlayFiveSeconds(state, level);
}
BENCHMARK(BM_LevelFiveSeconds)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

void BM_LevelFiveSecondsRecorded(benchmark::State& state) {
    BusyLevel level("recorded");
    if (!level.ctl) return state.SkipWithError("the game did not boot");
    eng::ReplayRecorder recorder(level.w, *level.ctl, level.dir + "/run.jsonl", {});
    PlayFiveSeconds(state, level);
}
BENCHMARK(BM_LevelFiveSecondsRecorded)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

void BM_StateHash(benchmark::State& state) {
    BusyLevel level("hash");
    if (!level.ctl) return state.SkipWithError("the game did not boot");
    for (auto _ : state) benchmark::DoNotOptimize(level.ctl->StateHash());
}
BENCHMARK(BM_StateHash)->Unit(benchmark::kMicrosecond);

// The floor of the line above: the same snapshot made and written out, nothing digested.
void BM_StateSnapshotFloor(benchmark::State& state) {
    BusyLevel level("snapshot");
    if (!level.ctl) return state.SkipWithError("the game did not boot");
    for (auto _ : state) {
        nlohmann::json s = nlohmann::json::object();
        level.ctl->FillState(s);
        benchmark::DoNotOptimize(s.dump());
    }
}
BENCHMARK(BM_StateSnapshotFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
