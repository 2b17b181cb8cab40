// Building the sorted world draw list of a busy scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/World.h"

namespace {

void BM_DrawList2000(benchmark::State& state) {
    eng::World w({.echoLog = false});
    auto& layers = eng::SortingLayers::Of(w);
    const char* names[] = {"Default", "Floor", "Characters", "Effects"};
    for (const char* n : names) layers.Add(n);
    // A fixed seed builds the same scene on each run, so timings stay comparable.
    eng::Random r(3);
    // 200 objects of 10 sprites each, two levels deep, as stations and guests are built.
    for (int i = 0; i < 200; ++i) {
        auto* obj = w.CreateNode("obj");
        obj->localPosition = {r.Range(-20.0f, 20.0f), r.Range(-7.0f, 7.0f), 0};
        auto* part = obj;
        for (int k = 0; k < 10; ++k) {
            // The first five sprites hang directly from the object and the last five from a child
            // node, one level deeper, so transforms must be combined through parents of different
            // depth.
            if (k == 5) part = w.CreateNode("part", obj);
            auto* n = w.CreateNode("sprite", part);
            n->localPosition = {r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), 0};
            auto* s = n->AddComponent<eng::SpriteRenderer>();
            s->sprite = "luzao_1";
            s->sortingLayerName = names[r.Range(0, 4)];
            s->sortingOrder = r.Range(0, 1000);
        }
    }
    // Declared outside the loop so that later rounds can reuse its storage.
    std::vector<eng::DrawItem> list;
    for (auto _ : state) {
        eng::BuildDrawList(w, list);
        benchmark::DoNotOptimize(list.data());
    }
    // The scene holds 200 * 10 = 2,000 sprites; this shows how many reached the list.
    state.counters["sprites"] = static_cast<double>(list.size());
}
BENCHMARK(BM_DrawList2000)->Unit(benchmark::kMicrosecond);

}  // namespace
