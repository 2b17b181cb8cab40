#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace {

// Each hook writes through log without a null check, so log has to be set before Awake can run.
// AddRecorder takes care of that order.
struct Recorder : eng::Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Awake() override { log->push_back(id + ".Awake"); }
    void OnEnable() override { log->push_back(id + ".OnEnable"); }
    void Start() override { log->push_back(id + ".Start"); }
    void Update() override { log->push_back(id + ".Update"); }
    void OnDisable() override { log->push_back(id + ".OnDisable"); }
    void OnDestroy() override { log->push_back(id + ".OnDestroy"); }
};

// AddComponent would otherwise let Awake run while log is still null. EndDeferAwake on the node
// releases the held hooks once both fields are set, so the caller gets a component that is already
// awake.
Recorder* AddRecorder(eng::Node* n, std::vector<std::string>& log, std::string id) {
    eng::World& w = n->world();
    w.BeginDeferAwake();  // set fields before Awake, as a prefab would
    auto* r = n->AddComponent<Recorder>();
    r->log = &log;
    r->id = std::move(id);
    w.EndDeferAwake(n);
    return r;
}

TEST(World, BehavioursRunInCreationOrderWithStartBeforeFirstUpdate) {
    std::vector<std::string> log;  // outlives the World, whose teardown still calls hooks
    eng::World w({.echoLog = false});
    auto* a = w.CreateNode("a");
    auto* b = w.CreateNode("b");
    AddRecorder(b, log, "B");
    AddRecorder(a, log, "A");
    w.Step();
    w.Step();
    // The order follows when the components were added, not the nodes: B comes first although node
    // a is older. Start runs right before the same component's first Update, so B is updated
    // before A has started.
    std::vector<std::string> want = {"B.Awake",  "B.OnEnable", "A.Awake", "A.OnEnable",
                                     "B.Start",  "B.Update",   "A.Start", "A.Update",
                                     "B.Update", "A.Update"};
    EXPECT_EQ(log, want);
}

// Types that override only some hooks: the World stops calling the plain ones, yet every
// overridden hook still runs in creation order, Start included, through disable and enable.
struct StartOnly : eng::Behaviour {
    std::vector<std::string>* log = nullptr;
    void Start() override { log->push_back("S.Start"); }
};
struct LateOnly : eng::Behaviour {
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("L.LateUpdate"); }
};

TEST(World, OnlyOverriddenHooksRunAndKeepCreationOrder) {
    std::vector<std::string> log;
    eng::World w({.echoLog = false});
    auto* n = w.CreateNode("n");
    AddRecorder(n, log, "A");
    auto* late = n->AddComponent<LateOnly>();
    late->log = &log;
    auto* start = n->AddComponent<StartOnly>();
    start->log = &log;
    AddRecorder(n, log, "B");
    log.clear();
    w.Step();
    w.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"A.Start", "A.Update", "S.Start", "B.Start", "B.Update",
                                        "L.LateUpdate", "A.Update", "B.Update", "L.LateUpdate"}));
    log.clear();
    late->SetEnabled(false);
    start->SetEnabled(false);
    w.Step();
    late->SetEnabled(true);
    start->SetEnabled(true);
    w.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.Update", "A.Update", "B.Update",
                                             "L.LateUpdate"}));
    // One added later starts in the next frame, after those made before it.
    log.clear();
    auto* later = n->AddComponent<StartOnly>();
    later->log = &log;
    w.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.Update", "S.Start", "L.LateUpdate"}));
}

// A sleeping behaviour must be skipped exactly when its Update would have done nothing: the
// log below is the one an Update that returns at once when idle (never sleeping) gives.
struct Sleeper : eng::Behaviour {
    std::vector<std::string>* log = nullptr;
    int work = 0;
    bool sleepInAwake = false;
    void Awake() override {
        if (sleepInAwake) SleepUpdates();
    }
    void Start() override { log->push_back("S.Start"); }
    void Update() override {
        if (work == 0) {
            SleepUpdates();
            return;
        }
        --work;
        log->push_back("S.work");
    }
    void Give(int n) {
        work += n;
        WakeUpdates();
    }
};
struct Caller : eng::Behaviour {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
        onUpdate = nullptr;
    }
};

