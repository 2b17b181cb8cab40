// One World frame with many live tweens (looping forever so they stay alive).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"

namespace {

// Averages the allocations made since allocsBefore over the measured frames, so it must run after
// the timing loop, when iterations() is final. With 500 allocations in 250 iterations the counter
// shows 2.
void Report(benchmark::State& state, uint64_t allocsBefore) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::gAllocations - allocsBefore) /
                           static_cast<double>(state.iterations()));
}

void BM_FrameWith10kFloatTweens(benchmark::State& state) {
    eng::World w({.echoLog = false});
    auto& tweens = w.System<eng::Tweens>();
    // Each tween holds a raw pointer into values, so the vector gets its full size first; growing
    // it later could move the elements and leave those pointers dangling.
    std::vector<float> values(10000);
    for (float& v : values) {
        float* p = &v;
        tweens
            .To<float>(
                nullptr, [p] { return *p; }, [p](float x) { *p = x; }, 10, 1.5f)
            .SetEase(eng::Ease::InOutQuad)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    // One frame runs outside the timing loop and before the allocation count is read, so work done
    // on the tweens' first step stays out of both figures.
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FrameWith10kFloatTweens);

void BM_FrameWith10kNodeMoves(benchmark::State& state) {
    eng::World w({.echoLog = false});
    auto& tweens = w.System<eng::Tweens>();
    eng::Node* parent = w.CreateNode("parent");
    for (int i = 0; i < 10000; ++i) {
        eng::Node* n = w.CreateNode("n", parent);
        tweens.MoveLocal(*n, {5, 3, 0}, 2).SetEase(eng::Ease::OutBack).SetLoops(-1);
    }
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
}
BENCHMARK(BM_FrameWith10kNodeMoves);

// The parts of a sequence add up to 0.5 + 0.5 + 0.25 + 0.5 = 1.75 seconds, and the 1000 sequences
// hold 3000 tweens between them.
void BM_FrameWith1kSequences(benchmark::State& state) {
    eng::World w({.echoLog = false});
    auto& tweens = w.System<eng::Tweens>();
    for (int i = 0; i < 1000; ++i) {
        eng::Node* n = w.CreateNode("n");
        tweens.NewSequence()
            .Append(tweens.MoveLocal(*n, {1, 0, 0}, 0.5f))
            .Append(tweens.Scale(*n, 2.0f, 0.5f))
            .AppendInterval(0.25f)
            .Append(tweens.Rotate(*n, 90, 0.5f))
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    w.Step();
    uint64_t before = bench::gAllocations;
    for (auto _ : state) w.Step();
    Report(state, before);
}
BENCHMARK(BM_FrameWith1kSequences);

}  // namespace
