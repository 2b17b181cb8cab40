#include "engine/scene/World.h"

#include <atomic>

#include <algorithm>

#include "engine/scene/Slot.h"

namespace eng {

namespace {
thread_local World* gCurrent = nullptr;
// Every live World of this thread, so none is left pointing at an ended one. Never freed: a
// World with static storage may end after the thread's other objects.
std::vector<World*>& Live() {
    thread_local std::vector<World*>* live = new std::vector<World*>();
    return *live;
}
}  // namespace

World* World::Current() {
    return gCurrent;
}
void World::MakeCurrent() {
    gCurrent = this;
}
World* World::SwapCurrent(World* w) {
    World* previous = gCurrent;
    gCurrent = w;
    return previous;
}

WorldScope::WorldScope(World& w) : prev_(gCurrent) {
    gCurrent = &w;
}
WorldScope::~WorldScope() {
    gCurrent = prev_;
}

World::World(WorldOptions options)
    : options_(options),
      random_(options.seed),
      slots_(std::make_shared<SlotRegistry>()),
      screenW_(options.screenWidth),
      screenH_(options.screenHeight) {
    logs_.echo = options.echoLog;
    previousCurrent_ = gCurrent;
    gCurrent = this;
    Live().push_back(this);
    root_ = std::make_shared<Node>(*this, "");
    deviceClock_.Start(DateTime::SystemNow());
}

World::~World() {
    // Afterwards the World that was current before this one is current again, unless another
    // one is current now; never this one, which is gone.
    World* after = gCurrent == this ? previousCurrent_ : gCurrent;
    {
        WorldScope scope(*this);
        // End the scene first (hooks may still talk to systems and services), then the rest.
        auto kids = root_->children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) DestroyImmediate(it->get());
        behaviours_.clear();
        systemSlots_.clear();
        systems_.clear();
        serviceSlots_.clear();
        root_.reset();
    }
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (World* w : live)
        if (w->previousCurrent_ == this) w->previousCurrent_ = previousCurrent_;
    gCurrent = after == this ? nullptr : after;
}

Node* World::CreateNode(std::string name, Node* parent) {
    if (!parent) parent = root_.get();
    auto n = std::make_shared<Node>(*this, std::move(name));
    n->parent_ = parent;
    parent->children_.push_back(n);
    n->RefreshHierarchyActive();
    return n.get();
}

void World::Destroy(Node* node) {
    if (!node || node == root_.get() || node->destroyPending_ || node->destroyed_) return;
    node->destroyPending_ = true;
    pendingNodes_.push_back(node->shared_from_this());
}

void World::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    pendingComponents_.push_back(c->shared_from_this());
}

void World::DestroyImmediate(Node* node) {
    if (!node || node == root_.get() || node->destroyed_) return;
    std::shared_ptr<Node> keep = node->shared_from_this();
    EndNode(node);
    if (node->parent_) node->parent_->RemoveChild(node);
    node->parent_ = nullptr;
    node->RefreshHierarchyActive();
}

// OnDisable / OnDestroy below first, then this node's own; every object marked destroyed.
void World::EndNode(Node* node) {
    auto kids = node->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) EndNode(it->get());
    auto comps = node->components_;
    for (auto& c : comps) EndComponent(*c);
    node->destroyed_ = true;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnNodeDestroyed(*node);
}

// OnDisable (when it had OnEnable), then OnDestroy (when it woke); marked destroyed.
void World::EndComponent(Component& c) {
    if (c.destroyed_) return;
    if (c.enableNotified_) {
        MarkEnabled(c, false);
        c.OnDisable();
        NotifyComponentDisabled(c);
    }
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    if (c.behaviour_) {
        MarkEnabled(c, false);  // a hook may have enabled it again
        ++deadBehaviours_;
    }
    NotifyComponentDestroyed(c);
}

