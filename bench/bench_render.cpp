// Frame time of 2,000 textured quads through the front end's renderer against a bare SDL loop
// drawing the same quads, at 1280x720 and 1920x1080, under a private Xvfb (vsync off).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BenchWindow.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/VirtualDisplay.h"

namespace {

constexpr int kQuads = 2000;
const char* const kSprites[] = {"jinbi", "heart", "dengzi"};  // one atlas: one texture

struct Quad {
    const char* sprite;
    float x, y, rot, scale;
};

// The fixed seed gives both benchmarks identical quads for a given window size. Braced
// initialisers are evaluated left to right, so the random draws also fall in a fixed order.
std::vector<Quad> MakeQuads(int w, int h) {
    eng::Random rnd(7);
    std::vector<Quad> q;
    for (int i = 0; i < kQuads; ++i)
        q.push_back({kSprites[i % 3], rnd.Range(0.0f, float(w)), rnd.Range(0.0f, float(h)),
                     rnd.Range(0.0f, 360.0f), rnd.Range(0.5f, 1.5f)});
    return q;
}

// Started on first use and shared by all runs. Its size matches the largest window benchmarked,
// and a failed start is tried again on the next call.
fe::VirtualDisplay& Display() {
    static fe::VirtualDisplay d;
    if (!d.running()) d.Start(1920, 1080);
    return d;
}

// The front end is built on the world, so it is declared after it and therefore destroyed first.
struct Scene {
    eng::World world;
    std::unique_ptr<fe::Frontend> front;
    std::vector<Quad> quads;
    Scene(int w, int h, bool software)
        : world(eng::WorldOptions{.screenWidth = w, .screenHeight = h, .echoLog = false}) {
        fe::WindowOptions o = bench::BenchWindow(w, h, software);
        front = std::make_unique<fe::Frontend>(world, o);
        // A null front is how callers learn that the window did not open; both benchmarks test it
        // before drawing.
        if (!front->Open()) front.reset();
        quads = MakeQuads(w, h);
    }
};

void BM_FrontendQuads(benchmark::State& state) {
    if (!Display().running()) return state.SkipWithError(Display().error().c_str());
    Scene s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            state.range(2) != 0);
    if (!s.front) return state.SkipWithError("no window");
    auto& r = s.front->renderer();
    // One item serves all quads; only its sprite and transform change between draws.
    fe::QuadItem item;
    for (auto _ : state) {
        r.BeginFrame({0.1f, 0.1f, 0.12f, 1});
        r.BeginCanvas();
        for (auto& q : s.quads) {
            item.sprite = q.sprite;
            item.transform = eng::Affine2::FromTRS({q.x, q.y, 0}, q.rot, {q.scale, q.scale, 1});
            r.Draw(item);
        }
        r.Present();
    }
    state.counters["batches"] = r.stats().batches;
    state.SetLabel(s.front->window().rendererName());
}

// The same sprites, sizes and turns with one SDL_RenderCopyEx per quad.
void BM_BareSdlQuads(benchmark::State& state) {
    if (!Display().running()) return state.SkipWithError(Display().error().c_str());
    Scene s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            state.range(2) != 0);
    if (!s.front) return state.SkipWithError("no window");
    SDL_Renderer* sdl = s.front->window().sdlRenderer();
    // Texture, source rectangle and pivot are looked up before timing, so the bare loop does no
    // search by name.
    struct Src {
        SDL_Texture* tex;
        SDL_Rect rect;
        SDL_FPoint pivot;
    };
    std::vector<Src> srcs;
    for (auto& q : s.quads) {
        auto sp = s.front->atlases().Find(q.sprite);
        if (!sp) return state.SkipWithError("sample atlas missing: build first");
        // Sprite pivots measure y from the bottom edge and SDL from the top, hence the flip: 0.25
        // becomes 0.75. Entry i here belongs to quad i.
        srcs.push_back({sp.texture,
                        {sp.frame->x, sp.frame->y, sp.frame->w, sp.frame->h},
                        {sp.frame->pivot.x, 1 - sp.frame->pivot.y}});
    }
    int h = static_cast<int>(state.range(1));
    for (auto _ : state) {
        // The same background as the front end's clear colour in bytes: 0.1 * 255 is about 26 and
        // 0.12 * 255 about 31.
        SDL_SetRenderDrawColor(sdl, 26, 26, 31, 255);
        SDL_RenderClear(sdl);
        for (size_t i = 0; i < s.quads.size(); ++i) {
            const auto& q = s.quads[i];
            const auto& src = srcs[i];
            float w = src.rect.w * q.scale, hh = src.rect.h * q.scale;
            SDL_FPoint c{src.pivot.x * w, src.pivot.y * hh};
            // Quads have y pointing up, SDL has it pointing down. In a 720 high window a quad at y
            // 700 lands 20 below the top; with a height of 100 and a central pivot, its rectangle
            // starts at 20 - 50 = -30.
            SDL_FRect dst{q.x - c.x, (h - q.y) - c.y, w, hh};
            // SDL turns clockwise for positive angles, so the sign is reversed. The rotation
            // centre is relative to dst and already scaled.
            SDL_RenderCopyExF(sdl, src.tex, &src.rect, &dst, -q.rot, &c, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(sdl);
    }
    state.SetLabel(s.front->window().rendererName());
}

}  // namespace

// Arguments: width, height, software renderer (0: the accelerated one SDL picks).
#define CT_RENDER_ARGS                  \
    ->Args({1280, 720, 0})              \
        ->Args({1920, 1080, 0})         \
        ->Args({1280, 720, 1})          \
        ->Args({1920, 1080, 1})         \
        ->Unit(benchmark::kMillisecond) \
        ->UseRealTime()
// Wall-clock time is reported, so any waiting inside Present counts towards the frame.
BENCHMARK(BM_FrontendQuads) CT_RENDER_ARGS;
BENCHMARK(BM_BareSdlQuads) CT_RENDER_ARGS;
