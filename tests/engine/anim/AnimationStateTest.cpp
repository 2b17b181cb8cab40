/*
 * Checks how an animation state moves the entries on its tracks through time, which notices it
 * sends and in what order, and what pose it leaves on a skeleton. Tests set or queue animations,
 * step the clock with Update, then compare the recorded notices or call Apply and read a part's
 * rotation. Update only moves time and sends notices; a skeleton changes only in Apply. The
 * expected numbers rest on the lengths and keys of the box test data, so changing that data means
 * working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestData.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/World.h"

namespace {

// Records every notice of a state as "kind:animation[:event]" lines.
struct Recorder {
    // Holds the notices of all tracks in the order they were sent, so comparing a whole list
    // checks the order as well.
    std::vector<std::string> lines;
    // The callbacks capture this recorder by address, so it must stay in place for as long as the
    // state may notify it.
    void Attach(eng::AnimationState& s) {
        s.AddListener({
            [this](eng::TrackEntry& e) { lines.push_back("start:" + e.animationName()); },
            [this](eng::TrackEntry& e) { lines.push_back("complete:" + e.animationName()); },
            [this](eng::TrackEntry& e) { lines.push_back("end:" + e.animationName()); },
            [this](eng::TrackEntry& e, const eng::Event& ev) {
                lines.push_back("event:" + e.animationName() + ":" + ev.name());
            },
        });
    }
    // Moves the lines out and leaves the list empty, so each call covers only what was sent since
    // the one before. Tests also call it without using the result, to drop the notices of their
    // set-up.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Members are built in the order they are declared: the world comes first, and the state needs the
// data loaded just before it.
class AnimationStateTest : public ::testing::Test {
  protected:
    eng::World world{{.echoLog = false}};
    std::shared_ptr<const eng::SkeletonData> data = animtest::LoadBox();
    eng::AnimationState state{data};
    Recorder rec;
    void SetUp() override { rec.Attach(state); }
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, EventsAndCompletionFireAtTheDataTimesOnce) {
    std::vector<eng::Event> seen;
    auto e = state.SetAnimation(0, "open", false);
    // Setting the callback after SetAnimation loses nothing: the start notice goes out inside that
    // call, but events wait for an Update.
    e->onEvent = [&](eng::TrackEntry&, const eng::Event& ev) { seen.push_back(ev); };
    EXPECT_EQ(rec.Take(), Lines{"start:open"});
    state.Update(0.25f);
    EXPECT_TRUE(rec.Take().empty());
    state.Update(0.25f);  // 0.5: "tanchu"
    EXPECT_EQ(rec.Take(), Lines{"event:open:tanchu"});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].intValue, 7);
    EXPECT_FLOAT_EQ(seen[0].floatValue, 1.5f);
    EXPECT_EQ(seen[0].stringValue, "pop");
    // The track stands at 0.99, just short of the last key at 1.0.
    state.Update(0.49f);
    EXPECT_TRUE(rec.Take().empty());
    state.Update(0.01f);  // 1.0: the last event, then the completion
    EXPECT_EQ(rec.Take(), (Lines{"event:open:tanchu_stop", "complete:open"}));
    state.Update(3);  // a finished one-shot holds its last pose and stays quiet
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(state.CurrentAnimationName(0), "open");
    EXPECT_TRUE(e->IsComplete());
}

TEST_F(AnimationStateTest, OneBigStepFiresEveryEventAndLoopInOrder) {
    state.SetAnimation(0, "steady", true);  // 0.5 s loop, "step" at 0 and 0.25
    rec.Take();
    // The first step includes its own starting time, so the key at 0 fires here and not in
    // SetAnimation.
    state.Update(0.1f);
    EXPECT_EQ(rec.Take(), Lines{"event:steady:step"});
    state.Update(1.0f);  // 0.1 -> 1.1 crosses 0.25, 0.5, 0.75, 1.0
    // At 0.5 and again at 1.0 the loop's completion comes before the key at 0 of the next loop,
    // though both fall on the same instant.
    EXPECT_EQ(rec.Take(), (Lines{"event:steady:step", "complete:steady", "event:steady:step",
                                 "event:steady:step", "complete:steady", "event:steady:step"}));
    EXPECT_EQ(state.GetCurrent(0)->completeCount(), 2);
    // Two whole loops are taken off: 1.1 - 2 * 0.5 = 0.1.
    EXPECT_NEAR(state.GetCurrent(0)->animationTime(), 0.1f, 1e-5);

    state.SetAnimation(1, "open", false);
    rec.Take();
    state.Update(5);  // a one-shot crossed whole: each event once, one completion
    Lines got = rec.Take();
    Lines open;
    // Track 0 keeps looping during these 5 seconds and adds its own notices, so only the lines of
    // "open" are kept.
    for (auto& l : got)
        if (l.find(":open") != std::string::npos) open.push_back(l);
    EXPECT_EQ(open, (Lines{"event:open:tanchu", "event:open:tanchu_stop", "complete:open"}));
}

// Frame-sized steps: between its notices a track skips the scan, and must still catch each
// event and loop end once, with or without events in the loop.
TEST_F(AnimationStateTest, FrameStepsOverManyLoopsFireEachNoticeOnce) {
    state.SetAnimation(0, "steady", true);  // 0.5 s loop, "step" at 0 and 0.25
    state.SetAnimation(1, "wave", true);    // 0.5 s loop without events
    state.SetAnimation(2, "open", false);   // 1 s one-shot, events at 0.5 and 1
    rec.Take();
    // The run ends well away from any notice (the nearest are at 9.75 and 10.0), so rounding
    // summed over 590 steps cannot change the counts.
    for (int i = 0; i < 590; ++i) state.Update(1.0f / 60);  // 9.83 s
    int steps = 0, opens = 0;
    for (const auto& l : rec.Take()) {
        steps += l == "event:steady:step";
        opens += l.starts_with("event:open:");
    }
    EXPECT_EQ(steps, 40);  // 0, 0.25, ... 9.75
    EXPECT_EQ(opens, 2);
    // 9.83 / 0.5 = 19.67, so 19 loops have ended and the twentieth is still running.
    EXPECT_EQ(state.GetCurrent(0)->completeCount(), 19);
    EXPECT_EQ(state.GetCurrent(1)->completeCount(), 19);
    EXPECT_EQ(state.GetCurrent(2)->completeCount(), 1);
}

TEST_F(AnimationStateTest, PayloadOfEachKeyReachesTheCallback) {
    std::vector<float> floats;
    auto e = state.SetAnimation(0, "steady", true);
    e->onEvent = [&](eng::TrackEntry&, const eng::Event& ev) { floats.push_back(ev.floatValue); };
    state.Update(0.3f);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 2.0f}));  // declared default, then the key's own
}

TEST_F(AnimationStateTest, QueuedAnimationStartsWhenThePreviousCompletesPlusDelay) {
    state.SetAnimation(0, "open", false);                  // 1 s
    auto q = state.AddAnimation(0, "steady", true, 0.5f);  // starts at 1.5
    rec.Take();
    for (int i = 0; i < 5; ++i) state.Update(0.25f);  // 1.25
    EXPECT_EQ(state.CurrentAnimationName(0), "open");
    // "open" has been complete since 1.0, but it stays current until the queued entry's delay has
    // run out as well.
    EXPECT_FALSE(q->started());
    rec.Take();
    state.Update(0.25f);  // 1.5
    // The end notice belongs to the switch at 1.5, not to the completion at 1.0, which the Take
    // above has already removed.
    EXPECT_EQ(rec.Take(), (Lines{"end:open", "start:steady", "event:steady:step"}));
    EXPECT_EQ(state.CurrentAnimationName(0), "steady");

    // The same in one step: the time past the switch is not lost.
    eng::AnimationState s2{data};
    Recorder r2;
    r2.Attach(s2);
    s2.SetAnimation(0, "open", false);
    auto q2 = s2.AddAnimation(0, "steady", true, 0.5f);
    s2.Update(2.1f);
    EXPECT_EQ(s2.CurrentAnimationName(0), "steady");
    // The switch falls at 1.0 + 0.5 = 1.5, and the remaining 2.1 - 1.5 = 0.6 goes to the new
    // entry: one loop of 0.5 and 0.1 of the next.
    EXPECT_NEAR(q2->trackTime(), 0.6f, 1e-5);
    EXPECT_EQ(q2->completeCount(), 1);
    EXPECT_EQ(r2.Take(), (Lines{"start:open", "event:open:tanchu", "event:open:tanchu_stop",
                                "complete:open", "end:open", "start:steady", "event:steady:step",
                                "event:steady:step", "complete:steady", "event:steady:step"}));
}

TEST_F(AnimationStateTest, QueuedBehindALoopStartsAtTheEndOfTheLoopInProgress) {
    state.SetAnimation(0, "steady", true);
    state.Update(0.6f);  // in the second loop
    // With no delay the entry waits for the end of the loop now running: at 0.6 that is the second
    // one, which ends at 1.0.
    state.AddAnimation(0, "open", false, 0);
    state.Update(0.35f);  // 0.95
    EXPECT_EQ(state.CurrentAnimationName(0), "steady");
    rec.Take();
    state.Update(0.1f);  // 1.05: switched at 1.0
    EXPECT_EQ(state.CurrentAnimationName(0), "open");
    // The loop's last completion, but not the key at 0 of a loop that never plays.
    EXPECT_EQ(rec.Take(), (Lines{"complete:steady", "end:steady", "start:open"}));
    EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0.05f, 1e-5);
    // Chained queue: each starts when the one before it completes.
    state.AddAnimation(0, "wave", false, 0);
    // This delay counts from the completion of "wave", the entry queued just before, not from the
    // one now playing.
    state.AddAnimation(0, "steady", false, 0.25f);
    state.Update(0.95f);  // open ends at 1.0 of its time, then wave runs 0.0 -> 0.0
    EXPECT_EQ(state.CurrentAnimationName(0), "wave");
    state.Update(0.74f);  // wave 0.74: steady starts at wave's 0.5 + 0.25
    EXPECT_EQ(state.CurrentAnimationName(0), "wave");
    // Brings "wave" to 0.76, past the switch at 0.75.
    state.Update(0.02f);
    EXPECT_EQ(state.CurrentAnimationName(0), "steady");
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackWaitsItsDelay) {
    eng::Skeleton sk(data);
    auto e = state.AddAnimation(2, "wave", false, 0.5f);
    // The start notice goes out at once, although the delay still holds back both the track time
    // and the pose.
    EXPECT_EQ(rec.Take(), Lines{"start:wave"});
    state.Update(0.4f);
    state.Apply(sk);
    EXPECT_FLOAT_EQ(sk.FindPart("arm")->rotation, 90);  // not applied yet
    EXPECT_FLOAT_EQ(e->trackTime(), 0);
    // 0.4 + 0.35 = 0.75, less the delay of 0.5, leaves 0.25. "wave" turns the arm 45 degrees in
    // 0.5 s, so it has turned 22.5.
    state.Update(0.35f);  // 0.25 into wave
    state.Apply(sk);
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 90 + 22.5f, 1e-4);
}

TEST_F(AnimationStateTest, TrackAndStateTimeScalesStretchTheTimeline) {
    auto e = state.SetAnimation(0, "open", false);
    e->timeScale = 2;
    // At double speed this is 0.98 of the 1 s animation; the next 0.01 brings it to 1.0.
    state.Update(0.49f);
    EXPECT_FALSE(e->IsComplete());
    state.Update(0.01f);
    EXPECT_TRUE(e->IsComplete());

    state.timeScale = 0.5f;
    auto f = state.SetAnimation(0, "open", false);
    // The state's scale slows every track: 1.99 * 0.5 = 0.995, still short of the end.
    state.Update(1.99f);
    EXPECT_FALSE(f->IsComplete());
    state.Update(0.01f);
    EXPECT_TRUE(f->IsComplete());

    // Back to normal speed, so that the entry's own zero scale is what holds the loop still below.
    state.timeScale = 1;
    auto g = state.SetAnimation(0, "steady", true);
    g->timeScale = 0;
    state.Update(10);
    EXPECT_EQ(g->completeCount(), 0);
}

TEST_F(AnimationStateTest, SetAnimationDropsTheQueueAndEndsTheOldEntries) {
    auto a = state.SetAnimation(0, "open", false);
    auto b = state.AddAnimation(0, "steady", true, 0);
    rec.Take();
    state.SetAnimation(0, "wave", true);
    // The queued entry ends first, then the running one, and the new one starts last. "steady"
    // gets an end notice without ever having started.
    EXPECT_EQ(rec.Take(), (Lines{"end:steady", "end:open", "start:wave"}));
    EXPECT_FALSE(a);  // the weak handles read null once the entries are gone
    EXPECT_FALSE(b);
}

TEST_F(AnimationStateTest, ClearTrackEndsItAndLeavesThePoseAndOtherTracks) {
    eng::Skeleton sk(data);
    state.SetAnimation(0, "steady", true);
    auto wave = state.SetAnimation(1, "wave", true);
    state.Update(0.25f);
    state.Apply(sk);
    float armRot = sk.FindPart("arm")->rotation;
    EXPECT_NEAR(armRot, 90 + 22.5f, 1e-4);
    rec.Take();
    state.ClearTrack(1);
    EXPECT_EQ(rec.Take(), Lines{"end:wave"});
    EXPECT_FALSE(wave);
    EXPECT_EQ(state.CurrentAnimationName(1), "");
    EXPECT_EQ(state.CurrentAnimationName(0), "steady");
    state.Update(0.1f);
    state.Apply(sk);
    // "steady" moves on by 0.1 without touching the arm, and Apply does not return parts to the
    // set-up pose by itself.
    EXPECT_FLOAT_EQ(sk.FindPart("arm")->rotation, armRot);  // no one resets it
    state.ClearTracks();
    EXPECT_EQ(rec.Take(), Lines{"end:steady"});
    EXPECT_EQ(state.CurrentAnimationName(0), "");
}

TEST_F(AnimationStateTest, AMissingNameIsALogLineAndNoChange) {
    state.SetAnimation(0, "steady", true);
    rec.Take();
    auto e = state.SetAnimation(0, "dance", true);
    EXPECT_FALSE(e);
    EXPECT_EQ(e.get(), nullptr);
    bool called = false;
    // Writing through a null handle is allowed, so callers need not test the result first. The
    // checks below show that neither write reached the "steady" entry still playing.
    e->onComplete = [&](eng::TrackEntry&) { called = true; };  // goes nowhere, safely
    e->timeScale = 3;
    EXPECT_FALSE(state.AddAnimation(0, "dance", false, 0));
    EXPECT_EQ(state.CurrentAnimationName(0), "steady");
    EXPECT_FALSE(state.HasAnimation("dance"));
    EXPECT_TRUE(state.HasAnimation("open"));
    EXPECT_FLOAT_EQ(state.AnimationDuration("dance"), 0);
    EXPECT_FLOAT_EQ(state.AnimationDuration("open"), 1);
    EXPECT_TRUE(world.Logs().Contains("SetAnimation: no animation \"dance\" in skeleton \"box\""));
    EXPECT_TRUE(rec.Take().empty());
    state.Update(2);
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->timeScale, 1);

    eng::AnimationState none;  // no data at all
    EXPECT_FALSE(none.SetAnimation(0, "open", false));
    none.Update(1);
}

TEST_F(AnimationStateTest, CallbacksMayChangeTheTracksAndRemoveTheirListener) {
    // A one-time completion listener that plays the next animation itself.
    int calls = 0;
    int id = 0;
    eng::AnimationStateListener once;
    // The id is captured by reference because AddListener returns it only after this callback has
    // been built.
    once.complete = [&](eng::TrackEntry& e) {
        ++calls;
        state.RemoveListener(id);
        // The track index is read from the entry before this call replaces that same entry in the
        // middle of its own notice.
        state.SetAnimation(e.trackIndex(), "wave", true);
    };
    id = state.AddListener(once);
    state.SetAnimation(0, "steady", true);
    state.Update(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(state.CurrentAnimationName(0), "wave");
    // "wave" loops four times in these 2 seconds; a listener still attached would have raised the
    // count.
    state.Update(2);
    EXPECT_EQ(calls, 1);

    // An entry's End callback that clears every track.
    auto e = state.SetAnimation(0, "open", false);
    e->onComplete = [&](eng::TrackEntry&) { state.ClearTracks(); };
    state.Update(1);
    EXPECT_EQ(state.CurrentAnimationName(0), "");
}

TEST_F(AnimationStateTest, FadingToEmptyBlendsBackToTheSetUpPoseThenClears) {
    eng::Skeleton sk(data);
    state.SetAnimation(0, "wave", false);
    state.Update(0.5f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 135, 1e-4);
    rec.Take();
    state.SetEmptyAnimation(0, 0.5f);
    // The empty animation is an entry of its own with an empty name, hence the bare "start:".
    EXPECT_EQ(rec.Take(), (Lines{"end:wave", "start:"}));
    state.Update(0.25f);
    state.Apply(sk);
    // Halfway through the fade the arm is halfway between 135 and its set-up 90: 112.5.
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 112.5f, 1e-3);
    state.Update(0.25f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 90, 1e-3);
    EXPECT_EQ(state.CurrentAnimationName(0), "");
    state.Update(0.01f);
    // The name was already empty during the fade, so only the null handle shows that the entry
    // itself is gone.
    EXPECT_FALSE(state.GetCurrent(0));
    EXPECT_EQ(rec.Take(), Lines{"end:"});
}

TEST_F(AnimationStateTest, ACrossFadeBlendsFromTheReplacedAnimation) {
    eng::Skeleton sk(data);
    state.SetAnimation(0, "wave", false);
    state.Update(0.5f);
    auto e = state.SetAnimation(0, "point", true);
    // The mix is read when the pose is applied, so it may be set after SetAnimation but must be
    // set before the next Apply.
    e->mixDuration = 0.5f;  // set on the handle, as game code does
    state.Apply(sk);
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 135, 1e-3);
    state.Update(0.25f);
    state.Apply(sk);
    // "point" holds the arm at 0, so half of the mix gives 135 * 0.5 = 67.5.
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 67.5f, 1e-3);
    state.Update(0.25f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 0, 1e-3);
    // Time beyond the mix must not push the blend past its full weight.
    state.Update(0.25f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 0, 1e-3);

    // Without a mix the new animation takes over at once.
    state.SetAnimation(0, "wave", false);
    state.Apply(sk);
    // No time has passed since "wave" was set, so this is its first key, 90. The earlier mix
    // belonged to the "point" entry and does not carry over.
    EXPECT_NEAR(sk.FindPart("arm")->rotation, 90, 1e-3);
}

TEST(AnimationStateData, ACallbackSwappingTheDataLeavesTheReportedEntriesReadable) {
    eng::World w({.echoLog = false});
    eng::AnimationState st{animtest::LoadBox()};  // the state holds the only reference
    std::vector<std::string> ended;
    eng::AnimationStateListener l;
    l.end = [&](eng::TrackEntry& e) { ended.push_back(e.animationName()); };
    st.AddListener(l);
    auto e = st.SetAnimation(0, "open", false);
    st.AddAnimation(0, "wave", false, 0);
    // Runs inside Update at the very moment "wave" is due to start. The swap drops the old data
    // while its entries are still being reported, so their names must stay readable until the end
    // notices are out.
    e->onComplete = [&](eng::TrackEntry&) { st.SetData(animtest::LoadBox()); };
    st.Update(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"open", "wave"}));
    // The state is usable again at once with the data it was given in the callback.
    EXPECT_TRUE(st.SetAnimation(0, "steady", true));
}

}  // namespace
