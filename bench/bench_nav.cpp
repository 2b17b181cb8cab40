// Path search on a restaurant-sized floor and one frame of agents walking on it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/World.h"

namespace {

eng::NavPolygon Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// 40 x 15 units: a long counter with a gap, station blocks, tables and a slanted wall.
std::shared_ptr<eng::NavGrid> Floor(float cell) {
    auto g = std::make_shared<eng::NavGrid>();
    std::vector<eng::NavPolygon> obstacles = {
        Box(-18, 2, 6, 3),
        Box(9, 2, 18, 3),  // the counter, open at x 6..9
        Box(-16, -6, -13, -3),
        Box(-10, -6, -7, -3),  // stations below it
        Box(-4, -7.5f, -1, -4),
        Box(3, -6, 7, -3),
        Box(11, -7, 14, -2),
        Box(-15, 4.5f, -12, 6.5f),  // tables above it
        Box(-6, 4.5f, -3, 6.5f),
        Box(4, 4.5f, 7, 6.5f),
        {{14, 4}, {17, 7}, {16, 7.5f}, {13, 4.5f}},  // a slanted screen
    };
    g->Build({Box(-20, -7.5f, 20, 7.5f)}, obstacles, cell);
    return g;
}

std::vector<eng::Vec2> Points(const eng::NavGrid& g, int n, uint64_t seed) {
    eng::Random r(seed);
    std::vector<eng::Vec2> pts;
    while (static_cast<int>(pts.size()) < n) {
        eng::Vec2 p{r.Range(-19.5f, 19.5f), r.Range(-7.2f, 7.2f)};
        if (g.IsWalkable(p)) pts.push_back(p);
    }
    return pts;
}

void BM_PathSearch(benchmark::State& state) {
    float cell = static_cast<float>(state.range(0)) / 100.0f;
    auto grid = Floor(cell);
    auto pts = Points(*grid, 64, 7);
    size_t i = 0;
    for (auto _ : state) {
        // Across the counter and back: the searches that cost the most.
        eng::NavPath p = grid->FindPath(pts[i % pts.size()], pts[(i * 7 + 3) % pts.size()]);
        benchmark::DoNotOptimize(p.corners.data());
        ++i;
    }
    state.counters["cells"] = static_cast<double>(grid->width() * grid->height());
}
BENCHMARK(BM_PathSearch)
    ->Arg(5)
    ->Arg(10)
    ->Arg(25)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BuildFloor(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Floor(0.1f));
}
BENCHMARK(BM_BuildFloor)->Unit(benchmark::kMillisecond);

void BM_TwentyAgentsFrame(benchmark::State& state) {
    eng::World w({.echoLog = false});
    auto grid = Floor(0.1f);
    eng::NavArea::Of(w).Set(grid);
    auto pts = Points(*grid, 200, 11);
    std::vector<eng::NavAgent*> agents;
    for (int k = 0; k < 20; ++k) {
        auto* n = w.CreateNode("agent");
        n->localPosition = {pts[k], 0};
        auto* a = n->AddComponent<eng::NavAgent>();
        a->speed = 10;
        a->SetDestination({pts[(k * 13 + 5) % pts.size()], 0});
        agents.push_back(a);
    }
    size_t next = 0;
    for (auto _ : state) {
        w.Step();
        // Arrived agents go on to a new point, as strolling guests do.
        for (auto* a : agents)
            if (a->HasArrived()) a->SetDestination({pts[next++ % pts.size()], 0});
    }
}
BENCHMARK(BM_TwentyAgentsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
