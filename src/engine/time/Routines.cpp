/*
 * Drives coroutine chains and delayed calls for one World. Each chain has a slot in two parallel
 * tables, entries_ and hot_, and a generation that tells it from an earlier user of the slot. A
 * routine runs until a co_await calls Suspend, which records what it waits for; Step and
 * RunEndOfFrame then hand the chains that are due to Run, which frees those that end. Game code
 * run from here may itself start or stop routines, so lists are compacted only after the loops.
 */
#include "engine/time/Routines.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Sums of 1/60 s steps drift by a few ulps; a deadline this close counts as reached.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

namespace routine_detail {

void Suspend(PromiseBase& p, std::coroutine_handle<> h, WaitKind kind, double seconds, PollFn poll,
             void* ctx) {
    // sys is set by Start or StartChild, so it is null for a frame that neither has taken over.
    Routines* sys = p.sys;
    if (!sys) {
        Log::Error("routine awaited outside the routine scheduler; it will not resume");
        return;
    }
    Routines::Entry& e = sys->entries_[p.slot];
    Routines::Hot& hot = sys->hot_[p.slot];
    const Clock& c = sys->world_.clock();
    // The innermost suspended frame, so that Run resumes a nested child directly and not its
    // parent.
    e.leaf = h;
    e.poll = poll;
    e.ctx = ctx;
    hot.kind = kind;
    hot.frame = c.frameCount();
    if (kind == WaitKind::Scaled)
        hot.until = c.time() + seconds;
    else if (kind == WaitKind::Realtime)
        hot.until = c.unscaledTime() + seconds;
    else if (kind == WaitKind::EndOfFrame)
        sys->endOfFrame_.push_back({p.slot, hot.gen});
}

std::coroutine_handle<> StartChild(PromiseBase& parent, std::coroutine_handle<> parentHandle,
                                   PromiseBase& child, std::coroutine_handle<> childHandle) {
    // The child shares its parent's slot, so a wait inside it is recorded for the whole chain.
    // Returning its handle makes the child run at once in place of the parent.
    child.sys = parent.sys;
    child.slot = parent.slot;
    child.parent = parentHandle;
    return childHandle;
}

std::coroutine_handle<> Finished(PromiseBase& p) {
    // A nested routine passes control straight to its parent; a root marks its chain done, and the
    // no-op handle returns control to Run, which frees the frame.
    if (p.parent) return p.parent;
    if (p.sys) p.sys->entries_[p.slot].done = true;
    return std::noop_coroutine();
}

void LogException() {
    try {
        // Rethrows the exception in flight to learn its type, so this must be called while one is
        // being handled.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

}  // namespace routine_detail

using routine_detail::WaitKind;

Routines::Routines(World& world) : world_(world) {
    // Gives RoutinesEndOfFrame a pointer back to this object, which the destructor clears again so
    // it can't dangle.
    world.System<RoutinesEndOfFrame>().owner = this;
}

Routines::~Routines() {
    if (auto* eof = world_.FindSystem<RoutinesEndOfFrame>()) eof->owner = nullptr;
    for (uint32_t i = 0; i < entries_.size(); ++i) Free(i);
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    // From here on this method owns the frame, so each refusal below must destroy it.
    Routine::Handle h = routine.Release();
    if (!h || h.done()) {
        if (h) h.destroy();
        return {};
    }
    if (owner && (owner->IsDestroyed() || !owner->node().activeInHierarchy())) {
        Log::Error("routine not started: \"" + owner->name() + "\" is inactive or destroyed");
        h.destroy();
        return {};
    }
    WorldScope scope(world_);
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
        hot_.emplace_back();
    } else {
        // A freed slot is reused with the generation that Free raised, so old handles to it no
        // longer match.
        slot = free_.back();
        free_.pop_back();
    }
    Entry& e = entries_[slot];
    Hot& hot = hot_[slot];
    e.root = h;
    e.leaf = h;
    e.owner = owner;
    e.done = e.stop = false;
    hot.kind = WaitKind::None;
    hot.alive = true;
    hot.running = false;
    h.promise().sys = this;
    h.promise().slot = slot;
    order_.push_back({slot, hot.gen});
    ++running_;
    if (owner) owners_[owner].routines.push_back(slot);
    // Taken before Run: if the routine ends without waiting, Free raises the generation and the
    // handle returned is already out of date.
    RoutineHandle handle{slot, hot.gen};
    Run(slot);
    return handle;
}

void Routines::Run(uint32_t slot) {
    std::coroutine_handle<> leaf;
    {
        Hot& hot = hot_[slot];
        // Cleared first so that a kind still None afterwards shows that the routine suspended
        // without going through Suspend.
        hot.kind = WaitKind::None;
        hot.running = true;
        leaf = entries_[slot].leaf;
    }
    leaf.resume();  // may start routines and grow entries_: look the entry up again
    Entry& e = entries_[slot];
    hot_[slot].running = false;
    if (!e.done && !e.stop && hot_[slot].kind == WaitKind::None) {
        Log::Error("routine suspended on something the scheduler cannot resume; stopped");
        e.stop = true;
    }
    if (e.done || e.stop) Free(slot);
}

void Routines::Free(uint32_t slot) {
    Entry& e = entries_[slot];
    Hot& hot = hot_[slot];
    if (!hot.alive) return;
    Routine::Handle root = e.root;
    Component* owner = e.owner;
    hot.alive = false;
    // Outdates the handles and queue entries that still name this slot.
    ++hot.gen;
    hot.kind = WaitKind::None;
    e.root = {};
    e.leaf = {};
    e.owner = nullptr;
    e.poll = nullptr;
    e.ctx = nullptr;
    free_.push_back(slot);
    --running_;
    // The entry in order_ stays until the end of Step, which may be walking that list now.
    ++stale_;
    if (owner) ForgetOwner(owner, slot);
    // Last: destroying the frame runs the locals' destructors, which may call back in here.
    root.destroy();
}

// A handle to an ended chain does nothing, as its generation no longer matches. A chain that is
// running, perhaps the caller itself, is only flagged, since its frame can't be destroyed while it
// executes.
void Routines::Stop(RoutineHandle h) {
    if (h.slot >= entries_.size()) return;
    const Hot& hot = hot_[h.slot];
    if (!hot.alive || hot.gen != h.gen) return;
    if (hot.running)
        entries_[h.slot].stop = true;  // destroyed once it suspends
    else
        Free(h.slot);
}

void Routines::StopAll(Component* owner) {
    DropOwner(owner, true, false);
}

bool Routines::IsRunning(RoutineHandle h) const {
    if (h.slot >= entries_.size()) return false;
    const Entry& e = entries_[h.slot];
    const Hot& hot = hot_[h.slot];
    return hot.alive && hot.gen == h.gen && !e.done && !e.stop;
}

bool Routines::Due(const Hot& h, int64_t frame) const {
    // A chain that suspended in this frame waits at least until the next, even for 0 seconds.
    if (h.frame >= frame) return false;
    const Clock& c = world_.clock();
    switch (h.kind) {
        case WaitKind::Scaled:
            // With steps of 1/60 s at time scale 1, a 0.5 s wait begun in frame 1 ends at time
            // 31/60, so in frame 31.
            return c.time() >= h.until - kTimeEpsilon;
        case WaitKind::Realtime:
            return c.unscaledTime() >= h.until - kTimeEpsilon;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Fixed:
            return c.deltaTime() > 0;
        // Poll is handled in Step and EndOfFrame in RunEndOfFrame, so neither is ever due here.
        default:
            return false;
    }
}

void Routines::Step(World& world) {
    const int64_t frame = world.clock().frameCount();
    // The count is fixed before the loop: routines started meanwhile have already run to their
    // first wait and join from the next frame.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        const Slot s = order_[i];
        Hot& h = hot_[s.slot];
        if (!h.alive || h.gen != s.gen || h.running) continue;
        if (h.kind == WaitKind::Poll) {
            if (h.frame >= frame) continue;
            // The predicate is game code: it may stop this routine or start others.
            h.running = true;
            const Entry& e = entries_[s.slot];
            bool ready = false;
            try {
                ready = e.poll(e.ctx);
            } catch (...) {
                routine_detail::LogException();
                entries_[s.slot].stop = true;
            }
            hot_[s.slot].running = false;
            if (entries_[s.slot].stop)
                Free(s.slot);
            else if (ready)
                Run(s.slot);
        } else if (Due(h, frame)) {
            Run(s.slot);
        }
    }
    if (stale_ > 0) {
        order_.erase(std::remove_if(order_.begin(), order_.end(),
                                    [this](const Slot& s) {
                                        const Hot& h = hot_[s.slot];
                                        return !h.alive || h.gen != s.gen;
                                    }),
                     order_.end());
        stale_ = 0;
    }
    StepInvokes();
}

