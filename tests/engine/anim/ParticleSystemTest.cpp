/*
 * Checks emission, lifetimes, motion and control of a ParticleSystem, with worlds made inside each
 * test. Make builds a system with its fields in place before it wakes; the test then moves time
 * on, with RunSeconds for many frames or Step for a single one, and compares counts and particle
 * values. Counts after RunSeconds are mostly read between birth times, because the frame times do
 * not add up exactly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/World.h"

namespace {

// A system whose fields are set before it wakes, as a prefab's would be.
template <class F>
eng::ParticleSystem* Make(eng::World& w, F&& setup) {
    auto* n = w.CreateNode("fx");
    // Without the deferral the system would wake inside AddComponent, with its default fields and
    // before setup has run.
    w.BeginDeferAwake();
    auto* ps = n->AddComponent<eng::ParticleSystem>();
    // No particle dies and none is emitted by rate unless the test says so, so counts show only
    // what it asks for. Setup runs afterwards and may override both.
    ps->startLifetime = 100;
    ps->rateOverTime = 0;
    setup(*ps);
    w.EndDeferAwake(n);
    return ps;
}

TEST(ParticleSystem, RateAndBurstsEmitTheirCounts) {
    eng::World w({.echoLog = false});
    auto* rate = Make(w, [](eng::ParticleSystem& p) { p.rateOverTime = 10; });
    auto* bursts = Make(w, [](eng::ParticleSystem& p) {
        p.duration = 1;
        // The fields of a burst are time, count, number of cycles and interval between them.
        p.bursts = {{0, 5, 1, 0}, {0.5f, 3, 2, 0.25f}};  // 5 at 0; 3 at 0.5 and at 0.75
    });
    // Checked between key times: 60 frames of float seconds add up to a hair over 1 s.
    w.RunSeconds(0.4);
    EXPECT_EQ(rate->particleCount(), 4);
    EXPECT_EQ(bursts->particleCount(), 5);
    w.RunSeconds(0.5);
    EXPECT_EQ(rate->particleCount(), 9);
    // 5 from the first burst, and 3 from each of the second's two cycles.
    EXPECT_EQ(bursts->particleCount(), 11);
    w.RunSeconds(1);  // the looping cycle starts again: every burst once more
    EXPECT_EQ(rate->particleCount(), 19);
    EXPECT_EQ(bursts->particleCount(), 22);

    // One big step emits what the frames would have, each aged by its birth time.
    eng::World w2({.echoLog = false});
    auto* big = Make(w2, [](eng::ParticleSystem& p) {
        p.rateOverTime = 10;
        p.duration = 1;
        p.bursts = {{0.5f, 3, 2, 0.25f}};
    });
    w2.Step(2.0);
    // The rate gives 10 a second for 2 s, and the burst 3 in each of its 2 cycles, over two loops
    // of 1 s: 20 + 12.
    EXPECT_EQ(big->particleCount(), 20 + 12);
    float oldest = 0;
    for (auto& p : big->particles()) oldest = std::max(oldest, p.age());
    // At 10 a second the first particle is born at 0.1, so it is 1.9 s old at the end of the step.
    EXPECT_NEAR(oldest, 1.9f, 1e-4);
}

TEST(ParticleSystem, NonLoopingStopsEmittingAndDiesWhenItsParticlesDo) {
    eng::World w({.echoLog = false});
    auto* ps = Make(w, [](eng::ParticleSystem& p) {
        p.looping = false;
        p.duration = 1;
        p.rateOverTime = 4;
        p.startLifetime = 0.5f;
    });
    // Emission ends with the duration, but particles born in the last half second are still out,
    // so the system is alive without emitting.
    w.RunSeconds(1);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_GT(ps->particleCount(), 0);
    // Even a particle born at the very end has now used up its 0.5 s.
    w.RunSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystem, LifetimesEndAndRandomRangesHoldTheirBounds) {
    eng::World w({.echoLog = false});
    auto* ps = Make(w, [](eng::ParticleSystem& p) {
        p.playOnAwake = false;
        p.startLifetime = {0.5f, 1.0f};
        p.startSize = {0.2f, 0.4f};
        p.startColor = {eng::Color{1, 0, 0, 1}, eng::Color{0, 0, 1, 1}};
    });
    ps->Emit(50);
    for (auto& p : ps->particles()) {
        EXPECT_GE(p.startLifetime, 0.5f);
        EXPECT_LE(p.startLifetime, 1.0f);
        EXPECT_GE(p.startSize, 0.2f);
        EXPECT_LE(p.startSize, 0.4f);
        // Red plus blue stays 1 only if one random factor mixes all channels; separate factors for
        // each channel would break the sum.
        EXPECT_NEAR(p.startColor.r + p.startColor.b, 1, 1e-5);
    }
    // 0.45 s is below the shortest lifetime, so all 50 remain. At 0.75 s some have died, and at
    // 1.05 s even the longest life of 1 s is over.
    w.RunSeconds(0.45);
    EXPECT_EQ(ps->particleCount(), 50);
    w.RunSeconds(0.3);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 50);
    w.RunSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, ColourAndSizeFollowTheLifeKeys) {
    eng::World w({.echoLog = false});
    auto* ps = Make(w, [](eng::ParticleSystem& p) {
        p.playOnAwake = false;
        p.startLifetime = 2;
        p.startSize = 2;
        p.startColor = eng::Color{1, 0.5f, 1, 1};
        p.colorOverLifetimeEnabled = true;
        p.colorOverLifetime.keys = {{0, eng::Color{1, 1, 1, 1}}, {1, eng::Color{0, 0, 0, 0}}};
        p.sizeOverLifetimeEnabled = true;
        p.sizeOverLifetime.keys = {{0, 0}, {0.5f, 1}, {1, 0.5f}};
    });
    ps->Emit(1);
    // At 0.25 of its life the colour factor is 0.75, so green is 0.5 * 0.75 = 0.375. The size
    // factor is halfway from 0 to 1, and 0.5 * 2 gives 1.
    w.Step(0.5);  // a quarter of its life
    std::vector<eng::ParticleDraw> draw;
    ps->GetDrawParticles(draw);
    ASSERT_EQ(draw.size(), 1u);
    EXPECT_NEAR(draw[0].color.r, 0.75f, 1e-5);
    EXPECT_NEAR(draw[0].color.g, 0.375f, 1e-5);
    EXPECT_NEAR(draw[0].color.a, 0.75f, 1e-5);
    EXPECT_NEAR(draw[0].size, 1.0f, 1e-5);
    // At 0.75 the alpha factor is 0.25. The size factor is halfway from 1 down to 0.5, and 0.75 *
    // 2 gives 1.5.
    w.Step(1.0);  // three quarters
    draw.clear();
    ps->GetDrawParticles(draw);
    EXPECT_NEAR(draw[0].color.a, 0.25f, 1e-5);
    EXPECT_NEAR(draw[0].size, 1.5f, 1e-5);
}

TEST(ParticleSystem, StopClearAndPause) {
    eng::World w({.echoLog = false});
    auto* ps = Make(w, [](eng::ParticleSystem& p) {
        p.rateOverTime = 10;
        p.startLifetime = 1;
        p.startSpeed = 1;
        p.shape.type = eng::ParticleShape::Point;
    });
    w.RunSeconds(0.5);
    int n = ps->particleCount();
    EXPECT_EQ(n, 5);
    ps->Stop();  // stop emitting: what is out lives on
    w.RunSeconds(0.3);
    // Nothing new is born, and the oldest particle, from 0.1, is only 0.7 s old with a life of 1
    // s.
    EXPECT_EQ(ps->particleCount(), n);
    EXPECT_TRUE(ps->IsAlive());
    // Now 1.55 s from the start, while the last birth was at about 0.5, so all are gone.
    w.RunSeconds(0.75);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    w.RunSeconds(0.5);
    ps->Pause();
    // A copy, so the positions can be compared after the system has moved on.
    auto before = ps->particles();
    w.RunSeconds(1);
    ASSERT_EQ(ps->particleCount(), static_cast<int>(before.size()));
    EXPECT_EQ(ps->particles()[0].position, before[0].position);
    ps->Play();  // resumes
    w.RunSeconds(0.1);
    EXPECT_NE(ps->particles()[0].position, before[0].position);

    ps->Clear();  // clears, keeps emitting
    EXPECT_EQ(ps->particleCount(), 0);
    // 10 a second for 0.2 s: clearing removed the particles but did not stop the emission.
    w.RunSeconds(0.2);
    EXPECT_EQ(ps->particleCount(), 2);
    // Unlike the plain Stop above, this also removes what is out.
    ps->Stop(eng::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    w.RunSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, SameSeedSameParticlesOtherSeedOthers) {
    // Each run has a world of its own, and the seed is the one thing that differs between runs.
    // The particles are returned by value, since the system dies with its world.
    auto run = [](uint64_t seed) {
        eng::World w({.seed = seed, .echoLog = false});
        auto* ps = Make(w, [](eng::ParticleSystem& p) {
            p.rateOverTime = 30;
            p.startSpeed = {1, 3};
            p.startLifetime = {1, 2};
            p.shape.type = eng::ParticleShape::Circle;
            p.gravity = {0, -2};
        });
        w.RunSeconds(1);
        return ps->particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    // The sizes must match before the loop, which indexes both vectors.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].remainingLifetime, b[i].remainingLifetime);
    }
    ASSERT_FALSE(c.empty());
    EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleSystem, ShapesSpeedAndGravityPlaceParticles) {
    eng::World w({.echoLog = false});
    auto* circle = Make(w, [](eng::ParticleSystem& p) {
        p.playOnAwake = false;
        p.shape.type = eng::ParticleShape::Circle;
        p.shape.radius = 2;
        p.shape.fromEdge = true;
    });
    auto* box = Make(w, [](eng::ParticleSystem& p) {
        p.playOnAwake = false;
        p.shape.type = eng::ParticleShape::Box;
        p.shape.boxSize = {4, 2};
        p.startSpeed = 0;
    });
    auto* cone = Make(w, [](eng::ParticleSystem& p) {
        p.playOnAwake = false;
        p.shape.type = eng::ParticleShape::Cone;
        p.shape.radius = 0;
        p.shape.angle = 30;
        p.startSpeed = 1;
    });
    auto* thrown = Make(w, [](eng::ParticleSystem& p) {
        p.playOnAwake = false;
        p.shape.type = eng::ParticleShape::Point;
        p.startSpeed = 2;
        p.gravity = {0, -10};
    });
    circle->Emit(20);
    box->Emit(20);
    cone->Emit(20);
    thrown->Emit(1);
    // Nothing has been stepped yet, so this is the place of birth: on the rim, at the radius of 2.
    for (auto& p : circle->particles()) EXPECT_NEAR(p.position.Length(), 2, 1e-4);
    for (auto& p : box->particles()) {
        // boxSize is the full width and height, so 4 by 2 reaches 2 and 1 from the centre.
        EXPECT_LE(std::abs(p.position.x), 2);
        EXPECT_LE(std::abs(p.position.y), 1);
    }
    for (auto& p : cone->particles()) {
        float deg = std::atan2(p.velocity.y, p.velocity.x) * eng::kRad2Deg;
        // The cone opens 30 degrees to either side of straight up, which is 90.
        EXPECT_GE(deg, 60 - 1e-3);
        EXPECT_LE(deg, 120 + 1e-3);
    }
    w.Step(0.5);
    // Thrown upwards at 2 under a gravity of -10: 2 * 0.5 - 0.5 * 10 * 0.25 is -0.25, exact even
    // in one big step.
    EXPECT_NEAR(thrown->particles()[0].position.y, 2 * 0.5f - 5 * 0.25f, 1e-5);
    EXPECT_NEAR(thrown->particles()[0].velocity.y, 2 - 5, 1e-5);
}

TEST(ParticleSystem, LocalParticlesFollowTheEmitterWorldOnesStay) {
    eng::World w({.echoLog = false});
    auto setup = [](eng::SimulationSpace space) {
        return [space](eng::ParticleSystem& p) {
            p.playOnAwake = false;
            p.startSpeed = 0;
            p.shape.type = eng::ParticleShape::Point;
            p.simulationSpace = space;
        };
    };
    auto* local = Make(w, setup(eng::SimulationSpace::Local));
    auto* world = Make(w, setup(eng::SimulationSpace::World));
    // Moved before emitting, so both particles are born at x = 3. After the second move the local
    // one is found at 10, and the world one stays at 3.
    local->node().localPosition = {3, 0, 0};
    world->node().localPosition = {3, 0, 0};
    local->Emit(1);
    world->Emit(1);
    local->node().localPosition = {10, 0, 0};
    world->node().localPosition = {10, 0, 0};
    w.Step();
    EXPECT_FLOAT_EQ(local->ParticleWorldPosition(local->particles()[0]).x, 10);
    EXPECT_FLOAT_EQ(world->ParticleWorldPosition(world->particles()[0]).x, 3);
}

TEST(ParticleSystem, GameCodeSteersLiveParticlesAndKillsThem) {
    eng::World w({.echoLog = false});
    auto* ps = Make(w, [](eng::ParticleSystem& p) {
        p.playOnAwake = false;
        p.maxParticles = 8;
    });
    ps->Stop();
    // 20 are asked for, but maxParticles allows 8. Emit also works on a system that has been
    // stopped.
    ps->Emit(20);  // capped
    EXPECT_EQ(ps->particleCount(), 8);
    std::vector<eng::Particle> buf(ps->maxParticles);
    int n = ps->GetParticles(buf);
    ASSERT_EQ(n, 8);
    for (int i = 0; i < n; ++i) {
        buf[i].velocity = {};
        buf[i].position = {5, 5};
        // The odd indexes, 4 of the 8, are given no life left, so 4 survive the next step.
        if (i % 2) buf[i].remainingLifetime = 0;  // arrived: dies at once
    }
    ps->SetParticles(buf, n);
    w.Step();  // a stopped system still moves what it has
    EXPECT_EQ(ps->particleCount(), 4);
    // With their velocity cleared the survivors stay exactly where they were put.
    for (auto& p : ps->particles()) EXPECT_EQ(p.position, (eng::Vec2{5, 5}));
}

TEST(ParticleSystem, PooledEffectRestartsOnActivationAndPrefabFieldsLoad) {
    eng::World w({.echoLog = false});
    auto* n = w.CreateNode("trail");
    w.BeginDeferAwake();
    auto* ps = n->AddComponent<eng::ParticleSystem>();
    // Loaded before waking, like a prefab. The text in "maxParticles" is of the wrong type on
    // purpose: it should log a line and keep the default of 1000, while the other fields still
    // load.
    ps->Load(nlohmann::json::parse(R"({
        "duration": 2, "looping": false, "rateOverTime": 0, "maxParticles": "many",
        "startLifetime": [1, 2], "startColor": "#FF000080",
        "bursts": [{"time": 0, "count": 6}],
        "shape": {"type": "Circle", "radius": 0.5},
        "colorOverLifetime": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]],
        "sortingOrder": 3, "spriteName": "jinbi"})"));
    w.EndDeferAwake(n);
    EXPECT_TRUE(w.Logs().Contains("ParticleSystem: bad field \"maxParticles\""));
    EXPECT_EQ(ps->maxParticles, 1000);
    EXPECT_FALSE(ps->looping);
    EXPECT_EQ(ps->shape.type, eng::ParticleShape::Circle);
    EXPECT_EQ(ps->spriteName, "jinbi");
    // The JSON has no switch for this; giving the keys turns it on.
    EXPECT_TRUE(ps->colorOverLifetimeEnabled);
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    w.Step();
    EXPECT_EQ(ps->particleCount(), 6);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(ps->particles()[0].startColor.a, 128 / 255.0f, 1e-5);
    n->SetActive(false);  // back into the pool
    EXPECT_EQ(ps->particleCount(), 0);
    // Activation starts the system from the beginning, so the burst at time 0 fires again although
    // the system does not loop.
    n->SetActive(true);
    w.Step();
    EXPECT_EQ(ps->particleCount(), 6);
}

}  // namespace
