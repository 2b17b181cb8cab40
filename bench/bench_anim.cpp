// One frame of animation work: 200 skeletons of 20 parts each playing on two tracks, and
// 5,000 live particles; plus gathering the drawn pose of the 200 skeletons.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/scene/World.h"

namespace {

// FigureJson builds every skeleton from these two counts, so a frame poses 200 × 20 = 4000 parts,
// and both totals are reported as counters beside the time.
constexpr int kParts = 20;
constexpr int kSkeletons = 200;

// A chain-and-fan figure: every part keyed (rotate, translate, scale, colour) in "walk", half
// of them in "wave", with events every quarter second.
std::string FigureJson() {
    // Part i hangs from part i / 2, so p1 hangs from p0, p2 and p3 from p1, and p19 from p9. A
    // parent's number is always lower than its child's, so each parent is listed before the parts
    // that name it.
    std::string parts = R"({"name":"p0"})", slots, walk, wave;
    for (int i = 1; i < kParts; ++i) {
        std::string n = "p" + std::to_string(i), parent = "p" + std::to_string(i / 2);
        parts += R"(,{"name":")" + n + R"(","parent":")" + parent + R"(","x":0.5,"rotation":10})";
    }
    // Slot, part and attachment share one name. The comma goes in front of every entry but the
    // first, which keeps the joined text valid JSON.
    for (int i = 0; i < kParts; ++i) {
        std::string n = "p" + std::to_string(i);
        slots += std::string(i ? "," : "") + R"({"name":")" + n + R"(","part":")" + n +
                 R"(","attachment":")" + n + R"("})";
        // The first and last keys hold the same pose, so the looping animation does not jump when
        // it starts again.
        std::string keys =
            R"("rotate":[{"time":0,"angle":0},{"time":0.5,"angle":30},{"time":1,"angle":0}],)"
            R"("translate":[{"time":0},{"time":0.5,"x":0.1,"y":0.2},{"time":1}],)"
            R"("scale":[{"time":0},{"time":0.5,"x":1.1,"y":0.9},{"time":1}])";
        walk += std::string(i ? "," : "") + "\"" + n + "\":{" + keys + "}";
        // Only the odd parts, p1 to p19, are in "wave". Since i = 0 is left out, the comma depends
        // on whether wave is still empty and not on i.
        if (i % 2)
            wave += std::string(wave.empty() ? "" : ",") + "\"" + n +
                    R"(":{"rotate":[{"time":0},{"time":0.25,"angle":-20},{"time":0.5}]})";
    }
    std::string colors;
    // Colour keys go to every fourth slot only: p0, p4, p8, p12 and p16. They fade alpha from FF
    // to 80 over the second.
    for (int i = 0; i < kParts; i += 4)
        colors += std::string(i ? "," : "") + "\"p" + std::to_string(i) +
                  R"(":{"color":[{"time":0,"color":"#FFFFFFFF"},{"time":1,"color":"#FFFFFF80"}]})";
    // The four braces at the very end close wave's parts, wave itself, the animations and the
    // document, in that order.
    return R"({"parts":[)" + parts + R"(],"slots":[)" + slots + R"(],"events":{"step":{}},)" +
           R"("animations":{"walk":{"duration":1,"parts":{)" + walk + R"(},"slots":{)" + colors +
           R"(},"events":[{"time":0,"name":"step"},{"time":0.25,"name":"step"},)" +
           R"({"time":0.5,"name":"step"},{"time":0.75,"name":"step"}]},)" +
           R"("wave":{"duration":0.5,"parts":{)" + wave + "}}}}";
}

// The world shared by both skeleton benchmarks. The figures are plain pointers to components
// living in that world, and the event handlers keep the address of this object, so a Crowd has to
// stay where it was built.
struct Crowd {
    eng::World world{{.echoLog = false}};
    std::vector<eng::SkeletonAnimation*> figures;
    int events = 0;
    Crowd() {
        auto& lib = world.Service<eng::SkeletonLibrary>();
        // A figure that does not parse would leave nothing to measure, and there is no benchmark
        // state here to report it to, so the program stops.
        if (!lib.AddFromText("figure", FigureJson())) std::abort();
        for (int i = 0; i < kSkeletons; ++i) {
            auto* n = world.CreateNode("figure" + std::to_string(i));
            // Rows of 20, so figure 47 stands at x 7, y 2.
            n->localPosition = {static_cast<float>(i % 20), static_cast<float>(i / 20), 0};
            auto* s = n->AddComponent<eng::SkeletonAnimation>();
            s->skeletonDataName = "figure";
            s->Initialize();
            // The handler is set on the entry of track 0 only, so events counts the steps of
            // "walk". Both tracks loop, so they still play however many frames are timed.
            s->SetAnimation(0, "walk", true)->onEvent = [this](eng::TrackEntry&,
                                                               const eng::Event&) { ++events; };
            s->SetAnimation(1, "wave", true);
            figures.push_back(s);
        }
        world.RunFrames(7);  // past the first frames' one-off work
    }
};

void BM_Frame200Skeletons(benchmark::State& st) {
    Crowd crowd;
    for (auto _ : st) crowd.world.Step();
    st.counters["skeletons"] = kSkeletons;
    st.counters["parts"] = kSkeletons * kParts;
    benchmark::DoNotOptimize(crowd.events);
}
BENCHMARK(BM_Frame200Skeletons)->Unit(benchmark::kMicrosecond);

void BM_Pose200Skeletons(benchmark::State& st) {
    Crowd crowd;
    std::vector<eng::PosePart> pose;
    for (auto _ : st) {
        pose.clear();
        // The vector is emptied once a round and not once a figure, and it keeps its capacity. The
        // world is not stepped here, so each round gathers the same pose.
        for (auto* s : crowd.figures) s->GetPose(pose);
        benchmark::DoNotOptimize(pose.data());
    }
    st.counters["drawn"] = static_cast<double>(pose.size());
}
BENCHMARK(BM_Pose200Skeletons)->Unit(benchmark::kMicrosecond);

void BM_Frame5000Particles(benchmark::State& st) {
    eng::World world({.echoLog = false});
    auto* n = world.CreateNode("fx");
    // Awake is held back until the fields below are filled in, so the system wakes with these
    // settings and not with its defaults.
    world.BeginDeferAwake();
    auto* ps = n->AddComponent<eng::ParticleSystem>();
    ps->maxParticles = 5000;
    // At 2000 a second the limit of 5000 is reached after 2.5 seconds, before the shortest
    // lifetime of 4 seconds has ended. The three seconds run below are therefore enough to fill
    // the system.
    ps->rateOverTime = 2000;
    ps->startLifetime = {4, 6};
    ps->startSpeed = {1, 3};
    ps->startSize = {0.1f, 0.3f};
    ps->gravity = {0, -1};
    ps->shape.type = eng::ParticleShape::Circle;
    ps->sizeOverLifetimeEnabled = true;
    ps->sizeOverLifetime.keys = {{0, 0.5f}, {1, 1}};
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.keys = {{0, eng::Color::White()}, {1, eng::Color::Clear()}};
    world.EndDeferAwake(n);
    world.RunSeconds(3);  // full: 5,000 live, a steady trickle dying and replaced
    std::vector<eng::ParticleDraw> draw;
    for (auto _ : st) {
        world.Step();
        draw.clear();
        ps->GetDrawParticles(draw);
        benchmark::DoNotOptimize(draw.data());
    }
    st.counters["live"] = ps->particleCount();
}
BENCHMARK(BM_Frame5000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
