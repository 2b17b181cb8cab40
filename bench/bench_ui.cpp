// Interface costs: hit testing, layout rebuilds and recycling-list scrolling.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiSystem.h"

namespace {

// Gives a benchmark its own World with a canvas root, so nodes from one benchmark do not add to
// the cost of another.
struct Ui {
    eng::World w{{.echoLog = false}};
    eng::Node* root;
    Ui() {
        root = w.CreateNode("Canvas");
        root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::CanvasScaler>()->referenceResolution = {1920, 1080};
    }
    eng::Node* Element(eng::Node* parent, eng::Vec2 pos, eng::Vec2 size) {
        eng::Node* n = w.CreateNode("e", parent);
        auto* rt = eng::EnsureRect(n);
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return n;
    }
};

// 100 panels of 4 elements each, 500 raycast targets, a touch on the last-drawn corner.
void BM_HitTest500(benchmark::State& state) {
    Ui u;
    for (int p = 0; p < 100; ++p) {
        // Panels stand on a 10 by 10 grid with a pitch of 180 by 100, ten more than their size
        // each way, so they do not overlap: p = 99 gives column 9 and row 9, at 720, 400.
        eng::Vec2 at{-900.0f + (p % 10) * 180, -500.0f + (p / 10) * 100};
        eng::Node* panel = u.Element(u.root, at, {170, 90});
        panel->AddComponent<eng::Image>();
        for (int k = 0; k < 4; ++k) {
            // Offsets run -60, -20, 20, 60, so elements 35 wide leave gaps of 5. The touch below
            // is 20 to the right of the panel's centre, the middle of element k = 2.
            eng::Node* e = u.Element(panel, {-60.0f + 40 * k, 0}, {35, 35});
            e->AddComponent<eng::Image>();
            if (k == 0) e->AddComponent<eng::Button>();
        }
    }
    auto& ui = u.w.System<eng::UiSystem>();
    eng::Vec2 touch{960 - 900 + 20, 540 - 500};  // on the first panel: drawn first, found last
    for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast(touch));
}
BENCHMARK(BM_HitTest500);

void BM_GridRebuild200(benchmark::State& state) {
    Ui u;
    eng::Node* grid = u.Element(u.root, {0, 0}, {1800, 1000});
    auto* g = grid->AddComponent<eng::GridLayoutGroup>();
    g->cellSize = {80, 80};
    g->spacing = {8, 8};
    for (int i = 0; i < 200; ++i) u.Element(grid, {0, 0}, {10, 10})->AddComponent<eng::Image>();
    // Rebuild is called directly, so the timing covers the layout of 200 children and no frame
    // step.
    for (auto _ : state) g->Rebuild();
}
BENCHMARK(BM_GridRebuild200);

struct Adapter : eng::RecyclingListAdapter {
    int binds = 0;
    int GetItemCount() override { return 10000; }
    eng::Node* CreateCard(eng::Node* content) override {
        eng::Node* n = content->world().CreateNode("Card", content);
        n->AddComponent<eng::Image>();
        return n;
    }
    // Only counts, so binding adds almost nothing to the timing and the total can be turned into
    // binds per iteration.
    void BindCard(eng::Node*, int) override { ++binds; }
};

// One screen of the list (view 900 high, rows of 100) further per iteration, down then back.
void BM_RecyclingListScrollOneScreen(benchmark::State& state) {
    Ui u;
    eng::Node* view = u.Element(u.root, {0, 0}, {600, 900});
    view->AddComponent<eng::Image>();
    view->AddComponent<eng::Mask>();
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    eng::Node* content = u.Element(view, {0, 0}, {600, 0});
    scroll->content = eng::RectOf(content);
    auto* list = view->AddComponent<eng::RecyclingList>();
    list->cellSize = {600, 100};
    auto adapter = std::make_shared<Adapter>();
    list->SetAdapter(adapter);
    auto* rt = eng::RectOf(content);
    float y = 0, step = 900;
    for (auto _ : state) {
        y += step;
        // Turns at both ends. From 990000 the next step gives 990900, so step becomes -900 and y
        // drops by 1800 to 989100; at the top, -900 becomes 900 the same way.
        if (y > 990000 || y < 0) {
            step = -step;
            y += 2 * step;
        }
        rt->SetAnchoredPosition({0, y});
        list->UpdateVisible();
    }
    state.counters["binds/iter"] =
        benchmark::Counter(adapter->binds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecyclingListScrollOneScreen);

}  // namespace