void Routines::RunEndOfFrame() {
    WorldScope scope(world_);
    std::vector<Slot> list;
    // Taken out first: a routine that waits for the end of the frame again goes into the emptied
    // list and so runs next time, not in an endless loop here.
    list.swap(endOfFrame_);
    for (const Slot& s : list) {
        const Hot& h = hot_[s.slot];
        if (h.alive && h.gen == s.gen && !h.running && h.kind == WaitKind::EndOfFrame) Run(s.slot);
    }
    // Keep the capacity: the common case is the same few routines every frame.
    if (endOfFrame_.empty()) {
        list.clear();
        endOfFrame_.swap(list);
    }
}

// ---- owners

void Routines::OnComponentDisabled(Component& c) {
    auto it = owners_.find(&c);
    if (it == owners_.end() || it->second.routines.empty()) return;
    // Only a deactivated node stops routines; a disabled behaviour keeps them.
    if (c.IsDestroyed() || !c.node().activeInHierarchy()) DropOwner(&c, true, false);
}

void Routines::OnComponentDestroyed(Component& c) {
    // Unlike deactivation, this ends delayed calls too.
    DropOwner(&c, true, true);
}

void Routines::ForgetOwner(Component* owner, uint32_t slot) {
    auto it = owners_.find(owner);
    if (it == owners_.end()) return;
    auto& v = it->second.routines;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == slot) {
            v[i] = v.back();
            v.pop_back();
            break;
        }
    }
    if (v.empty() && it->second.invokes <= 0) owners_.erase(it);
}

