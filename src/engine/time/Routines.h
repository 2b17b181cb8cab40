// The World's scheduler of frame routines and delayed calls by name. Routines and delayed calls
// belong to an owner component: destroying the owner ends them, and deactivating the owner's
// node stops its routines (disabling only the behaviour does not). Reached as
// world.System<eng::Routines>().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/WorldSystem.h"
#include "engine/time/Routine.h"

namespace eng {

class Component;
class RoutinesEndOfFrame;

// Names one started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    uint32_t slot = UINT32_MAX;
    uint32_t gen = 0;
    explicit operator bool() const { return slot != UINT32_MAX; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routines : public WorldSystem {
  public:
    explicit Routines(World& world);
    ~Routines() override;

    int phase() const override { return Phase::Routines; }
    void Step(World& world) override;
    void OnComponentDisabled(Component& c) override;
    void OnComponentDestroyed(Component& c) override;

    // Runs the routine at once up to its first suspension. owner may be nullptr (the World
    // owns it). Refused (logged, empty handle) when the owner is destroyed or inactive.
    RoutineHandle Start(Component* owner, Routine routine);
    // Ends the routine: its frame is destroyed without resuming. A routine that stops itself
    // ends at its next suspension.
    void Stop(RoutineHandle h);
    void StopAll(Component* owner);
    bool IsRunning(RoutineHandle h) const;
    size_t RunningCount() const { return running_; }

    // Delayed calls by name, in scaled time. A repeating call fires at most once per frame.
    void Invoke(Component* owner, std::string name, double delay, std::function<void()> fn);
    void InvokeRepeating(Component* owner, std::string name, double delay, double rate,
                         std::function<void()> fn);
    void CancelInvoke(Component* owner, std::string_view name);
    void CancelInvoke(Component* owner);
    bool IsInvoking(Component* owner, std::string_view name) const;
    bool IsInvoking(Component* owner) const;

  private:
    friend void routine_detail::Suspend(routine_detail::PromiseBase&, std::coroutine_handle<>,
                                        routine_detail::WaitKind, double, routine_detail::PollFn,
                                        void*);
    friend std::coroutine_handle<> routine_detail::Finished(routine_detail::PromiseBase&);
    friend class RoutinesEndOfFrame;

    // What the per-frame scan reads, packed apart from the rest so it stays in cache.
    struct Hot {
        double until = 0;
        int64_t frame = 0;  // frame of the suspension: nothing resumes in that same pass
        uint32_t gen = 0;
        routine_detail::WaitKind kind = routine_detail::WaitKind::None;
        bool alive = false;
        bool running = false;
    };
    struct Entry {
        Routine::Handle root;
        std::coroutine_handle<> leaf;  // the frame that suspended last
        Component* owner = nullptr;
        routine_detail::PollFn poll = nullptr;
        void* ctx = nullptr;
        bool done = false;
        bool stop = false;
    };
    struct Slot {
        uint32_t slot, gen;
    };
    struct Delayed {
        Component* owner;
        std::string name;
        double due;
        double rate;  // < 0: once
        int64_t frame;
        std::function<void()> fn;
        bool alive;
    };
    struct OwnerInfo {
        std::vector<uint32_t> routines;  // slots
        int invokes = 0;
    };

    bool Due(const Hot& h, int64_t frame) const;
    void Run(uint32_t slot);
    void Free(uint32_t slot);
    void RunEndOfFrame();
    void StepInvokes();
    void AddInvoke(Component* owner, std::string name, double delay, double rate,
                   std::function<void()> fn);
    void KillInvoke(Delayed& d);
    void DropOwner(Component* owner, bool routines, bool invokes);
    void ForgetOwner(Component* owner, uint32_t slot);

    World& world_;
    std::vector<Hot> hot_;
    std::vector<Entry> entries_;  // by slot, like hot_
    std::vector<uint32_t> free_;
    std::vector<Slot> order_;  // start order; stale slots are skipped and swept
    std::vector<Slot> endOfFrame_;
    std::vector<Delayed> invokes_;
    std::unordered_map<Component*, OwnerInfo> owners_;
    size_t running_ = 0;
    size_t stale_ = 0;
    bool invokesDirty_ = false;
};

// The end-of-frame half of the scheduler, at Phase::EndOfFrame.
class RoutinesEndOfFrame : public WorldSystem {
  public:
    explicit RoutinesEndOfFrame(World&) {}
    int phase() const override { return Phase::EndOfFrame; }
    void Step(World&) override {
        if (owner) owner->RunEndOfFrame();
    }
    Routines* owner = nullptr;
};

// ---- conveniences on a component's World
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(Component& owner, RoutineHandle h);
void StopAllRoutines(Component& owner);
void Invoke(Component& owner, std::string name, double delay, std::function<void()> fn);
void InvokeRepeating(Component& owner, std::string name, double delay, double rate,
                     std::function<void()> fn);
void CancelInvoke(Component& owner, std::string_view name);
void CancelInvoke(Component& owner);
bool IsInvoking(Component& owner, std::string_view name);
bool IsInvoking(Component& owner);

}  // namespace eng
