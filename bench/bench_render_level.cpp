// One frame of a busy level of the real game drawn through the front end, against the floor
// measured in the same run and window: a bare SDL loop drawing as many textured quads as the
// level frame drew. The game boots from the build tree's assets, starts level 2 through the
// loading screen and the HUD, and every bar seat gets a guest with an order bubble of three
// foods and a coin pile, so every seat and station is on screen. 1280x720 and 1920x1080 under a
// private Xvfb, vsync off. Peak memory (max RSS) is reported as a counter, and so are the
// pixels one frame covers, in screens (1: as many as the window has).
#include <SDL.h>
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchWindow.h"
#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/Screenshot.h"
#include "frontend/VirtualDisplay.h"
#include "game/boot/GameBoot.h"
#include "game/boot/GameManager.h"

namespace {

fe::VirtualDisplay& Display() {
    static fe::VirtualDisplay d;
    if (!d.running()) d.Start(1920, 1080);
    return d;
}

double PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Sprite(eng::World& w, eng::Node* parent, const char* sprite, eng::Vec3 at, int order,
            float scale = 1) {
    eng::Node* n = w.CreateNode(sprite, parent);
    n->localPosition = at;
    n->localScale = {scale, scale, 1};
    auto* r = n->AddComponent<eng::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingLayerName = "SceneTable";
    r->sortingOrder = order;
}

// Every bar seat: a guest, the order bubble with three foods, a coin pile on the counter.
int FillSeats(eng::World& w) {
    static const char* const kFoods[] = {"jikuai_1", "kele_1", "shutiao_1", "roubing_shu_1"};
    int seats = 0;
    std::vector<eng::Node*> stack{w.root()};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        for (auto& c : n->children()) stack.push_back(c.get());
        if (n->name.rfind("BarSeat", 0) != 0 || !n->parent() || n->parent()->name != "BarSeats" ||
            !n->activeInHierarchy())
            continue;
        std::string guest = "guest_" + std::to_string(seats % 8 + 1) + "_steady";
        eng::Node* g = w.CreateNode("BusyGuest", n);
        auto* r = g->AddComponent<eng::SpriteRenderer>();
        r->sprite = guest;
        r->sortingLayerName = "SceneTable";
        r->sortingOrder = 1000;
        Sprite(w, n, "order_bubble_1", {0, 3.6f, 0}, 1100);
        for (int i = 0; i < 3; ++i)
            Sprite(w, n, kFoods[(seats + i) % 4], {-0.55f + 0.55f * i, 3.75f, 0}, 1110, 0.5f);
        Sprite(w, n, "qiandui", {1.6f, 2.2f, 0}, 1200);
        ++seats;
    }
    return seats;
}

struct Level {
    std::string data;
    eng::World world;
    std::unique_ptr<eng::ControlInterface> control;
    std::unique_ptr<fe::Frontend> front;
    int seats = 0;
    std::string error;

