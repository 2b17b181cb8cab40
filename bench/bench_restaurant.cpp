// The restaurant floor: path searches between the stations' stand points, and one frame of a
// built restaurant with every station present and the cook walking its queue.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchRestaurant.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/stations/CraftingTableBase.h"

namespace {

// Stands in for every station class: a click sends the cook to the stand points.
class BenchStation : public ct::CraftingTableBase {
  public:
    // Both actions are ignored and the move gets no callback, so only the walking is exercised.
    // Clicks without a player do nothing.
    void Click(ct::PlayerController* player, ct::Action, ct::Action) override {
        if (player) player->Move(targetPoints, nullptr);
    }
};

// Only the world is owned; the other two are plain pointers into what was built in it, so keep
// this object alive while using them. Moving it is fine, as the world itself stays at the same
// address.
struct Built {
    std::unique_ptr<eng::World> w;
    ct::Restaurant* rt = nullptr;
    ct::PlayerController* cook = nullptr;
};

Built Build(int restaurant) {
    Built b;
    b.w = std::make_unique<eng::World>(eng::WorldOptions{.echoLog = false});
    eng::World& w = *b.w;
    w.MakeCurrent();
    eng::RegisterEngineComponents(w.components());
    ct::RegisterRestaurantComponents(w.components());
    // Nine station class names all map to the one bench class. They are registered before the
    // prefabs are loaded and the restaurant is built.
    for (const char* cls :
         {"TrashCan", "BeverageMachine", "MaterialScience", "KitchenRange", "PlaceTable",
          "CuttingTable", "OvenTable", "IngredientTable", "MilkyTeaTable"})
        w.components().Register<BenchStation>(cls);
    w.Service<eng::PrefabLibrary>().LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs");
    ct::DB* db = ct::DB::Create(ct::SaveSettings{});
    db->user = std::make_unique<ct::tbl_user>();
    // The restaurant index travels through the user record, not as an argument, so it must be set
    // before the build call below.
    db->user->set_Restaurant(restaurant);
    b.rt = bench::BuildPlayingRestaurant(w)->currentRt.get();
    b.cook = bench::AddCook(w, [](eng::Node&) {});
    return b;
}

// Empty table slots are skipped and height is dropped, since the path search works in two
// dimensions.
std::vector<eng::Vec2> StandPoints(const ct::Restaurant& r) {
    std::vector<eng::Vec2> out;
    for (auto& t : r.craftingTable)
        if (t)
            for (auto& p : t->targetPoints) out.push_back(p.xy());
    return out;
}

void BM_RestaurantPathSearch(benchmark::State& state) {
    Built b = Build(static_cast<int>(state.range(0)));
    auto grid = eng::NavArea::Of(*b.w).grid();
    auto pts = StandPoints(*b.rt);
    if (!grid || pts.size() < 2) {
        state.SkipWithError("no floor");
        return;
    }
    // With 10 points the searches run 0 to 5, 1 to 2, 2 to 9 and so on. The pairs repeat after as
    // many rounds as there are points.
    size_t i = 0;
    for (auto _ : state) {
        // Pairs across the floor: front lane to back row and round the middle table.
        eng::NavPath p = grid->FindPath(pts[i % pts.size()], pts[(i * 7 + 5) % pts.size()]);
        benchmark::DoNotOptimize(p.corners.data());
        ++i;
    }
    state.counters["cells"] = static_cast<double>(grid->width() * grid->height());
}
// Each restaurant index is run five times and only the aggregates, such as mean and median, are
// printed.
BENCHMARK(BM_RestaurantPathSearch)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RestaurantFrame(benchmark::State& state) {
    Built b = Build(static_cast<int>(state.range(0)));
    // Empty slots are left out, so the modulo index below cannot land on a null table.
    std::vector<ct::CraftingTableBase*> tables;
    for (auto& t : b.rt->craftingTable)
        if (t) tables.push_back(t.get());
    size_t next = 0;
    for (auto _ : state) {
        // Keep the cook busy: a few taps always waiting.
        if (b.cook->queue.size() < 3) {
            // At most one tap is added per frame, and only while fewer than three are queued, so
            // the queue does not grow without limit.
            tables[next % tables.size()]->Click(b.cook, nullptr, nullptr);
            // Stepping by five spreads the targets: with 12 stations the cook is sent to 0, 5, 10,
            // 3, 8.
            next += 5;
        }
        b.w->Step();
    }
    state.counters["stations"] = static_cast<double>(tables.size());
}
BENCHMARK(BM_RestaurantFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
