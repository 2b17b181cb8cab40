// One running game: the node tree, the clock, the random generator, the log, the systems
// (routines, tweens, input, interface, animation) and per-World services. Nothing of the game
// lives in process-wide globals; World::Current() is the World being stepped or built.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/WorldSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace eng {

class SlotRegistry;

struct WorldOptions {
    uint64_t seed = 1;
    int screenWidth = 1920;  // the virtual screen of headless runs, or the window size
    int screenHeight = 1080;
    bool echoLog = true;
};

class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    void MakeCurrent();

    // ---- the node tree
    Node* root() const { return root_.get(); }
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Path of names from the root: "Canvas/UIMain/Start".
    Node* Find(std::string_view path) const { return root_->Find(path); }
    // Ends the node (and its subtree) at the end of this frame.
    void Destroy(Node* node);
    void Destroy(Component* component);
    // Ends it now: for teardown and tests, never from inside a hook of the same subtree.
    void DestroyImmediate(Node* node);

    // ---- stepping
    // One frame: clock, systems and behaviours in the frame order. dt is unscaled seconds.
    void Step(double dt = Clock::kFixedStep);
    void RunFrames(int frames);
    // Steps until pred() holds (checked before each frame); false if maxFrames ran out.
    bool RunUntil(int maxFrames, const std::function<bool()>& pred);
    void RunSeconds(double seconds);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    DeviceClock& deviceClock() { return deviceClock_; }
    Random& random() { return random_; }
    uint64_t seed() const { return options_.seed; }
    LogBuffer& Logs() { return logs_; }
    ComponentRegistry& components() { return registry_; }
    // The hooks made in this World, so a running game can list the ones left unset.
    const std::shared_ptr<SlotRegistry>& slotRegistry() const { return slots_; }

    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void SetScreenSize(int w, int h) {
        screenW_ = w;
        screenH_ = h;
    }

    // The application gained or lost focus: every active behaviour hears it.
    void SetFocus(bool focused);
    bool focused() const { return focused_; }
    // The game asks to end (the player confirmed quitting); the program's loop ends the run.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- systems and services
    template <class T>
    T& System() {
        const size_t slot = TypeSlot<T>();
        if (slot < systemSlots_.size() && systemSlots_[slot])
            return *static_cast<T*>(systemSlots_[slot]);
        auto sys = std::make_unique<T>(*this);
        T* raw = sys.get();
        AddSystem(slot, std::move(sys));
        return *raw;
    }
    template <class T>
    T* FindSystem() const {
        const size_t slot = TypeSlot<T>();
        return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
    }
    // Per-World state behind an accessor (the game's "statics"). Created on first use.
    template <class T>
    T& Service() {
        const size_t slot = TypeSlot<T>();
        if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1);
        auto& p = serviceSlots_[slot];
        if (!p) {
            // Made as this World's, whichever World is current: its hooks enlist here.
            World* previous = SwapCurrent(this);
            p = std::make_shared<T>();
            SwapCurrent(previous);
        }
        return *static_cast<T*>(p.get());
    }
    template <class T>
    T* FindService() const {
        const size_t slot = TypeSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot].get()) : nullptr;
    }
    template <class T>
    void ResetService() {
        const size_t slot = TypeSlot<T>();
        if (slot < serviceSlots_.size()) serviceSlots_[slot].reset();
    }

    // Called by Node when a component is attached.
    void OnComponentAdded(const std::shared_ptr<Component>& c);
    // Called where OnDisable / destruction is delivered: tells every system.
    void NotifyComponentDisabled(Component& c);
    void NotifyComponentDestroyed(Component& c);
    // While deferred (prefab building), Awake waits until the matching End.
    void BeginDeferAwake() { ++deferAwake_; }
    void EndDeferAwake(Node* subtree);

  private:
    friend class Node;
    friend class Behaviour;
    void AddSystem(size_t slot, std::unique_ptr<WorldSystem> sys);
    static size_t NextTypeSlot();
    // Makes w current and answers the World that was.
    static World* SwapCurrent(World* w);
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    // One behaviour of a per-frame list, with what the frame needs to pass it by unread.
    struct Tick {
        Behaviour* b;
        bool asleep;  // started and sleeping: its Update is skipped
    };
    void RunBehaviours(bool late);
    // Records whether OnEnable is in force for a component, and lists a behaviour as ticking.
    void MarkEnabled(Component& c, bool on);
    // Lists or unlists b in a list kept in creation order.
    static void SetListed(std::vector<Tick>& list, Behaviour* b, bool on);
    // Carries b's sleep into its entries of the Update list and of the frame's pass.
    void RefreshSleep(Behaviour& b);
    static Tick* FindTick(std::vector<Tick>& list, const Behaviour& b);
    void FlushDestroyed();
    void Awaken(const std::shared_ptr<Component>& c);
    void EndNode(Node* node);
    void EndComponent(Component& c);

    WorldOptions options_;
    std::shared_ptr<Node> root_;
    Clock clock_;
    DeviceClock deviceClock_;
    Random random_;
    LogBuffer logs_;
    ComponentRegistry registry_;
    std::shared_ptr<SlotRegistry> slots_;
    int screenW_, screenH_;
    bool focused_ = true;
    bool quitRequested_ = false;
    int deferAwake_ = 0;

    std::vector<std::unique_ptr<WorldSystem>> systems_;  // sorted by phase
    std::vector<WorldSystem*> stepOrder_;
    // Systems and services by a small number per type, so finding one is an index, not a
    // hash of the type's name (the game asks for services many times a frame).
    std::vector<WorldSystem*> systemSlots_;
    std::vector<std::shared_ptr<void>> serviceSlots_;
    // Every behaviour, in creation order; they own the entries of ticking_ (a destroyed one
    // is dropped from here a while later, in batches).
    std::vector<std::shared_ptr<Behaviour>> behaviours_;
    // Those that tick: awake, enabled, in an active hierarchy (OnEnable sent), in creation
    // order, and whose type does something in the hook (or, for Update, that still have to
    // Start). Most behaviours sit on hidden screens or override nothing, so a frame walks only
    // these: one list for Update, one for LateUpdate.
    std::vector<Tick> ticking_, lateTicking_, tickScratch_;
    bool updatePass_ = false;  // tickScratch_ holds the Update pass now running
    uint64_t nextSeq_ = 0;
    size_t deadBehaviours_ = 0;
    std::vector<std::weak_ptr<Node>> pendingNodes_;
    std::vector<std::weak_ptr<Component>> pendingComponents_;
    World* previousCurrent_ = nullptr;
};

// Makes a World current for a scope and restores the previous one after.
class WorldScope {
  public:
    explicit WorldScope(World& w);
    ~WorldScope();

  private:
    World* prev_;
};

}  // namespace eng