void Routines::DropOwner(Component* owner, bool routines, bool invokes) {
    if (!owner) return;
    auto it = owners_.find(owner);
    if (it == owners_.end()) return;
    if (invokes && it->second.invokes > 0) {
        for (auto& d : invokes_) {
            // KillInvoke is not used here because it may erase the owner's record and so
            // invalidate the iterator used below.
            if (d.alive && d.owner == owner) {
                d.alive = false;
                invokesDirty_ = true;
            }
        }
        it->second.invokes = 0;
    }
    if (routines && !it->second.routines.empty()) {
        // A copy: freeing edits the list, and destructors of locals may start routines.
        const std::vector<uint32_t> slots = it->second.routines;
        for (uint32_t slot : slots) {
            Entry& e = entries_[slot];
            // A destructor run by an earlier Free may have ended this chain or reused its slot for
            // another owner.
            if (!hot_[slot].alive || e.owner != owner) continue;
            if (hot_[slot].running) {
                // Ends at its next suspension; forget the owner now, it may be freed by then.
                e.stop = true;
                e.owner = nullptr;
                ForgetOwner(owner, slot);
            } else {
                Free(slot);
            }
        }
    }
    // Searched again because Free or ForgetOwner may have erased the record.
    it = owners_.find(owner);
    if (it != owners_.end() && it->second.routines.empty() && it->second.invokes <= 0)
        owners_.erase(it);
}

// ---- delayed calls

void Routines::AddInvoke(Component* owner, std::string name, double delay, double rate,
                         std::function<void()> fn) {
    if (!fn) return;
    // An inactive owner is accepted here, unlike in Start; only a destroyed one is refused.
    if (owner && owner->IsDestroyed()) {
        Log::Error("invoke \"" + name + "\" not scheduled: its owner is destroyed");
        return;
    }
    const Clock& c = world_.clock();
    // A negative delay counts as 0, and the stored frame keeps the call from running before the
    // next frame.
    invokes_.push_back({owner, std::move(name), c.time() + std::max(0.0, delay), rate,
                        c.frameCount(), std::move(fn), true});
    if (owner) ++owners_[owner].invokes;
}

void Routines::Invoke(Component* owner, std::string name, double delay, std::function<void()> fn) {
    // A rate of -1 marks a single call, since StepInvokes repeats only rates above 0.
    AddInvoke(owner, std::move(name), delay, -1, std::move(fn));
}

