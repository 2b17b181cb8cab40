// The busiest level of each restaurant played by the bot headless, nothing drawn: how many
// seconds of level time one second of the machine simulates, and what 180 s of it cost. The
// busiest level is found in the shipped tables each run: of the levels with the most bar seats,
// the one where the bot's play keeps the most guests seated on average over 180 s. The seated
// average of the measured run is printed beside the speed, so "busy" is checked, not assumed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "BenchGame.h"
#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/config/TableRecords.h"
#include "game/level/SceneController.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPlayedSeconds = 180;
constexpr int kSampleFrames = 10;  // the seated count is read every this many frames

struct PlayedLevel {
    eng::World w{{.seed = 1, .echoLog = false}};
    std::unique_ptr<eng::ControlInterface> ctl;
    std::string dir;
    double seatedSum = 0;
    int samples = 0;

    explicit PlayedLevel(int restaurant) {
        dir = BenchFolder("level-" + std::to_string(restaurant));
        fs::remove_all(dir);
        if (!ct::BootGame(w, BenchSettings(dir, /*autoplay=*/true))) return;
        ctl = std::make_unique<eng::ControlInterface>(w);
        ct::AddGameCommands(*ctl, w);
        w.RunSeconds(3);
        if (restaurant) {
            ctl->HandleLine(R"({"cmd":"restaurant","index":1})");
            w.RunSeconds(4);
        }
    }
    ~PlayedLevel() { fs::remove_all(dir); }

    // The table's row for a level of the current restaurant, or nullptr past its last one.
    const ct::LevelData* Level(int index) {
        auto* sc = ct::SceneController::Existing(w);
        if (!sc) return nullptr;
        eng::WorldScope scope(w);
        int current = sc->CurrentLevelIndex();
        sc->SelectLevel(index);
        const ct::LevelData* data = sc->_levelData();
        sc->SelectLevel(current);
        return data;
    }
    // Through the loading screen and the HUD's opening, as a player enters it.
    bool Start(int level) { return ctl && BenchStartLevel(*ctl, w, level); }
    bool Playing() { return BenchLevelPlaying(w); }
    int SeatedNow() {
        auto* bar = ct::BarController::Existing(w);
        if (!bar) return 0;
        eng::WorldScope scope(w);
        int n = 0;
        for (const auto& ref : bar->Seats()) {
            ct::BarSeat* seat = ref.get();
            eng::Node* guest = seat ? seat->_currentGuest.get() : nullptr;
            n += guest && guest->activeInHierarchy();
        }
        return n;
    }
    // Plays `seconds`, reading the seated count as it goes; false when the level ended.
    [[gnu::noinline]] bool Play(double seconds) {
        int chunks = static_cast<int>(seconds * 60 / kSampleFrames + 0.5);
        for (int i = 0; i < chunks; ++i) {
            if (!Playing()) return false;
            w.RunFrames(kSampleFrames);
            seatedSum += SeatedNow();
            ++samples;
        }
        return true;
    }
    double SeatedAverage() const { return samples ? seatedSum / samples : 0; }
};

struct Busiest {
    int level = 0;
    double seated = 0;
    int seats = 0;
};

// Every level with the most bar seats, each played for the benchmark's length in a fresh game;
// a level that ends sooner does not count (it cannot carry the benchmark).
Busiest FindBusiest(int restaurant) {
    Busiest best;
    PlayedLevel tables(restaurant);
    int seats = 0;
    for (int l = 1; const ct::LevelData* d = tables.Level(l); ++l)
        seats = std::max(seats, d->barCounterNum);
    for (int l = 1; const ct::LevelData* d = tables.Level(l); ++l) {
        if (d->barCounterNum != seats) continue;
        PlayedLevel trial(restaurant);
        if (!trial.Start(l) || !trial.Play(kPlayedSeconds)) continue;
        if (trial.SeatedAverage() >= best.seated) best = {l, trial.SeatedAverage(), seats};
    }
    return best;
}

void BM_BotPlaysTheBusiestLevel(benchmark::State& state) {
    const int restaurant = static_cast<int>(state.range(0));
    static Busiest found[2];
    // CT_BENCH_LEVEL=<level> skips the search (profiling one level).
    if (const char* pinned = std::getenv("CT_BENCH_LEVEL"))
        found[restaurant] = {std::atoi(pinned), 0, 0};
    if (!found[restaurant].level) found[restaurant] = FindBusiest(restaurant);
    const Busiest busiest = found[restaurant];
    if (!busiest.level) {
        state.SkipWithError("no level lasts the benchmark's 180 s");
        return;
    }
    double simulated = 0, seated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<PlayedLevel>(restaurant);
        bool started = level->Start(busiest.level);
        state.ResumeTiming();
        if (!started || !level->Play(kPlayedSeconds)) {
            state.SkipWithError("the level ended before the benchmark did");
            break;
        }
        simulated += kPlayedSeconds;
        seated += level->SeatedAverage();
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["level"] = busiest.level;
    state.counters["seats"] = busiest.seats;
    state.counters["seatedAvg"] = runs > 0 ? seated / runs : 0;
    state.counters["xRealTime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
// One iteration is 180 s of the level, from its start in a fresh game.
BENCHMARK(BM_BotPlaysTheBusiestLevel)
    ->ArgName("restaurant")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
