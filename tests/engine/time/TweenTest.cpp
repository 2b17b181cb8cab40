/*
 * Steps a world by a set number of frames and compares the values that tweens drive with numbers
 * worked out by hand. The expectations rest on 60 frames to a second, so RunFrames(30) is half a
 * second. The fixture shares one world, its tween system, an owner component and a float that
 * tweens read and write through lambdas. Tests build a tween or a sequence, step the world, then
 * check the value, the callback counters and whether the tween is still active. A tween made
 * between frames advances on the next step, while one made inside Update spends that step at
 * progress 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Vec3;

// The wanted numbers follow from the curve formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
// InExpo at 0.5 is 2^(10 * 0.5 - 10) = 1/32, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. The
// two Back cases lie outside 0 to 1, so Evaluate must not clamp its result.
TEST(Ease, KnownValuesAndEndpoints) {
    struct Case {
        Ease ease;
        float t, want;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::cos(eng::kPi / 4)},
        {Ease::OutSine, 0.5f, std::sin(eng::kPi / 4)},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.want, 1e-5) << static_cast<int>(c.ease);
    // Walks the enum by integer value, so it relies on the eases being numbered without gaps from
    // 0 to InOutBounce. An ease added after InOutBounce would not be reached here.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(eng::Evaluate(static_cast<Ease>(e), 0), 0, 1e-6) << e;
        EXPECT_NEAR(eng::Evaluate(static_cast<Ease>(e), 1), 1, 1e-6) << e;
    }
    EXPECT_EQ(eng::EaseFromName("InOutBounce"), Ease::InOutBounce);
    // An unknown name falls back to Linear instead of raising an error.
    EXPECT_EQ(eng::EaseFromName("nope"), Ease::Linear);
}

// Lets a test run code from inside the Update phase of a frame, because a tween made there starts
// differently from one made between frames.
struct Owner : eng::Behaviour {
    std::function<void()> onFirstUpdate;
    void Update() override {
        // The member is emptied before the function runs, so the callback fires once even though
        // Update comes again in later frames.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

// Members are initialised in the order they are declared, so the world has to stay first: the
// tween system and the owner are both taken from it.
struct TweenTest : ::testing::Test {
    eng::World w{{.echoLog = false}};
    eng::Tweens& tweens = w.System<eng::Tweens>();
    Owner* owner = w.CreateNode("owner")->AddComponent<Owner>();
    float value = 0;

    // No start value is passed: the tween reads it through the getter when it starts, so setting
    // value beforehand chooses where it begins. The lambdas capture the fixture, so tweens made
    // here share one float and would overwrite each other if they ran together.
    eng::Tween Float(float to, float duration) {
        return tweens.To<float>(
            owner, [this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
};

TEST_F(TweenTest, ValuesFollowTheEaseAtKnownTimes) {
    int completes = 0;
    Float(10, 1).SetEase(Ease::OutQuad).OnComplete([&] { ++completes; });
    w.RunFrames(30);
    // Half the duration with OutQuad gives 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_NEAR(value, 7.5f, 1e-4);
    // Stops at frame 59 of 60, to show that neither the target nor OnComplete comes a frame early.
    w.RunFrames(29);
    EXPECT_LT(value, 10);
    EXPECT_EQ(completes, 0);
    w.Step();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    // Further frames must not fire OnComplete again once the tween has left the system.
    w.RunFrames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, Vec2AndColourTweensInterpolateEveryComponent) {
    eng::Vec2 v{0, 10};
    eng::Color c = eng::Color::Clear();
    tweens.To<eng::Vec2>(
        owner, [&] { return v; }, [&](eng::Vec2 x) { v = x; }, {4, 0}, 1);
    tweens
        .To<eng::Color>(
            owner, [&] { return c; }, [&](eng::Color x) { c = x; }, eng::Color::White(), 1)
        .SetEase(Ease::InQuad);
    // At half time the linear Vec2 is midway between {0, 10} and {4, 0}, which is {2, 5}. InQuad
    // has the colour at 0.5 * 0.5 = 0.25 in its channels, alpha included.
    w.RunFrames(30);
    EXPECT_NEAR(v.x, 2, 1e-4);
    EXPECT_NEAR(v.y, 5, 1e-4);
    EXPECT_NEAR(c.r, 0.25f, 1e-4);
    EXPECT_NEAR(c.a, 0.25f, 1e-4);
}

TEST_F(TweenTest, ATweenMadeInUpdateStartsInThatFramesTweenStep) {
    value = 2;
    owner->onFirstUpdate = [&] { Float(4, 1); };
    w.Step();
    EXPECT_FLOAT_EQ(value, 2);  // progress 0: from-value applied
    value = 100;                // the from-value was taken at the start, not again
    // The step above counted as progress 0, so these 30 frames are exactly half of the duration: 2
    // + (4 - 2) * 0.5 = 3, with the 100 written in between ignored.
    w.RunFrames(30);
    EXPECT_NEAR(value, 3, 1e-4);
}

TEST_F(TweenTest, DelayWaitsAndTheFromValueIsTakenWhenItEnds) {
    Float(10, 1).SetDelay(0.5f);
    // One frame short of the 30 that make up the delay, so value can still be changed before the
    // tween reads it.
    w.RunFrames(29);
    value = 4;
    EXPECT_FLOAT_EQ(value, 4);
    w.RunFrames(1 + 30);
    EXPECT_NEAR(value, 7, 1e-4);  // halfway from 4 to 10
}

// An odd loop of a yoyo runs forward and an even one backward, so two loops end at 0 and three end
// at 10. A finished Restart stays on 10 and does not wrap to 0. The endless cases check late
// times: 615 frames are 10.25 s, a quarter into the eleventh loop, which runs forward and gives
// 2.5.
TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        LoopType type;
        int frames;
        float want;
        bool active;
    };
    const Case cases[] = {
        {2, LoopType::Restart, 30, 5, true},    {2, LoopType::Restart, 75, 2.5f, true},
        {2, LoopType::Restart, 120, 10, false}, {2, LoopType::Yoyo, 75, 7.5f, true},
        {2, LoopType::Yoyo, 120, 0, false},     {3, LoopType::Yoyo, 180, 10, false},
        {-1, LoopType::Yoyo, 615, 2.5f, true},  {-1, LoopType::Restart, 6015, 2.5f, true},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps the frame counts starting from zero and leaves no
        // tween behind from the case before.
        eng::World world({.echoLog = false});
        float v = 0;
        eng::Tween t = world.System<eng::Tweens>()
                           .To<float>(
                               nullptr, [&] { return v; }, [&](float x) { v = x; }, 10, 1)
                           .SetLoops(c.loops, c.type);
        world.RunFrames(c.frames);
        EXPECT_NEAR(v, c.want, 1e-3) << c.loops << " " << c.frames;
        EXPECT_EQ(t.IsActive(), c.active) << c.loops << " " << c.frames;
    }
}

TEST_F(TweenTest, ZeroDurationCompletesInTheFirstStep) {
    int completes = 0;
    // Made inside Update, where a tween with a length would still be at progress 0 after this
    // step. Without a duration it has to reach the target and complete in that same step.
    owner->onFirstUpdate = [&] { Float(5, 0).OnComplete([&] { ++completes; }); };
    w.Step();
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, AtTimeScaleZeroScaledTweensStandStillAndUnscaledOnesGoOn) {
    float u = 0;
    Float(10, 1);
    tweens
        .To<float>(
            nullptr, [&] { return u; }, [&](float x) { u = x; }, 10, 1)
        .SetUnscaled();
    w.RunFrames(30);
    w.clock().SetTimeScale(0);
    w.RunFrames(15);
    // The scaled tween holds at its 30 frames, 5, while the unscaled one has counted 45 frames,
    // 0.75 s, and reached 7.5.
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_NEAR(u, 7.5f, 1e-4);
    w.clock().SetTimeScale(2);
    // At double speed 15 frames count as half a second, just enough to finish the scaled tween.
    w.RunFrames(15);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, PauseResumeKillAndComplete) {
    int completes = 0;
    eng::Tween t = Float(10, 1).OnComplete([&] { ++completes; });
    w.RunFrames(15);
    t.Pause();
    // Paused frames are not made up later: 15 frames before and 15 after the pause add up to half
    // the duration, hence 5 further down.
    w.RunFrames(30);
    EXPECT_NEAR(value, 2.5f, 1e-4);
    EXPECT_FALSE(t.IsPlaying());
    t.Resume();
    w.RunFrames(15);
    EXPECT_NEAR(value, 5, 1e-4);
    // Kill leaves the value where it stands and skips OnComplete, unlike Complete, which jumps to
    // the target and fires it.
    t.Kill();
    w.RunFrames(60);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
    t.Complete();  // a dead handle does nothing
    EXPECT_EQ(completes, 0);

    // Starts from the 5 that the killed tween left. The counter is still 0 here, so the 1 below
    // comes from t2 alone.
    eng::Tween t2 = Float(20, 1).OnComplete([&] { ++completes; });
    w.RunFrames(10);
    t2.Complete();
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t2.IsActive());
}

TEST_F(TweenTest, CompletingATweenThatLoopsForeverEndsTheLoopInProgress) {
    int completes = 0;
    eng::Tween t = Float(10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    w.RunFrames(90);  // halfway back in the second loop
    EXPECT_NEAR(value, 5, 1e-3);
    // There is no last loop to jump to, so the current one decides the end value. The second yoyo
    // loop runs from 10 back to 0, hence 0 and not 10.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DestroyingTheOwnerOrTheMovedNodeKillsSilently) {
    int completes = 0, updates = 0;
    Float(10, 1).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    auto* moved = w.CreateNode("moved");
    tweens.Move(*moved, {5, 0, 0}, 1).OnComplete([&] { ++completes; });
    w.RunFrames(10);
    int before = updates;
    // Destroy takes effect at the end of the next step, so the tweens are stepped once more. That
    // explains the single extra update counted below, and no OnComplete may follow.
    w.Destroy(&owner->node());
    w.Destroy(moved);
    w.Step();  // still stepped in this frame, destroyed at its end
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    w.RunFrames(60);
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillAllByOwnerNodeOrId) {
    auto* node = w.CreateNode("n");
    auto* other = w.CreateNode("o");
    Float(1, 1);
    Float(2, 1).SetId("fade");
    tweens.Move(*node, {1, 1, 0}, 1);
    tweens.Scale(*other, 2.0f, 1).SetId("fade");
    // SetOwner moves this tween from the node it rotates to the fixture's owner, so the kill by
    // the owner's node below finds it together with the first Float.
    tweens.Rotate(*other, 90, 1).SetOwner(owner);
    EXPECT_EQ(tweens.KillById("fade"), 2);
    EXPECT_EQ(tweens.KillAll(node), 1);
    EXPECT_EQ(tweens.KillAll(&owner->node()), 2);  // by the owner's node
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Float(3, 1);
    // With true as the second argument the tween is completed before it goes, so value lands on 3
    // instead of staying put.
    EXPECT_EQ(tweens.KillAll(owner, true), 1);
    EXPECT_FLOAT_EQ(value, 3);
}

// Move works in world space and MoveLocal in the parent's space. With the parent at x = 10, Move
// goes from 10 to 20 and stands at 15 halfway, while MoveLocal to 2 ends at world x 12. Scaling by
// a single number leaves z at 1, and Rotate with InQuad gives 90 * 0.25 = 22.5.
TEST_F(TweenTest, NodeTweensMoveScaleAndRotate) {
    auto* parent = w.CreateNode("p");
    parent->localPosition = {10, 0, 0};
    auto* n = w.CreateNode("n", parent);
    tweens.Move(*n, {20, 4, 0}, 1);
    auto* m = w.CreateNode("m", parent);
    tweens.MoveLocal(*m, {2, 0, 0}, 1);
    tweens.Scale(*m, 3.0f, 1);
    tweens.Rotate(*m, 90, 1).SetEase(Ease::InQuad);
    w.RunFrames(30);
    EXPECT_NEAR(n->position().x, 15, 1e-3);
    EXPECT_NEAR(n->position().y, 2, 1e-3);
    EXPECT_NEAR(m->localPosition.x, 1, 1e-4);
    EXPECT_NEAR(m->localScale.x, 2, 1e-4);
    EXPECT_NEAR(m->localScale.z, 1, 1e-6);
    EXPECT_NEAR(m->localRotation, 22.5f, 1e-3);
    w.RunFrames(30);
    EXPECT_NEAR(n->position().x, 20, 1e-3);
    EXPECT_NEAR(m->position().x, 12, 1e-3);
}

TEST_F(TweenTest, CountUpDeliversEachIntegerOnceAndEndsOnTheTarget) {
    std::vector<int> seen;
    owner->onFirstUpdate = [&] {
        tweens.CountUp(owner, 0, 120, 1, [&](int v) { seen.push_back(v); });
    };
    // The first frame delivers the start value 0 and the other 30 bring the count to 60.
    w.RunFrames(31);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 60);
    w.RunFrames(30);
    EXPECT_EQ(seen.back(), 120);
    // The count climbs by about two a frame, so integers may be skipped. What must hold is that
    // values rise strictly, with none delivered twice.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAtAnEvenSpeed) {
    auto* n = w.CreateNode("n");
    // Symmetric: halfway along the length is the middle point.
    tweens.MovePath(*n, {{1, 1, 0}, {2, 0, 0}}, 1);
    w.RunFrames(30);
    EXPECT_NEAR(n->position().x, 1, 1e-2);
    EXPECT_NEAR(n->position().y, 1, 1e-2);
    w.RunFrames(30);
    EXPECT_NEAR(n->position().x, 2, 1e-4);
    EXPECT_NEAR(n->position().y, 0, 1e-4);

    // A straight Bézier with bunched control points still moves at an even speed.
    eng::Path line = eng::Path::CubicBezier({0, 0, 0}, {{0.1f, 0, 0}, {0.2f, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(line.Length(), 4, 1e-3);
    // Fed straight into the curve, 0.5 would give x = 0.125 * (3 * 0.1 + 3 * 0.2 + 4) = 0.6125.
    // Getting 2 shows that Evaluate takes a share of the length, not the raw curve parameter.
    EXPECT_NEAR(line.Evaluate(0.25f).x, 1, 0.02);
    EXPECT_NEAR(line.Evaluate(0.5f).x, 2, 0.02);
    eng::Path through = eng::Path::CatmullRom({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    EXPECT_NEAR(through.Evaluate(1).y, 4, 1e-5);
}

TEST_F(TweenTest, AnExceptionInACallbackKillsThatTweenOnly) {
    float other = 0;
    // Throws on its first update. The error has to be caught per tween, so that the second one is
    // stepped in the same frame and in those after it.
    Float(10, 1).OnUpdate([] { throw std::runtime_error("bad update"); });
    tweens.To<float>(
        nullptr, [&] { return other; }, [&](float x) { other = x; }, 10, 1);
    w.RunFrames(30);
    EXPECT_TRUE(w.Logs().Contains("tween killed by an exception: bad update"));
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_NEAR(other, 5, 1e-4);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndStartNewOnes) {
    // OnComplete chains the next tween: it starts in the same step, from where the first ended.
    float chained = 0;
    Float(1, 0.5f).OnComplete([&] {
        tweens
            .To<float>(
                nullptr, [&] { return value; }, [&](float v) { value = v; }, 3, 0.5f)
            .OnUpdate([&] { chained = value; });
    });
    // The first tween ends on frame 30 and the chained one is stepped at progress 0 in that same
    // frame, so its OnUpdate has already stored 1.
    w.RunFrames(30);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(chained, 1);
    w.RunFrames(15);
    EXPECT_NEAR(value, 2, 1e-4);

    // A tween killing itself and making another in the same callback: the new one (which may
    // reuse the freed place) lives on.
    float a = 0, b = 0;
    // Both handles start out empty, and IsActive on an empty handle has to answer false for the
    // callback below to get past its guard.
    eng::Tween first;
    eng::Tween second;
    first = tweens
                .To<float>(
                    nullptr, [&] { return a; }, [&](float v) { a = v; }, 1, 1)
                .OnUpdate([&] {
                    if (second.IsActive()) return;
                    first.Kill();
                    second = tweens.To<float>(
                        nullptr, [&] { return b; }, [&](float v) { b = v; }, 1, 1);
                });
    // Frame 1 kills the first tween and starts the second at progress 0, and the 30 frames after
    // it bring b to 0.5.
    w.RunFrames(31);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_NEAR(b, 0.5f, 1e-4);

    // A tween whose setter destroys the node it moves.
    auto* n = w.CreateNode("doomed");
    tweens.Move(*n, {1, 0, 0}, 1).OnUpdate([&] { w.DestroyImmediate(n); });
    // The node disappears while its own tween is being stepped. The second step shows that the
    // tween went with it: otherwise the callback would destroy the same node again.
    w.Step();
    w.Step();
    EXPECT_EQ(w.Find("doomed"), nullptr);
}

// Killing the sequence from a child's OnComplete must stop the rest of that step too. The callback
// placed at the same moment, the second Float and the sequence's own OnComplete are all dropped,
// so value stays at 1.
TEST_F(TweenTest, AChildsCallbackMayKillItsSequence) {
    int after = 0;
    eng::Sequence s = tweens.NewSequence(owner);
    s.Append(Float(1, 0.5f).OnComplete([&] { s.Kill(); }))
        .AppendCallback([&] { ++after; })
        .Append(Float(5, 0.5f))
        .OnComplete([&] { ++after; });
    w.RunFrames(60);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(value, 1);
}

// ---- sequences

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
    auto* n = w.CreateNode("n");
    std::vector<std::string> events;
    float joined = 0, inserted = 0;
    // Append starts at the current end, Join at the start of the last appended item, and Insert at
    // a given time. The timeline is: first move 0 to 1, second move and joined 1 to 1.5, inserted
    // 0.25 to 0.75, interval 1.5 to 2, callback at 2.
    eng::Sequence s = tweens.NewSequence(owner);
    s.Append(tweens.MoveLocal(*n, {1, 0, 0}, 1))
        .Append(tweens.MoveLocal(*n, {1, 2, 0}, 0.5f))  // from where the first one ended
        .Join(tweens.To<float>(
            nullptr, [&] { return joined; }, [&](float v) { joined = v; }, 1, 0.5f))
        .Insert(0.25f,
                tweens.To<float>(
                    nullptr, [&] { return inserted; }, [&](float v) { inserted = v; }, 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("callback"); })
        .InsertCallback(0, [&] { events.push_back("start"); })
        .OnComplete([&] { events.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    w.Step();
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    w.RunFrames(29);  // t = 0.5
    EXPECT_NEAR(n->localPosition.x, 0.5f, 1e-4);
    // At 0.5 s the inserted tween is (0.5 - 0.25) / 0.5 = half done.
    EXPECT_NEAR(inserted, 0.5f, 1e-4);
    w.RunFrames(60);  // t = 1.5
    EXPECT_NEAR(n->localPosition.x, 1, 1e-4);
    EXPECT_NEAR(n->localPosition.y, 2, 1e-4);
    EXPECT_NEAR(joined, 1, 1e-4);
    EXPECT_EQ(events.size(), 1u);
    w.RunFrames(29);  // t = 1.9833
    EXPECT_EQ(events.size(), 1u);
    w.Step();  // t = 2
    // The last callback and the end of the sequence fall on the same frame, and the callback must
    // come first.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsYoyoAndRestartAndPrepend) {
    struct Case {
        LoopType type;
        int frames;
        float want;
    };
    // One second 0 -> 10 prepended by a half-second interval, two loops of 1.5 s.
    const Case cases[] = {
        {LoopType::Restart, 60, 5},   {LoopType::Restart, 120, 0}, {LoopType::Restart, 135, 2.5f},
        {LoopType::Restart, 180, 10}, {LoopType::Yoyo, 60, 5},     {LoopType::Yoyo, 120, 5},
        {LoopType::Yoyo, 135, 2.5f},  {LoopType::Yoyo, 150, 0},    {LoopType::Yoyo, 180, 0},
    };
    // The interval takes part in the loop. At 120 frames, 2 s, the second loop is 0.5 s in:
    // Restart is just leaving the interval and gives 0, while Yoyo reads the timeline backward at
    // 1.5 - 0.5 = 1 s and gives 5. At 150 frames Yoyo is back at the interval, so v rests at 0
    // until the end.
    for (const Case& c : cases) {
        eng::World world({.echoLog = false});
        auto& tw = world.System<eng::Tweens>();
        float v = 0;
        int completes = 0;
        tw.NewSequence()
            .Append(tw.To<float>(
                nullptr, [&] { return v; }, [&](float x) { v = x; }, 10, 1))
            .PrependInterval(0.5f)
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completes; });
        world.RunFrames(c.frames);
        EXPECT_NEAR(v, c.want, 1e-3) << static_cast<int>(c.type) << " " << c.frames;
        EXPECT_EQ(completes, c.frames >= 180 ? 1 : 0);
    }
}

TEST_F(TweenTest, PrependPutsATweenBeforeEverythingElse) {
    float first = 0;
    std::vector<float> atSecondStart;
    // Prepend pushes what is already placed back by its own length: the Float moves from 0 to 0.5
    // s and the callback from 0.5 to 1 s.
    tweens.NewSequence(owner)
        .Append(Float(10, 1))
        .InsertCallback(0.5f, [&] { atSecondStart.push_back(first); })
        .Prepend(tweens.To<float>(
            nullptr, [&] { return first; }, [&](float x) { first = x; }, 1, 0.5f));
    w.RunFrames(30);  // 0.5 s: the prepended tween is done, the rest has not begun
    EXPECT_FLOAT_EQ(first, 1);
    EXPECT_NEAR(value, 0, 1e-4);
    w.RunFrames(30);  // 1.0 s: the moved callback (now at 1.0) and the tween halfway
    EXPECT_EQ(atSecondStart, std::vector<float>{1});
    EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(TweenTest, SequencesNestAndRestartingReplaysTheInnerOne) {
    auto* n = w.CreateNode("n");
    eng::Sequence inner = tweens.NewSequence();
    inner.Append(tweens.MoveLocal(*n, {1, 0, 0}, 0.5f))
        .Append(tweens.MoveLocal(*n, {1, 1, 0}, 0.5f));
    int innerCompletes = 0;
    inner.OnComplete([&] { ++innerCompletes; });
    // One outer loop lasts 2 s: 1 s for the inner sequence, then 1 s for the Float. Restarting it
    // has to rewind the children, value included, and the inner OnComplete fires once per outer
    // loop.
    tweens.NewSequence().Append(inner).Append(Float(10, 1)).SetLoops(2, LoopType::Restart);
    w.RunFrames(45);  // 0.75 s: second half of the inner sequence
    EXPECT_NEAR(n->localPosition.x, 1, 1e-4);
    EXPECT_NEAR(n->localPosition.y, 0.5f, 1e-4);
    w.RunFrames(60);  // 1.75 s: the float tween; the inner one done
    EXPECT_NEAR(value, 7.5f, 1e-3);
    EXPECT_EQ(innerCompletes, 1);
    w.RunFrames(30);  // 2.25 s: second loop, the inner sequence replays from its start
    EXPECT_NEAR(n->localPosition.x, 0.5f, 1e-3);
    EXPECT_NEAR(n->localPosition.y, 0, 1e-3);
    EXPECT_NEAR(value, 0, 1e-3);
    w.RunFrames(120);
    EXPECT_EQ(innerCompletes, 2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ASequenceBelongsToItsChildrensOwnersAndRefusesLateChanges) {
    auto* n = w.CreateNode("n");
    eng::Sequence s = tweens.NewSequence();
    // The sequence gets no owner of its own. It is tied to the node through this child, so
    // destroying the node below ends the whole sequence.
    eng::Tween child = tweens.Move(*n, {1, 0, 0}, 1);
    s.Append(child);
    EXPECT_FALSE(child.IsActive());  // the sequence owns it now
    w.Step();
    // The first step has started playback, so this change is logged and dropped, and the duration
    // stays at 1.
    s.AppendInterval(1);
    EXPECT_TRUE(w.Logs().Contains("sequence already playing"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    w.Destroy(n);
    w.Step();
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
