// Frame time of drawing a whole World through the front end: 300 sprites, 20 skeletons of
// four parts, 20 world texts and a canvas of 100 elements (sliced panels, icons, radial fills,
// texts), at 1280x720 and 1920x1080 under a private Xvfb (vsync off). BM_CollectLists is
// the CPU side alone: the sorted world list and the interface's draw list.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "frontend/Frontend.h"
#include "frontend/VirtualDisplay.h"

namespace {

// Builds one scene from code and measures it in two ways. BuildScene fills a World from a fixed
// random seed, so each run gets the same nodes in the same places. BM_FrameDraw gets its World
// through Scene, which also opens a window on the shared Display, so the display has to be running
// first. BM_CollectLists uses a bare World and opens no window. The timed loops only draw or build
// lists and never step the World themselves.
constexpr int kSprites = 300, kSkeletons = 20, kRows = 10;  // 10 canvas elements a row
const char* const kArt[] = {"jinbi", "heart", "dengzi", "panel"};

// A cut-out figure of the sample sprites, waving.
const char* const kFigure = R"({
  "parts": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.5},
            {"name": "head", "parent": "body", "y": 0.6},
            {"name": "arm", "parent": "body", "x": 0.5, "rotation": 30},
            {"name": "seat", "parent": "root"}],
  "slots": [{"name": "seat", "part": "seat", "attachment": "dengzi"},
            {"name": "body", "part": "body", "attachment": "heart"},
            {"name": "head", "part": "head", "attachment": "jinbi"},
            {"name": "arm", "part": "arm", "attachment": "jinbi"}],
  "skins": {"default": {}},
  "animations": {"wave": {"duration": 1, "parts": {"arm": {"rotate": [
      {"time": 0, "angle": 0}, {"time": 0.5, "angle": 60}, {"time": 1, "angle": 0}]}}}}
})";

// The static keeps one display for the whole process, started on first use at the largest window
// size measured. A failed start leaves running() false and is tried again on the next call, so
// callers check running() before they open a window.
fe::VirtualDisplay& Display() {
    static fe::VirtualDisplay d;
    if (!d.running()) d.Start(1920, 1080);
    return d;
}

// The node gets a rectangle but no graphic; the caller adds the Image or Text it is to show.
eng::Node* Element(eng::World& w, eng::Node* parent, eng::Vec2 centre, eng::Vec2 size) {
    eng::Node* n = w.CreateNode("e", parent);
    auto* rt = eng::EnsureRect(n);
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(centre);
    return n;
}