void Routines::InvokeRepeating(Component* owner, std::string name, double delay, double rate,
                               std::function<void()> fn) {
    // Written this way round, the test also refuses NaN.
    if (!(rate > 0)) {
        Log::Error("InvokeRepeating \"" + name + "\": the repeat rate must be above 0");
        return;
    }
    AddInvoke(owner, std::move(name), delay, rate, std::move(fn));
}

// Only marks the call and lowers the owner's tally; StepInvokes erases it later, so callers may go
// on iterating over invokes_.
void Routines::KillInvoke(Delayed& d) {
    if (!d.alive) return;
    d.alive = false;
    invokesDirty_ = true;
    if (!d.owner) return;
    auto it = owners_.find(d.owner);
    if (it != owners_.end() && --it->second.invokes <= 0 && it->second.routines.empty())
        owners_.erase(it);
}

void Routines::CancelInvoke(Component* owner, std::string_view name) {
    for (auto& d : invokes_)
        if (d.alive && d.owner == owner && d.name == name) KillInvoke(d);
}

void Routines::CancelInvoke(Component* owner) {
    for (auto& d : invokes_)
        if (d.alive && d.owner == owner) KillInvoke(d);
}

// A single call is already marked dead while it runs, so asking from inside it gives false; a
// repeating one still gives true.
bool Routines::IsInvoking(Component* owner, std::string_view name) const {
    for (const auto& d : invokes_)
        if (d.alive && d.owner == owner && d.name == name) return true;
    return false;
}

bool Routines::IsInvoking(Component* owner) const {
    for (const auto& d : invokes_)
        if (d.alive && d.owner == owner) return true;
    return false;
}

void Routines::StepInvokes() {
    if (invokes_.empty()) return;
    const Clock& c = world_.clock();
    const int64_t frame = c.frameCount();
    const double now = c.time();
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        Delayed& d = invokes_[i];
        if (!d.alive || d.frame >= frame || now < d.due - kTimeEpsilon) continue;
        // The call may schedule more and grow invokes_: run a local copy of the function.
        std::function<void()> fn = std::move(d.fn);
        bool repeating = d.rate > 0;
        if (repeating) {
            // Added to the due time and not to now, so lateness doesn't build up: due at 1.0 with
            // rate 0.5 and run at 1.01, the next is still 1.5. After a long step the missed calls
            // are made up one per frame.
            d.due += d.rate;
        } else {
            KillInvoke(d);  // once: no longer "invoking" while it runs
        }
        try {
            fn();
        } catch (...) {
            try {
                throw;
            } catch (const std::exception& e) {
                Log::Error(std::string("delayed call ended by an exception: ") + e.what());
            } catch (...) {
                Log::Error("delayed call ended by an unknown exception");
            }
        }
        // Looked up by index since fn may have grown invokes_; if it cancelled itself, the
        // function is dropped.
        if (repeating && invokes_[i].alive) invokes_[i].fn = std::move(fn);
    }
    if (invokesDirty_) {
        invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                      [](const Delayed& d) { return !d.alive; }),
                       invokes_.end());
        invokesDirty_ = false;
    }
}

// ---- conveniences

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return owner.world().System<Routines>().Start(&owner, std::move(routine));
}
void StopRoutine(Component& owner, RoutineHandle h) {
    owner.world().System<Routines>().Stop(h);
}
void StopAllRoutines(Component& owner) {
    owner.world().System<Routines>().StopAll(&owner);
}
void Invoke(Component& owner, std::string name, double delay, std::function<void()> fn) {
    owner.world().System<Routines>().Invoke(&owner, std::move(name), delay, std::move(fn));
}
void InvokeRepeating(Component& owner, std::string name, double delay, double rate,
                     std::function<void()> fn) {
    owner.world().System<Routines>().InvokeRepeating(&owner, std::move(name), delay, rate,
                                                     std::move(fn));
}
void CancelInvoke(Component& owner, std::string_view name) {
    owner.world().System<Routines>().CancelInvoke(&owner, name);
}
void CancelInvoke(Component& owner) {
    owner.world().System<Routines>().CancelInvoke(&owner);
}
bool IsInvoking(Component& owner, std::string_view name) {
    return owner.world().System<Routines>().IsInvoking(&owner, name);
}
bool IsInvoking(Component& owner) {
    return owner.world().System<Routines>().IsInvoking(&owner);
}

}  // namespace eng
