/*
 * Checks the coroutine scheduler and the delayed calls built around it. Routines are started on an
 * owner component, suspend with co_await, and are resumed by the World's step until they finish,
 * are stopped or lose their owner. The coroutines report through pointers to logs, flags and
 * counters kept by the fixture, which has to outlive the World that resumes and destroys them. A
 * Guard among a routine's locals shows when its frame is destroyed, which is a separate matter
 * from whether its code went on. Frame counts in the tests rest on steps of 1/60 s.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Routines.h"

namespace {

using eng::Routine;

// Owner for routines and delayed calls. A null log silences it, which tests use to keep Update
// lines out of a log they compare as a whole.
struct Host : eng::Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Update() override {
        if (log) log->push_back(id + ".Update");
    }
    void OnDestroy() override {
        if (log) log->push_back(id + ".OnDestroy");
    }
};

// Sets a flag when the frame that holds it is destroyed (the routine's locals).
struct Guard {
    // Written to in the destructor, so the flag must outlive the coroutine frame.
    bool* destroyed;
    explicit Guard(bool* d) : destroyed(d) {}
    ~Guard() { *destroyed = true; }
};

struct RoutineTest : ::testing::Test {
    // Declared before the World: routines still alive at teardown write into these.
    std::vector<std::string> log;
    // A deque keeps references to its elements valid when more are added at the end, so flags and
    // counters handed out earlier stay usable. A vector could move them, and a vector of bool
    // could not give a bool reference at all.
    std::deque<bool> flags;
    std::deque<int> counters;
    bool& Flag() { return flags.emplace_back(false); }
    int& Counter() { return counters.emplace_back(0); }
    // Members are initialised in the order of declaration: the routine system and the host below
    // both need the World to exist.
    eng::World w{{.echoLog = false}};
    eng::Routines& routines = w.System<eng::Routines>();
    Host* host = AddHost("host");

    // Also runs as the initialiser of host above, so it may use only members declared before that
    // one: log and the World.
    Host* AddHost(std::string name, eng::Node* parent = nullptr) {
        auto* h = w.CreateNode(name, parent)->AddComponent<Host>();
        h->log = &log;
        h->id = name;
        return h;
    }
    // Frames until *flag turns true, or -1 if it did not within max frames.
    int FramesUntil(const bool& flag, int max = 400) {
        for (int i = 0; i <= max; ++i) {
            if (flag) return i;
            w.Step();
        }
        return -1;
    }
};

// Writes its tag once in each of the given number of frames, beginning with the frame after the
// start, and then ends by itself.
Routine Record(std::vector<std::string>* log, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await eng::NextFrame();
        log->push_back(tag);
    }
}

// Has no end of its own; it lives until its owner or the World goes.
Routine RecordEndOfFrame(std::vector<std::string>* log) {
    for (;;) {
        co_await eng::EndOfFrame();
        log->push_back("EndOfFrame");
    }
}

TEST_F(RoutineTest, FrameOrderIsUpdateThenRoutinesThenDestructionThenEndOfFrame) {
    auto* victim = AddHost("victim");
    eng::StartRoutine(*host, Record(&log, "routine", 2));
    eng::StartRoutine(*host, RecordEndOfFrame(&log));
    w.Step();
    // Only marks the node for destruction. The victim still gets its Update in the next step and
    // is destroyed after the routines have run, but before the end of the frame is reported.
    w.Destroy(&victim->node());
    w.Step();
    const std::vector<std::string> want = {
        "host.Update", "victim.Update", "routine", "EndOfFrame",                      // frame 1
        "host.Update", "victim.Update", "routine", "victim.OnDestroy", "EndOfFrame",  // frame 2
    };
    EXPECT_EQ(log, want);
}

Routine LogThenWait(std::vector<std::string>* log) {
    log->push_back("before");
    co_await eng::NextFrame();
    log->push_back("after");
}

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstSuspension) {
    auto h = routines.Start(host, LogThenWait(&log));
    // No step has been made yet, so the first line can only come from Start itself.
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_TRUE(routines.IsRunning(h));
    // Keeps "host.Update" out of the log, which is compared as a whole below.
    host->log = nullptr;
    w.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    // The body ended in that step, so the handle no longer counts as running.
    EXPECT_FALSE(routines.IsRunning(h));
}

enum class Kind { Scaled, Realtime, Fixed };

// Sets the flag only after the chosen wait is over. The seconds have no effect for the fixed kind,
// which waits for a fixed step and not for a length of time.
Routine WaitFor(Kind kind, double seconds, bool* done) {
    if (kind == Kind::Scaled)
        co_await eng::Wait(seconds);
    else if (kind == Kind::Realtime)
        co_await eng::WaitRealtime(seconds);
    else
        co_await eng::WaitFixed();
    *done = true;
}

// Expected frames are the seconds divided by the time one frame adds. At scale 2 a frame adds 2/60
// s, so 1.0 s takes 30 frames; at scale 0.5 it adds 1/120 s, so 0.5 s takes 60. Real time ignores
// the scale: 0.25 s is 15 frames even at scale 4. A wait of 0 still takes one frame, and at scale
// 0 neither a scaled nor a fixed wait ends.
TEST_F(RoutineTest, WaitsCountFramesInTheirOwnTime) {
    struct Case {
        Kind kind;
        double seconds;
        float timeScale;
        int frames;  // -1: never within the limit
    };
    const Case cases[] = {
        {Kind::Scaled, 1.0, 1, 60},    {Kind::Scaled, 1.0, 2, 30}, {Kind::Scaled, 0.5, 0.5, 60},
        {Kind::Scaled, 0.0, 1, 1},     {Kind::Scaled, 1.0, 0, -1}, {Kind::Realtime, 1.0, 0, 60},
        {Kind::Realtime, 0.25, 4, 15}, {Kind::Fixed, 0, 1, 1},     {Kind::Fixed, 0, 0, -1},
    };
    for (const Case& c : cases) {
        // A new World for each case, so that neither the clock nor an unfinished routine carries
        // over. The flag belongs to the fixture and outlives it.
        eng::World world({.echoLog = false});
        auto* owner = world.CreateNode("o")->AddComponent<Host>();
        world.clock().SetTimeScale(c.timeScale);
        bool& done = Flag();
        eng::StartRoutine(*owner, WaitFor(c.kind, c.seconds, &done));
        int frames = -1;
        for (int i = 0; i <= 300; ++i) {
            if (done) {
                frames = i;
                break;
            }
            world.Step();
        }
        EXPECT_EQ(frames, c.frames) << "kind " << static_cast<int>(c.kind) << " s " << c.seconds
                                    << " scale " << c.timeScale;
    }
}

TEST_F(RoutineTest, PausedWaitGoesOnWhereItStoppedAfterThePause) {
    bool& done = Flag();
    eng::StartRoutine(*host, WaitFor(Kind::Scaled, 1.0, &done));
    w.RunFrames(30);
    w.clock().SetTimeScale(0);
    w.RunFrames(100);
    EXPECT_FALSE(done);
    w.clock().SetTimeScale(1);
    // 30 of the 60 frames had passed before the pause, and the 100 paused ones add nothing, so 30
    // are left.
    EXPECT_EQ(FramesUntil(done), 30);
}

TEST_F(RoutineTest, WaitFixedResumesOnTheFirstStepAfterThePause) {
    bool& done = Flag();
    w.clock().SetTimeScale(0);
    eng::StartRoutine(*host, WaitFor(Kind::Fixed, 0, &done));
    // With the scale at 0 no fixed step happens, however many frames go by.
    w.RunFrames(10);
    EXPECT_FALSE(done);
    w.clock().SetTimeScale(1);
    w.Step();
    EXPECT_TRUE(done);
}

Routine WaitUntil(int* polls, int readyAt, bool* done) {
    // The lambda copies the pointer, not the counter, so each poll is counted in the caller's int.
    co_await eng::Until([=] { return ++*polls >= readyAt; });
    *done = true;
}

TEST_F(RoutineTest, UntilChecksAtOnceThenOncePerFrame) {
    int& polls = Counter();
    bool& done = Flag();
    eng::StartRoutine(*host, WaitUntil(&polls, 4, &done));
    // The first poll happens inside StartRoutine. Three more, one in each frame, bring the count
    // to the 4 that ends the wait.
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(FramesUntil(done), 3);
    EXPECT_EQ(polls, 4);

    int& polls2 = Counter();
    bool& done2 = Flag();
    eng::StartRoutine(*host, WaitUntil(&polls2, 1, &done2));
    EXPECT_TRUE(done2);  // already true: no suspension
}

// Counts its resumes and never ends by itself. A rising counter shows that it is still scheduled,
// and the guard's flag shows that its frame is gone.
Routine GuardedForever(bool* destroyed, int* resumes) {
    Guard g(destroyed);
    for (;;) {
        co_await eng::NextFrame();
        ++*resumes;
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesBeforeTheEndOfFrame) {
    auto* other = AddHost("other");
    bool& destroyed = Flag();
    bool& otherDestroyed = Flag();
    int& resumes = Counter();
    int& otherResumes = Counter();
    eng::StartRoutine(*host, GuardedForever(&destroyed, &resumes));
    eng::StartRoutine(*other, GuardedForever(&otherDestroyed, &otherResumes));
    w.RunFrames(2);
    EXPECT_EQ(resumes, 2);
    w.Destroy(&host->node());
    EXPECT_FALSE(destroyed);  // the node lives until the end of the frame
    w.Step();
    EXPECT_TRUE(destroyed);
    // Two frames before the call to Destroy and one more in the frame that carries it out.
    EXPECT_EQ(resumes, 3);  // resumed in that frame before destruction, never after
    w.RunFrames(3);
    EXPECT_EQ(resumes, 3);
    EXPECT_FALSE(otherDestroyed);
    // The other owner's routine runs through all 2 + 1 + 3 frames, so ending one owner leaves the
    // rest untouched.
    EXPECT_EQ(otherResumes, 6);
    EXPECT_EQ(routines.RunningCount(), 1u);
}

TEST_F(RoutineTest, DestroyingOnlyTheOwnerComponentEndsItsRoutinesAndInvokes) {
    // A second component on the same node. Its routine must survive, which shows that routines
    // belong to the component and not to the node.
    auto* sibling = host->node().AddComponent<Host>();
    bool& destroyed = Flag();
    bool& siblingDestroyed = Flag();
    int& resumes = Counter();
    int& siblingResumes = Counter();
    int& calls = Counter();
    eng::StartRoutine(*host, GuardedForever(&destroyed, &resumes));
    eng::StartRoutine(*sibling, GuardedForever(&siblingDestroyed, &siblingResumes));
    eng::Invoke(*host, "Later", 0.5, [&] { ++calls; });
    w.Destroy(host);
    w.Step();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(siblingDestroyed);
    // Well past the 0.5 s delay, so the call would have been made by now if it had outlived its
    // owner.
    w.RunSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(resumes, 1);
    // One resume in the first step and 60 in the second that follows.
    EXPECT_EQ(siblingResumes, 61);
}

// Compares two ways of switching off an owner. The inactive parent ends the child's routine at
// once, without a step, while the disabled host keeps its own and is resumed in both frames.
TEST_F(RoutineTest, DeactivatingTheNodeStopsRoutinesButDisablingTheBehaviourDoesNot) {
    auto* parent = w.CreateNode("parent");
    auto* child = AddHost("child", parent);
    bool& destroyed = Flag();
    bool& destroyed2 = Flag();
    int& resumes = Counter();
    int& resumes2 = Counter();
    eng::StartRoutine(*child, GuardedForever(&destroyed, &resumes));
    eng::StartRoutine(*host, GuardedForever(&destroyed2, &resumes2));
    host->SetEnabled(false);
    parent->SetActive(false);
    EXPECT_TRUE(destroyed);
    w.RunFrames(2);
    EXPECT_EQ(resumes, 0);
    EXPECT_FALSE(destroyed2);
    EXPECT_EQ(resumes2, 2);
    // And an inactive owner cannot start one.
    auto h = eng::StartRoutine(*child, GuardedForever(&destroyed, &resumes));
    // A refused start still returns a handle, which simply does not count as running.
    EXPECT_FALSE(routines.IsRunning(h));
    EXPECT_TRUE(w.Logs().Contains("inactive"));
}

// Takes two frames, and its guard tells when its own frame is destroyed, apart from that of the
// routine awaiting it.
Routine Inner(std::vector<std::string>* log, bool* destroyed) {
    Guard g(destroyed);
    log->push_back("inner start");
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    log->push_back("inner end");
}

// Awaits one routine as a temporary and one held in a local variable, so both ways of nesting are
// covered.
Routine Outer(std::vector<std::string>* log, bool* innerDestroyed) {
    log->push_back("outer start");
    co_await Inner(log, innerDestroyed);
    log->push_back("outer after inner");
    Routine named = Record(log, "named", 1);
    co_await named;
    log->push_back("outer end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    host->log = nullptr;
    bool& innerDestroyed = Flag();
    auto h = eng::StartRoutine(*host, Outer(&log, &innerDestroyed));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    w.Step();
    // The first step only takes the inner routine from its first wait to its second, and nothing
    // is logged.
    EXPECT_EQ(log.size(), 2u);
    w.Step();
    // The inner routine ends in the second step and the outer one goes on in that same step, up to
    // the wait inside the next nested routine. No frame is lost between them.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end",
                                             "outer after inner"}));
    // The inner frame is gone although the outer routine is still running.
    EXPECT_TRUE(innerDestroyed);
    w.Step();
    // "named" is logged earlier in this step; the outer routine goes on as soon as that nested one
    // is done.
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_FALSE(routines.IsRunning(h));
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheInnerOne) {
    host->log = nullptr;
    bool& innerDestroyed = Flag();
    auto h = eng::StartRoutine(*host, Outer(&log, &innerDestroyed));
    w.Step();
    // Stopping the outer handle while the inner routine is suspended must take both down, since
    // the inner one has no handle of its own here.
    routines.Stop(h);
    EXPECT_TRUE(innerDestroyed);
    w.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
}

// Takes the Pending by value, so the coroutine holds its own copy; resolving the caller's copy
// still reaches it.
Routine AwaitPending(eng::Pending<std::string> p, std::string* out) {
    const std::string& text = co_await p;
    *out = text;
    // The lambda is called on the spot and returns a Pending that already has its value, so this
    // await can go on without waiting for another frame.
    int n = co_await eng::Pending<int>([] {
        eng::Pending<int> ready;
        ready.Resolve(7);
        return ready;
    }());
    *out += std::to_string(n);
}

TEST_F(RoutineTest, AwaitingAPendingResumesOnceItIsResolved) {
    eng::Pending<std::string> reply;
    std::string out;
    eng::StartRoutine(*host, AwaitPending(reply, &out));
    w.RunFrames(5);
    EXPECT_EQ(out, "");
    reply.Resolve("ok");
    EXPECT_EQ(out, "");  // resumed by the scheduler, not by Resolve
    w.Step();
    // One step is enough for both awaits: "ok" from the reply, then 7 from the one resolved in
    // advance.
    EXPECT_EQ(out, "ok7");
}

// Throws after its first suspension, so the exception comes up while the scheduler resumes it and
// not inside StartRoutine.
Routine Throws(bool* destroyed, bool* after) {
    Guard g(destroyed);
    co_await eng::NextFrame();
    throw std::runtime_error("boom");
    *after = true;
}

// Has no try block, so reaching the last line shows that the exception did not travel out of the
// await.
Routine OuterOfThrowing(bool* destroyed, bool* after, bool* outerGoesOn) {
    co_await Throws(destroyed, after);
    *outerGoesOn = true;
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    bool& destroyed = Flag();
    bool& after = Flag();
    bool& outerGoesOn = Flag();
    auto h = eng::StartRoutine(*host, Throws(&destroyed, &after));
    bool& d2 = Flag();
    bool& a2 = Flag();
    eng::StartRoutine(*host, OuterOfThrowing(&d2, &a2, &outerGoesOn));
    int& resumes = Counter();
    bool& d3 = Flag();
    eng::StartRoutine(*host, GuardedForever(&d3, &resumes));
    w.Step();
    // The guard's destructor ran, so the locals are cleaned up when a routine ends by an
    // exception.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);
    EXPECT_FALSE(routines.IsRunning(h));
    EXPECT_TRUE(w.Logs().Contains("routine ended by an exception: boom"));
    EXPECT_TRUE(d2);
    // For the awaiting routine, a nested one that failed counts as finished.
    EXPECT_TRUE(outerGoesOn);
    w.Step();
    // The unrelated routine on the same owner is resumed in the step with the exceptions and again
    // in the next.
    EXPECT_EQ(resumes, 2);
}

Routine DestroysOwnOwner(eng::World* w, eng::Node* node, bool* destroyed, bool* resumedAfter) {
    Guard g(destroyed);
    // Makes the destruction happen while the scheduler is resuming this routine and not during its
    // start.
    co_await eng::NextFrame();
    w->DestroyImmediate(node);  // ends this routine at its next suspension
    co_await eng::NextFrame();
    *resumedAfter = true;
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerEndsAtItsNextSuspension) {
    bool& destroyed = Flag();
    bool& resumedAfter = Flag();
    eng::StartRoutine(*host, DestroysOwnOwner(&w, &host->node(), &destroyed, &resumedAfter));
    w.Step();
    // The frame cannot be freed while its code is running, so it goes when the routine suspends
    // again, still within this step.
    EXPECT_TRUE(destroyed);
    w.RunFrames(2);
    EXPECT_FALSE(resumedAfter);
    EXPECT_EQ(routines.RunningCount(), 0u);
}

TEST_F(RoutineTest, StopAllEndsOnlyThatOwnersRoutines) {
    auto* other = AddHost("other");
    bool& d1 = Flag();
    bool& d2 = Flag();
    bool& d3 = Flag();
    int& r1 = Counter();
    int& r2 = Counter();
    int& r3 = Counter();
    eng::StartRoutine(*host, GuardedForever(&d1, &r1));
    eng::StartRoutine(*host, GuardedForever(&d2, &r2));
    auto keep = eng::StartRoutine(*other, GuardedForever(&d3, &r3));
    // Takes effect at once: both guards have fired before any further step.
    eng::StopAllRoutines(*host);
    EXPECT_TRUE(d1 && d2);
    EXPECT_FALSE(d3);
    EXPECT_TRUE(routines.IsRunning(keep));
    routines.Stop(keep);
    routines.Stop(keep);  // a stale handle is harmless
    EXPECT_TRUE(d3);
}

// The condition first runs inside Start, before the caller has stored the returned handle in self.
// It therefore waits for the second check before it stops the routine through that handle.
Routine StopsSelfFromItsCondition(eng::Routines* r, eng::RoutineHandle* self, int* checks,
                                  bool* destroyed, bool* after) {
    Guard g(destroyed);
    co_await eng::Until([=] {
        if (++*checks < 2) return false;
        // The condition returns true after this, which would normally let the routine go on. The
        // stop has to win over that result.
        r->Stop(*self);
        return true;
    });
    *after = true;
}

// Logs the frame number at each end of frame, so that a wait that is skipped or lasts a frame too
// long shows up in the numbers.
Routine EndOfFrameTwice(std::vector<std::string>* log, eng::World* w) {
    co_await eng::EndOfFrame();
    log->push_back("first " + std::to_string(w->clock().frameCount()));
    co_await eng::EndOfFrame();
    log->push_back("second " + std::to_string(w->clock().frameCount()));
}

// Waits one frame first, so that the new routine is started while the scheduler is resuming
// routines.
Routine StartsAnother(eng::Component* owner, std::vector<std::string>* log, eng::World* w) {
    co_await eng::NextFrame();
    eng::StartRoutine(*owner, EndOfFrameTwice(log, w));
}

TEST_F(RoutineTest, RoutinesMayStopThemselvesAndStartOthersFromInside) {
    host->log = nullptr;
    // Stopped from its own condition while the scheduler polls it: never resumed.
    bool& destroyed = Flag();
    bool& after = Flag();
    int& checks = Counter();
    // Declared before the start because the routine keeps a pointer to it, and it must stay in
    // place while the routine lives.
    eng::RoutineHandle self;
    self = routines.Start(host,
                          StopsSelfFromItsCondition(&routines, &self, &checks, &destroyed, &after));
    w.Step();
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);
    EXPECT_FALSE(routines.IsRunning(self));

    // Started during the routines phase, waits for that frame's end, then the next one's.
    eng::StartRoutine(*host, StartsAnother(host, &log, &w));
    int64_t f = w.clock().frameCount();
    // In frame f + 1 the starter resumes and launches the new routine, which still catches the end
    // of that frame. Its second line follows in f + 2, and the third frame adds nothing.
    w.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first " + std::to_string(f + 1),
                                             "second " + std::to_string(f + 2)}));
}

// ---- delayed calls

TEST_F(RoutineTest, InvokeCallsOnceAfterItsDelayInScaledTime) {
    int& calls = Counter();
    eng::Invoke(*host, "Ring", 0.5, [&] { ++calls; });
    EXPECT_TRUE(eng::IsInvoking(*host, "Ring"));
    // 29 frames are just short of 0.5 s, which takes 30. The 50 paused frames add no scaled time,
    // so the single step after them makes the call.
    w.RunFrames(29);
    EXPECT_EQ(calls, 0);
    w.clock().SetTimeScale(0);
    w.RunFrames(50);
    EXPECT_EQ(calls, 0);
    w.clock().SetTimeScale(1);
    w.Step();
    EXPECT_EQ(calls, 1);
    // Without a name the question covers all delayed calls of the owner.
    EXPECT_FALSE(eng::IsInvoking(*host));
    w.RunFrames(60);
    // Another second passes to show that the call does not repeat.
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, InvokeRepeatingFiresAtItsRateUntilCancelledByName) {
    int& ticks = Counter();
    int& others = Counter();
    // The first number is the delay before the first call and the second is the time between
    // calls.
    eng::InvokeRepeating(*host, "Tick", 1.0, 0.5, [&] { ++ticks; });
    eng::InvokeRepeating(*host, "Other", 0.0, 0.5, [&] { ++others; });
    w.RunSeconds(2.0);  // at 1.0, 1.5, 2.0
    EXPECT_EQ(ticks, 3);
    // Cancels by name, so "Other" on the same owner goes on.
    eng::CancelInvoke(*host, "Tick");
    EXPECT_FALSE(eng::IsInvoking(*host, "Tick"));
    EXPECT_TRUE(eng::IsInvoking(*host, "Other"));
    w.RunSeconds(1.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(others, 7);  // 0 .. 3.0 every 0.5
    // Without a name, everything still pending on the owner is cancelled.
    eng::CancelInvoke(*host);
    EXPECT_FALSE(eng::IsInvoking(*host));
}

TEST_F(RoutineTest, InvokesEndWithTheirOwnerAndMayCancelThemselves) {
    int& calls = Counter();
    int& selfCalls = Counter();
    eng::Invoke(*host, "Later", 0.1, [&] { ++calls; });
    auto* other = AddHost("other");
    eng::InvokeRepeating(*other, "Self", 0.0, 0.1, [&] {
        // Cancels the repeating call from inside its own callback, while it is being run. The
        // count must stay at 2 for the rest of the second.
        if (++selfCalls == 2) eng::CancelInvoke(*other, "Self");
    });
    // The node goes at the end of the first frame, well before the 0.1 s delay is over.
    w.Destroy(&host->node());
    w.RunSeconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(selfCalls, 2);
    // A rate of 0 would leave no time between calls, so the request is refused with a log line and
    // nothing is scheduled.
    eng::InvokeRepeating(*other, "Bad", 0, 0, [] {});
    EXPECT_TRUE(w.Logs().Contains("repeat rate"));
    EXPECT_FALSE(eng::IsInvoking(*other));
}

}  // namespace
