// One World frame with many live routines: all waiting, or all resumed every frame.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"

namespace {

// Has no behaviour of its own; it only gives the routines something to belong to.
struct Owner : eng::Behaviour {};

// The wait is far longer than a benchmark run, so these routines stay suspended throughout.
eng::Routine WaitLong() {
    for (;;) co_await eng::Wait(1e9);
}

eng::Routine EveryFrame(int* counter) {
    for (;;) {
        co_await eng::NextFrame();
        ++*counter;
    }
}

// The predicate holds a copy of the pointer, so the flag itself must outlive the stepping. Nothing
// sets it, so every poll answers false.
eng::Routine UntilFlag(const bool* flag) {
    co_await eng::Until([flag] { return *flag; });
}

// 100 owners with 100 routines each.
template <class Make>
void Fill(eng::World& w, int count, Make make) {
    auto& routines = w.System<eng::Routines>();
    Owner* owner = nullptr;
    for (int i = 0; i < count; ++i) {
        // True at 0, 100, 200 and so on, so 10,000 routines get 100 owners, and the first exists
        // before any routine starts.
        if (i % 100 == 0) owner = w.CreateNode("owner")->AddComponent<Owner>();
        routines.Start(owner, make());
    }
}

// Averages allocations since the snapshot over the iterations: 500 over 1,000 frames gives 0.5.
// Call it right after the loop.
void Report(benchmark::State& state, uint64_t allocsBefore) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::gAllocations - allocsBefore) /
                           static_cast<double>(state.iterations()));
}

void BM_FrameWith10kWaitingRoutines(benchmark::State& state) {
    eng::World w({.echoLog = false});
    Fill(w, 10000, [] { return WaitLong(); });
    // One frame runs before the snapshot, keeping the routines' first step out of the allocation
    // count.
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
}
BENCHMARK(BM_FrameWith10kWaitingRoutines);

void BM_FrameWith10kRoutinesPollingUntil(benchmark::State& state) {
    eng::World w({.echoLog = false});
    bool flag = false;
    Fill(w, 10000, [&] { return UntilFlag(&flag); });
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
}
BENCHMARK(BM_FrameWith10kRoutinesPollingUntil);

void BM_FrameWith10kRoutinesResumedEveryFrame(benchmark::State& state) {
    eng::World w({.echoLog = false});
    int counter = 0;
    Fill(w, 10000, [&] { return EveryFrame(&counter); });
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
    // Makes the increments count as used, so the routines' work is not optimised away.
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_FrameWith10kRoutinesResumedEveryFrame);

}  // namespace