void World::NotifyComponentDisabled(Component& c) {
    // By index: a hook may ask for a system that does not exist yet.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnComponentDisabled(c);
}

void World::NotifyComponentDestroyed(Component& c) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnComponentDestroyed(c);
}

void World::FlushDestroyed() {
    // Destroying can queue more destruction from OnDestroy hooks: loop until quiet.
    for (int guard = 0; guard < 16 && (!pendingNodes_.empty() || !pendingComponents_.empty());
         ++guard) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& w : comps) {
            auto c = w.lock();
            if (!c || c->destroyed_) continue;
            EndComponent(*c);
            if (Node* n = c->node_) {
                auto& v = n->components_;
                v.erase(std::remove(v.begin(), v.end(), c), v.end());
            }
        }
        auto nodes = std::move(pendingNodes_);
        pendingNodes_.clear();
        for (auto& w : nodes) {
            if (auto n = w.lock()) DestroyImmediate(n.get());
        }
    }
}

void World::OnComponentAdded(const std::shared_ptr<Component>& c) {
    if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) {
        b->behaviour_ = b.get();
        b->seq_ = nextSeq_++;
        behaviours_.push_back(std::move(b));
    }
    if (deferAwake_ == 0) Awaken(c);
}

// As in common engines, Awake waits until the component's node is first active.
void World::Awaken(const std::shared_ptr<Component>& c) {
    if (c->awoken_ || c->destroyed_ || deferAwake_ > 0 || !c->node_->activeInHierarchy()) return;
    c->awoken_ = true;
    WorldScope scope(*this);
    c->Awake();
    if (!c->destroyed_ && c->isActiveAndEnabled() && !c->enableNotified_) {
        MarkEnabled(*c, true);
        c->OnEnable();
    }
}

void World::EndDeferAwake(Node* subtree) {
    if (deferAwake_ > 0) --deferAwake_;
    if (deferAwake_ > 0 || !subtree) return;
    std::vector<std::shared_ptr<Component>> all;
    std::function<void(Node*)> collect = [&](Node* n) {
        for (auto& c : n->components_) all.push_back(c);
        for (auto& ch : n->children_) collect(ch.get());
    };
    collect(subtree);
    for (auto& c : all) Awaken(c);
}

size_t World::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void World::AddSystem(size_t slot, std::unique_ptr<WorldSystem> sys) {
    if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
    systemSlots_[slot] = sys.get();
    int ph = sys->phase();
    auto pos = std::upper_bound(
        systems_.begin(), systems_.end(), ph,
        [](int p, const std::unique_ptr<WorldSystem>& s) { return p < s->phase(); });
    systems_.insert(pos, std::move(sys));
}

void World::SetListed(std::vector<Tick>& list, Behaviour* b, bool on) {
    auto at = std::lower_bound(list.begin(), list.end(), b->seq_,
                               [](const Tick& t, uint64_t s) { return t.b->seq_ < s; });
    bool listed = at != list.end() && at->b == b;
    if (on && !listed)
        list.insert(at, {b, b->asleep_ && b->started_});
    else if (!on && listed)
        list.erase(at);
}

World::Tick* World::FindTick(std::vector<Tick>& list, const Behaviour& b) {
    auto at = std::lower_bound(list.begin(), list.end(), b.seq_,
                               [](const Tick& t, uint64_t s) { return t.b->seq_ < s; });
    return at != list.end() && at->b == &b ? &*at : nullptr;
}

void World::RefreshSleep(Behaviour& b) {
    const bool asleep = b.asleep_ && b.started_;
    if (Tick* t = FindTick(ticking_, b)) t->asleep = asleep;
    // In this frame's pass too: a behaviour woken by one that ran before it runs this frame,
    // as it would have had it never slept.
    if (updatePass_)
        if (Tick* t = FindTick(tickScratch_, b)) t->asleep = asleep;
}