// The random calls run in a fixed order, so adding or moving one shifts every position drawn after
// it and makes results incomparable with earlier runs.
void BuildScene(eng::World& w) {
    eng::RegisterEngineComponents(w.components());
    eng::Random rnd(11);
    auto* cam = w.CreateNode("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->orthographicSize = 5.4f;
    // Half the visible width and height: 5.4 * 16 / 9 = 9.6, so centres fall within 19.2 x 10.8
    // units. Both window sizes measured are 16:9, so the same area fits either.
    float hw = 5.4f * 16 / 9, hh = 5.4f;
    for (int i = 0; i < kSprites; ++i) {
        auto* n = w.CreateNode("s");
        n->localPosition = {rnd.Range(-hw, hw), rnd.Range(-hh, hh), 0};
        n->localRotation = rnd.Range(0.0f, 360.0f);
        auto* s = n->AddComponent<eng::SpriteRenderer>();
        s->sprite = kArt[i % 4];
        // The cast drops the fraction, so many sprites share an order, and the figures' order 5
        // lands in the middle of them.
        s->sortingOrder = static_cast<int>(rnd.Range(0.0f, 10.0f));
        s->flipX = i % 3 == 0;
        // "panel" is the fourth name in kArt, so i = 3, 7, 11 and so on take this branch: 75 of
        // the 300 sprites are sliced.
        if (s->sprite == "panel") {
            s->drawMode = eng::SpriteDrawMode::Sliced;
            s->size = {3, 1};
        }
    }
    // Parsed once before the loop; all the figures are given this same data.
    auto figure = eng::ParseSkeletonData(kFigure, "figure");
    for (int i = 0; i < kSkeletons; ++i) {
        auto* n = w.CreateNode("figure");
        n->localPosition = {rnd.Range(-hw, hw), rnd.Range(-hh, hh), 0};
        auto* a = n->AddComponent<eng::SkeletonAnimation>();
        a->animationName = "wave";
        a->sortingOrder = 5;
        a->SetSkeletonData(figure);
        // A label over each, through the registry like a prefab's.
        auto text = w.components().Create("WorldText");
        // Order 20 puts the labels above the sprites and the figures. The number makes each label
        // a different string, so the texts are not one picture repeated.
        text->Load(nlohmann::json{
            {"text", "顾客 " + std::to_string(i)}, {"fontSize", 0.4}, {"sortingOrder", 20}});
        w.CreateNode("label", n)->AddComponentShared(text);
    }
    auto* canvas = w.CreateNode("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>()->referenceResolution = {1920, 1080};
    for (int r = 0; r < kRows; ++r) {
        // Rows are 100 high and 105 apart: centres run from 480 down to 480 - 9 * 105 = -465, so
        // the outer edges, 530 and -515, stay inside the 1080 reference height (540 either way).
        float y = 480 - r * 105.0f;
        auto* row = Element(w, canvas, {0, y}, {1800, 100});
        auto* bg = row->AddComponent<eng::Image>();
        bg->sprite = "panel";
        bg->type = eng::ImageType::Sliced;
        for (int i = 0; i < 4; ++i)
            Element(w, row, {-800 + i * 90.0f, 0}, {80, 80})->AddComponent<eng::Image>()->sprite =
                "jinbi";
        auto* dial = Element(w, row, {-400, 0}, {80, 80})->AddComponent<eng::Image>();
        dial->sprite = "heart";
        dial->type = eng::ImageType::Filled;
        // Row 0 fills a tenth of its dial and row 9 all of it, so each row draws a different
        // radial shape.
        dial->fillAmount = 0.1f * (r + 1);
        for (int i = 0; i < 3; ++i) {
            // The first text differs in each row; the second and third of a row are the same
            // string.
            auto* t = Element(w, row, {-100 + i * 300.0f, 0}, {280, 60})->AddComponent<eng::Text>();
            t->text =
                i == 0 ? "金币 " + std::to_string(1000 * r) : "第 " + std::to_string(r) + " 关";
            t->fontSize = 36;
            t->alignment = eng::TextAnchor::MiddleCenter;
        }
        Element(w, row, {800, 0}, {160, 80})->AddComponent<eng::Image>()->sprite = "dengzi";
    }
    // One frame runs here so that the new components are updated before anything is drawn or
    // listed.
    w.Step();
}

// The front end is built on the world, so world is declared first: members are destroyed in
// reverse order, and front goes while the world still exists.
struct Scene {
    eng::World world;
    std::unique_ptr<fe::Frontend> front;
    Scene(int w, int h, bool software)
        : world(eng::WorldOptions{.screenWidth = w, .screenHeight = h, .echoLog = false}) {
        BuildScene(world);
        fe::WindowOptions o = bench::BenchWindow(w, h, software);
        front = std::make_unique<fe::Frontend>(world, o);
        // A null front is how a failed open reaches the caller, which has to test it before
        // drawing.
        if (!front->Open()) front.reset();
    }
};

void BM_FrameDraw(benchmark::State& state) {
    if (!Display().running()) return state.SkipWithError(Display().error().c_str());
    Scene s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            state.range(2) != 0);
    if (!s.front) return state.SkipWithError("no window");
    s.front->Draw();  // texts rasterised once, as in a running game
    for (auto _ : state) s.front->Draw();
    const auto& st = s.front->renderer().stats();
    state.counters["quads"] = st.quads;
    state.counters["texts"] = st.texts;
    state.counters["batches"] = st.batches;
    state.SetLabel(s.front->window().rendererName());
}

// The world list's vector lives outside the loop and is passed in again each time, while the
// interface list is a new object per iteration, so creating and freeing it is part of the measured
// time.
void BM_CollectLists(benchmark::State& state) {
    eng::World w(eng::WorldOptions{.screenWidth = 1920, .screenHeight = 1080, .echoLog = false});
    BuildScene(w);
    std::vector<eng::DrawItem> world;
    size_t n = 0;
    for (auto _ : state) {
        eng::BuildDrawList(w, world);
        auto ui = eng::BuildUiDrawList(w);
        n = world.size() + ui.size();
        benchmark::DoNotOptimize(ui.data());
    }
    state.counters["items"] = static_cast<double>(n);
}

}  // namespace

// Arguments: width, height, software renderer (0: the accelerated one SDL picks).
BENCHMARK(BM_FrameDraw)
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Unlike BM_FrameDraw this is timed by CPU time, the library's default, as it waits for no
// display.
BENCHMARK(BM_CollectLists)->Unit(benchmark::kMicrosecond);
