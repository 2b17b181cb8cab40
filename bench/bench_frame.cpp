// The fixed cost of a World frame: empty, and with behaviours whose hooks do nothing.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"

namespace {

// The override is empty, so what is timed is the world's own work of reaching each behaviour.
struct Idle : eng::Behaviour {
    void Update() override {}
};

// Call it after the timed loop, when the iteration count is final. The counter covers the whole
// program, so allocsBefore has to be read just before the loop: 500 allocations over 1000 frames
// give 0.5.
void Report(benchmark::State& state, uint64_t allocsBefore) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::gAllocations - allocsBefore) /
                           static_cast<double>(state.iterations()));
}

void BM_EmptyFrame(benchmark::State& state) {
    eng::World w({.echoLog = false});
    if (state.range(0)) {  // with the timed-behaviour systems present but idle
        w.System<eng::Routines>();
        w.System<eng::Tweens>();
    }
    // One frame runs before the count is read, which keeps the first frame's own allocations out
    // of the average.
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
}
BENCHMARK(BM_EmptyFrame)->Arg(0)->Arg(1);

void BM_FrameWith1kIdleBehaviours(benchmark::State& state) {
    eng::World w({.echoLog = false});
    for (int i = 0; i < 1000; ++i) w.CreateNode("b")->AddComponent<Idle>();
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
}
BENCHMARK(BM_FrameWith1kIdleBehaviours);

}  // namespace