void World::MarkEnabled(Component& c, bool on) {
    c.enableNotified_ = on;
    Behaviour* b = c.behaviour_;
    if (!b) return;
    SetListed(ticking_, b, on && (!b->started_ || (b->hooks_ & Behaviour::kUpdateHook)));
    SetListed(lateTicking_, b, on && (b->hooks_ & Behaviour::kLateUpdateHook));
}

void World::RunBehaviours(bool late) {
    // A copy: hooks enable, disable and create behaviours while the frame runs (new ones
    // wait for the next frame). Every entry is kept alive by behaviours_ until the end. Only
    // the sleep flags of the copy change under the loop (never its size), so it goes by index.
    std::vector<Tick>& list = late ? lateTicking_ : ticking_;
    const uint8_t hook = late ? Behaviour::kLateUpdateHook : Behaviour::kUpdateHook;
    tickScratch_.assign(list.begin(), list.end());
    updatePass_ = !late;
    bool dropped = false;
    for (size_t i = 0; i < tickScratch_.size(); ++i) {
        if (!late && tickScratch_[i].asleep) continue;
        Behaviour* b = tickScratch_[i].b;
        if (!b->awoken_ || !b->ActiveAndEnabled()) continue;
        if (!late) {
            if (!b->started_) {
                b->started_ = true;
                b->Start();
                if (b->asleep_) RefreshSleep(*b);
                if (!b->ActiveAndEnabled() || b->asleep_) continue;
            }
            if (b->hooks_ & hook) b->Update();
        } else if (b->started_) {
            b->LateUpdate();
        }
        dropped |= !(b->hooks_ & hook);
    }
    updatePass_ = false;
    tickScratch_.clear();
    // Those whose type turned out to have nothing in the hook leave the list for good.
    if (dropped)
        std::erase_if(list, [&](const Tick& t) { return t.b->started_ && !(t.b->hooks_ & hook); });
    if (deadBehaviours_ > 64 && deadBehaviours_ * 4 > behaviours_.size()) {
        behaviours_.erase(
            std::remove_if(behaviours_.begin(), behaviours_.end(),
                           [](const std::shared_ptr<Behaviour>& b) { return b->destroyed_; }),
            behaviours_.end());
        deadBehaviours_ = 0;
    }
}

void World::Step(double dt) {
    WorldScope scope(*this);
    clock_.Advance(dt);
    deviceClock_.Advance(dt);

    // A copy (systems may be added mid-frame), kept as a member so a frame does not allocate.
    std::vector<WorldSystem*> order = std::move(stepOrder_);
    order.clear();
    for (auto& s : systems_) order.push_back(s.get());

    struct BuiltIn {
        int phase;
        int which;
    };
    const BuiltIn builtIns[] = {{Phase::Update, 0}, {Phase::LateUpdate, 1}, {Phase::Destroy, 2}};
    size_t nextBuiltIn = 0;
    auto runBuiltIn = [&](int which) {
        if (which == 0)
            RunBehaviours(false);
        else if (which == 1)
            RunBehaviours(true);
        else
            FlushDestroyed();
    };
    for (WorldSystem* s : order) {
        while (nextBuiltIn < 3 && builtIns[nextBuiltIn].phase <= s->phase())
            runBuiltIn(builtIns[nextBuiltIn++].which);
        s->Step(*this);
    }
    while (nextBuiltIn < 3) runBuiltIn(builtIns[nextBuiltIn++].which);
    stepOrder_ = std::move(order);
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

bool World::RunUntil(int maxFrames, const std::function<bool()>& pred) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

void World::RunSeconds(double seconds) {
    int frames = static_cast<int>(seconds / Clock::kFixedStep + 0.5);
    RunFrames(frames);
}

void World::SetFocus(bool focused) {
    focused_ = focused;
    WorldScope scope(*this);
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i].get();
        if (!b->destroyed_ && b->awoken_ && b->isActiveAndEnabled()) b->OnApplicationFocus(focused);
    }
}

}  // namespace eng