    Level(int w, int h, bool software)
        : data(std::string(CT_BINARY_DIR) + "/bench-level-data"),
          world(
              eng::WorldOptions{.seed = 1, .screenWidth = w, .screenHeight = h, .echoLog = false}) {
        std::filesystem::remove_all(data);
        const ct::StartupSettings s = BenchSettings(data);
        if (!ct::BootGame(world, s)) {
            error = "the game does not boot from " + s.streamingAssetsPath + ": build first";
            return;
        }
        control = std::make_unique<eng::ControlInterface>(world);
        eng::AddInputCommands(*control, world);
        ct::AddGameCommands(*control, world);
        for (int i = 0; i < 60 * 20; ++i) {
            world.Step();
            auto* gm = ct::GameManager::Existing(world);
            if (gm && gm->startupFinished) break;
        }
        control->HandleLine(R"({"cmd":"level","index":2})");
        for (int i = 0; i < 60 * 6; ++i) world.Step();
        seats = FillSeats(world);
        world.Step();
        fe::WindowOptions o = bench::BenchWindow(w, h, software);
        o.atlasDir = std::string(CT_BINARY_DIR) + "/assets/atlas";
        front = std::make_unique<fe::Frontend>(world, o);
        if (!front->Open()) {
            front.reset();
            error = "no window";
        }
    }
    ~Level() {
        front.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

// The level frame's quad count per window shape, for the floor of the same run.
int& QuadsOf(int w) {
    static int q1280 = 0, q1920 = 0;
    return w == 1280 ? q1280 : q1920;
}

void BM_LevelFrame(benchmark::State& state) {
    if (!Display().running()) return state.SkipWithError(Display().error().c_str());
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Level lv(w, h, state.range(2) != 0);
    if (!lv.front) return state.SkipWithError(lv.error.c_str());
    const bool keep = state.range(3) != 0;
    lv.front->frameDraw().world.SetKeepStatic(keep);
    lv.front->Draw();  // texts rasterised once, as in a running game
    if (const char* shot = std::getenv("CT_BENCH_SHOT")) {  // to see what is measured
        fe::Screenshots shots(lv.world, std::string(CT_BINARY_DIR) + "/assets/atlas");
        shots.SetWindow(lv.front.get());
        std::string err;
        shots.Take(std::string(shot) + "-" + std::to_string(w) + ".png", err);
    }
    for (auto _ : state) lv.front->Draw();
    // One more frame with its pixels counted (counting costs time of its own).
    fe::Renderer& r = lv.front->renderer();
    r.SetCountPixels(true);
    lv.front->Draw();
    r.SetCountPixels(false);
    const auto& st = r.stats();
    if (keep) QuadsOf(w) = st.quads;
    state.counters["screens"] = st.pixels / (double(w) * h);
    const fe::StaticLayer& kept = lv.front->frameDraw().world.staticLayer();
    state.counters["keptItems"] = keep ? kept.itemsHeld() : 0;
    state.counters["keptBuilds"] = keep ? kept.builds() : 0;
    state.counters["quads"] = st.quads;
    state.counters["texts"] = st.texts;
    state.counters["batches"] = st.batches;
    state.counters["seats"] = lv.seats;
    state.counters["peakMB"] = PeakRssMb();
    state.SetLabel(lv.front->window().rendererName());
}

// The floor: as many guest-sized textured quads, one SDL_RenderCopyEx each, same window size.
void BM_BareSdlFloor(benchmark::State& state) {
    if (!Display().running()) return state.SkipWithError(Display().error().c_str());
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    int n = QuadsOf(w);
    if (n <= 0) return state.SkipWithError("run BM_LevelFrame first (same shape)");
    eng::World world(eng::WorldOptions{.screenWidth = w, .screenHeight = h, .echoLog = false});
    fe::WindowOptions o;
    o.window.width = w;
    o.window.height = h;
    o.window.vsync = false;
    o.window.software = state.range(2) != 0;
    o.audio = false;
    o.atlasDir = std::string(CT_BINARY_DIR) + "/assets/atlas";
    fe::Frontend front(world, o);
    if (!front.Open()) return state.SkipWithError("no window");
    auto sp = front.atlases().Find("guest_1_steady");
    if (!sp) return state.SkipWithError("atlas missing: build first");
    SDL_Renderer* sdl = front.window().sdlRenderer();
    // The sprite's texels where its atlas's texture holds them (loaded at the window's scale,
    // and placed among the sprites drawn).
    int tw = 0, th = 0;
    SDL_QueryTexture(sp.texture, nullptr, nullptr, &tw, &th);
    const eng::SpriteFrame& f = *sp.frame;
    auto tx = [&](float art) { return (art / sp.atlasW * sp.uScale + sp.uOffset) * tw; };
    auto ty = [&](float art) { return (art / sp.atlasH * sp.vScale + sp.vOffset) * th; };
    SDL_Rect src{static_cast<int>(std::lround(tx(float(f.x)))),
                 static_cast<int>(std::lround(ty(float(f.y)))),
                 static_cast<int>(std::lround(tx(float(f.x + f.w)) - tx(float(f.x)))),
                 static_cast<int>(std::lround(ty(float(f.y + f.h)) - ty(float(f.y))))};
    eng::Random rnd(5);
    std::vector<SDL_FRect> dst;
    float scale = h / 1440.0f;
    for (int i = 0; i < n; ++i)
        dst.push_back(
            {rnd.Range(0.0f, float(w)), rnd.Range(0.0f, float(h)), f.w * scale, f.h * scale});
    double pixels = 0;  // the floor's own cover, cut to the window
    for (const SDL_FRect& d : dst)
        pixels +=
            double(std::min(d.x + d.w, float(w)) - d.x) * (std::min(d.y + d.h, float(h)) - d.y);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 26, 26, 31, 255);
        SDL_RenderClear(sdl);
        for (const SDL_FRect& d : dst)
            SDL_RenderCopyExF(sdl, sp.texture, &src, &d, 0, nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(sdl);
    }
    state.counters["quads"] = n;
    state.counters["screens"] = pixels / (double(w) * h);
    state.SetLabel(front.window().rendererName());
}

}  // namespace

// Arguments: width, height, software renderer (0: the accelerated one SDL picks), the static
// parts kept as one picture (0: every floor tile drawn each frame, for comparison). Each shape's
// floor follows its level frame with the picture kept, which sets the quad count.
BENCHMARK(BM_LevelFrame)->Args({1280, 720, 0, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSdlFloor)->Args({1280, 720, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelFrame)->Args({1920, 1080, 0, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSdlFloor)->Args({1920, 1080, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelFrame)->Args({1920, 1080, 0, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