TEST(World, ASleepingBehaviourRunsAgainInTheFrameItIsWoken) {
    std::vector<std::string> log;
    eng::World w({.echoLog = false});
    auto* before = w.CreateNode("before")->AddComponent<Caller>();
    eng::Node* sn = w.CreateNode("sleeper");
    w.BeginDeferAwake();
    auto* s = sn->AddComponent<Sleeper>();
    s->log = &log;
    w.EndDeferAwake(sn);
    auto* after = w.CreateNode("after")->AddComponent<Caller>();
    auto frame = [&](const char* name) {
        w.Step();
        log.push_back(name);
    };
    frame("1");  // starts, finds nothing to do, sleeps
    before->onUpdate = [&] { s->Give(1); };
    frame("2");  // woken before its turn: works this frame
    after->onUpdate = [&] { s->Give(1); };
    frame("3");  // idle at its turn, woken after it: works next frame
    frame("4");
    frame("5");
    sn->SetActive(false);
    s->Give(2);  // woken while its node is off
    frame("6");
    sn->SetActive(true);
    frame("7");
    frame("8");
    frame("9");
    sn->SetActive(false);  // asleep over a disable and enable: still asleep
    sn->SetActive(true);
    frame("10");
    before->onUpdate = [&] { s->SetEnabled(false); };
    s->Give(1);
    frame("11");
    s->SetEnabled(true);
    frame("12");
    EXPECT_EQ(log, (std::vector<std::string>{"S.Start", "1", "S.work", "2", "3", "S.work", "4", "5",
                                             "6", "S.work", "7", "S.work", "8", "9", "10", "11",
                                             "S.work", "12"}));
}

TEST(World, ABehaviourAsleepBeforeItStartsStillStarts) {
    std::vector<std::string> log;
    eng::World w({.echoLog = false});
    eng::Node* n = w.CreateNode("n");
    w.BeginDeferAwake();
    auto* s = n->AddComponent<Sleeper>();
    s->log = &log;
    s->sleepInAwake = true;
    s->work = 1;  // work it only does once woken
    w.EndDeferAwake(n);
    w.Step();
    w.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"S.Start"}));
    s->Give(0);
    w.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"S.Start", "S.work"}));
}

TEST(World, DestroyTakesEffectAtEndOfFrameAndNullsReferences) {
    std::vector<std::string> log;  // outlives the World, whose teardown still calls hooks
    eng::World w({.echoLog = false});
    auto* parent = w.CreateNode("parent");
    auto* child = w.CreateNode("child", parent);
    auto* r = AddRecorder(child, log, "C");
    eng::Ref<eng::Node> refParent = parent;
    eng::Ref<Recorder> refRec = r;
    w.Step();
    log.clear();
    w.Destroy(parent);
    EXPECT_TRUE(refParent);  // still there until the frame ends
    w.Step();
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refRec);
    // The component still gets its Update in the frame in which it is destroyed. Destroying the
    // parent takes the child and its component along.
    EXPECT_EQ(log, (std::vector<std::string>{"C.Update", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_EQ(w.Find("parent"), nullptr);
}

TEST(World, SetActiveDeliversEnableAndDisableAndStopsUpdates) {
    std::vector<std::string> log;  // outlives the World, whose teardown still calls hooks
    eng::World w({.echoLog = false});
    auto* p = w.CreateNode("p");
    auto* c = w.CreateNode("c", p);
    AddRecorder(c, log, "C");
    w.Step();
    log.clear();
    p->SetActive(false);
    w.Step();
    p->SetActive(true);
    w.Step();
    // The step while inactive logs nothing, and Start does not run a second time after the node
    // comes back.
    EXPECT_EQ(log, (std::vector<std::string>{"C.OnDisable", "C.OnEnable", "C.Update"}));
    EXPECT_FALSE(c->activeSelf() == false);
}

TEST(World, FindByPathAndWorldTransforms) {
    eng::World w({.echoLog = false});
    auto* a = w.CreateNode("A");
    auto* b = w.CreateNode("B", a);
    auto* c = w.CreateNode("C", b);
    EXPECT_EQ(w.Find("A/B/C"), c);
    EXPECT_EQ(a->FindDeep("C"), c);
    EXPECT_EQ(c->Path(), "A/B/C");
    a->localPosition = {10, 0, 0};
    a->localRotation = 90;
    b->localScale = {2, 2, 1};
    c->localPosition = {1, 0, 0};
    // C's (1, 0) is doubled by B's scale to (2, 0), turned by A's 90 degrees to (0, 2), then moved
    // by 10 to (10, 2).
    eng::Vec3 p = c->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // The second argument keeps the world position, so the local position has to change when the
    // parents are gone.
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->position().x, 10, 1e-4);
    EXPECT_NEAR(c->position().y, 2, 1e-4);
}

TEST(World, ClockScalesDeltaAndCountsFrames) {
    eng::World w({.echoLog = false});
    w.clock().SetTimeScale(0);
    w.RunFrames(60);
    EXPECT_EQ(w.clock().frameCount(), 60);
    EXPECT_DOUBLE_EQ(w.clock().time(), 0.0);
    // 60 frames make one unscaled second, so a frame is 1/60 s. At scale 2, 30 frames then add 1.0
    // to the scaled time.
    EXPECT_NEAR(w.clock().unscaledTime(), 1.0, 1e-9);
    w.clock().SetTimeScale(2);
    w.RunFrames(30);
    EXPECT_NEAR(w.clock().time(), 1.0, 1e-9);
}

}  // namespace

TEST(World, DestroyingANestedWorldHandsCurrentBackToTheOuterOne) {
    eng::World outer({.echoLog = false});
    { eng::World inner({.echoLog = false}); }
    EXPECT_EQ(eng::World::Current(), &outer);
}
