/*
 * Top-level tweens live in numbered slots, and a handle is a slot plus the slot's generation. Add
 * fills a slot, links the tween to its owner and target and appends it to the stepping order,
 * which Step walks once per call to advance tweens and free the finished ones. Ending a tween
 * raises the generation, so old handles and order entries stop matching at once, and Sweep removes
 * those entries later. Callbacks may add or kill tweens at almost any point, so while busy_ is
 * above zero ended tweens wait in the graveyard instead of being destroyed.
 */
#include "engine/time/Tweens.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/TweenCore.h"

namespace eng {

namespace {
// Call only from inside a catch block: the bare throw raises the current exception again so it can
// be sorted by type, and with none active it would terminate the program.
void LogTweenException() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("tween killed by an exception: ") + e.what());
    } catch (...) {
        Log::Error("tween killed by an unknown exception");
    }
}
}  // namespace

Tweens::Tweens(World& world) : world_(world) {}

Tweens::~Tweens() {
    // The tweens unlink themselves on destruction: end them while the link table exists.
    ++busy_;
    for (Slot& s : slots_) s.tween.reset();
    graveyard_.clear();
    slots_.clear();
}

// Owners and targets share one table keyed by plain address. A null pointer gets no entry, so a
// tween without an owner or target is simply not found through it.
void Tweens::Link(const void* p, TweenBase* t) {
    if (p) links_[p].push_back(t);
}
void Tweens::Unlink(const void* p, TweenBase* t) {
    if (!p) return;
    auto it = links_.find(p);
    if (it == links_.end()) return;
    auto& v = it->second;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == t) {
            // The order within a list does not matter, so the last entry fills the gap and nothing
            // has to shift.
            v[i] = v.back();
            v.pop_back();
            break;
        }
    }
    // Dropping the empty list keeps the table from collecting addresses of objects that are gone.
    if (v.empty()) links_.erase(it);
}

// Ends the top-level tweens that name p, directly or through a child, and returns how many.
// Handles are collected first because Finish can run callbacks and destroy tweens, which changes
// the very list being read.
int Tweens::KillLinked(const void* p, bool complete) {
    auto it = links_.find(p);
    if (it == links_.end()) return 0;
    // The top-level tweens first: killing one may destroy others of the list (its children).
    std::vector<OrderEntry> tops;
    for (TweenBase* t : it->second) {
        while (t->parent) t = t->parent;
        // Ended tweens waiting in the graveyard may still be linked; their generation no longer
        // matches, so they are left out here.
        if (Find(t->slot, t->gen) == t) tops.push_back({t->slot, t->gen});
    }
    int n = 0;
    for (const OrderEntry& e : tops) {
        // A sequence with two children on the same node is in the list twice. The first Finish
        // raises its generation, so the second entry fails here and the sequence counts as one.
        if (!Find(e.slot, e.gen)) continue;
        Finish(e.slot, complete);
        ++n;
    }
    return n;
}

Tween Tweens::Add(std::unique_ptr<TweenBase> t, Component* owner, Node* target, float duration) {
    t->sys = this;
    t->owner = owner;
    t->target = target;
    // A negative duration becomes 0.
    t->duration = std::max(0.0f, duration);
    // Step compares this with the current frame to give a new tween a zero-length first step.
    t->createdFrame = world_.clock().frameCount();
    Link(owner, t.get());
    Link(target, t.get());
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        // A reused slot had its generation raised when it was vacated, so handles to its former
        // tween do not reach the new one.
        slot = free_.back();
        free_.pop_back();
    }
    t->slot = slot;
    t->gen = slots_[slot].gen;
    slots_[slot].tween = std::move(t);
    // New tweens go to the end whatever slot they got, so stepping follows creation order and not
    // slot order.
    order_.push_back({slot, slots_[slot].gen});
    ++live_;
    return Tween(this, slot, slots_[slot].gen);
}

// Turns a handle into a live tween, or null when the slot is out of range, empty, reused or holds
// a killed tween. Look a tween up again after running callbacks instead of keeping the pointer.
TweenBase* Tweens::Find(uint32_t slot, uint32_t gen) const {
    if (slot >= slots_.size() || slots_[slot].gen != gen) return nullptr;
    TweenBase* t = slots_[slot].tween.get();
    return t && !t->killed ? t : nullptr;
}

void Tweens::Free(uint32_t slot, uint32_t gen) {
    Slot& s = slots_[slot];
    if (!s.tween || s.gen != gen) return;  // already ended; the slot may hold a newer tween
    // Code still running on this tween, such as the loop in Step, sees the flag and stops using
    // it.
    s.tween->killed = true;
    // Moved to a local so the slot is fully released before the tween is destroyed; when nothing
    // is running, that happens on return.
    std::unique_ptr<TweenBase> t = std::move(s.tween);
    ++s.gen;
    free_.push_back(slot);
    --live_;
    ++stale_;
    // Its functions may be running right now (a callback killing its own tween).
    if (busy_ > 0) graveyard_.push_back(std::move(t));
}

// Vacates the slot as Free does, but the tween is neither killed nor unlinked. Destroying its
// target therefore still finds it, and KillLinked climbs from it to the sequence that holds it.
std::unique_ptr<TweenBase> Tweens::Detach(uint32_t slot, uint32_t gen) {
    if (!Find(slot, gen)) return nullptr;
    Slot& s = slots_[slot];
    std::unique_ptr<TweenBase> t = std::move(s.tween);
    ++s.gen;
    free_.push_back(slot);
    --live_;
    ++stale_;
    return t;
}

// Ends one tween, first showing its end state if complete is set. Without complete no callback is
// run from here.
void Tweens::Finish(uint32_t slot, bool complete) {
    TweenBase* t = slots_[slot].tween.get();
    if (!t || t->killed) return;
    // Taken before any callback runs: if one ends this tween and the slot is reused, the Free
    // below does nothing instead of ending the newcomer.
    const uint32_t gen = slots_[slot].gen;
    if (complete) {
        ++busy_;
        try {
            // An endless tween has no final position to go to, so it finishes the loop in progress
            // and its onComplete is called here.
            if (t->Infinite()) {
                t->FinishLoop();
                // FinishLoop may run user code that kills this tween. The pointer stays valid
                // because busy_ keeps the tween in the graveyard.
                if (!t->killed && t->onComplete) t->onComplete();
            } else {
                t->Goto(t->FullDuration());
            }
        } catch (...) {
            LogTweenException();
        }
        --busy_;
    }
    Free(slot, gen);
    // Only the outermost call empties the graveyard; inside Step, or a callback of another Finish,
    // the tweens may still be in use further up the stack.
    if (busy_ == 0) graveyard_.clear();
}

void Tweens::Step(World& world) {
    const Clock& c = world.clock();
    const int64_t frame = c.frameCount();
    const double dt = c.deltaTime(), udt = c.unscaledDeltaTime();
    ++busy_;
    // Tweens made by callbacks during this pass get their first (zero-length) step in it.
    for (size_t i = 0; i < order_.size(); ++i) {
        // Copied, and the loop runs by index, because a callback that adds a tween can reallocate
        // order_.
        const OrderEntry e = order_[i];
        TweenBase* t = Find(e.slot, e.gen);
        if (!t || t->paused) continue;
        // A tween made this frame moves by 0 seconds, so it does not skip ahead by time that
        // passed before it existed.
        double d = t->createdFrame == frame ? 0.0 : (t->unscaled ? udt : dt);
        bool done;
        try {
            done = t->Advance(d);
        } catch (...) {
            LogTweenException();
            // An exception ends only the tween that threw; the rest of the pass goes on.
            done = true;
        }
        // Reading killed is valid even if a callback ended the tween, since busy_ is above zero.
        // Free then sees the old generation and does nothing.
        if (done || t->killed) Free(e.slot, e.gen);
    }
    --busy_;
    if (busy_ == 0) graveyard_.clear();
    // Must come after busy_ is lowered, as Sweep returns at once while tweens run.
    Sweep();
}

void Tweens::Sweep() {
    if (stale_ == 0 || busy_ > 0) return;
    // remove_if keeps the remaining entries in their relative order, which preserves creation
    // order. Erasing during a pass would shift the indices Step is using, hence the busy_ check
    // above.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](const OrderEntry& e) {
                                    const Slot& s = slots_[e.slot];
                                    return s.gen != e.gen || !s.tween;
                                }),
                 order_.end());
    stale_ = 0;
}

// Finishes the top-level tweens that pred accepts and counts them. Completing one can append to
// order_ or end others, so it goes by index, reads the size each time and looks each entry up
// afresh.
template <class Pred>
int Tweens::ForEachTop(Pred pred, bool complete) {
    int n = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const OrderEntry e = order_[i];
        TweenBase* t = Find(e.slot, e.gen);
        if (!t || !pred(*t)) continue;
        Finish(e.slot, complete);
        ++n;
    }
    return n;
}

// If the component is named by a tween inside a sequence, the whole sequence ends, without
// completing.
void Tweens::OnComponentDestroyed(Component& c) {
    KillLinked(&c, false);
}

void Tweens::OnNodeDestroyed(Node& n) {
    KillLinked(&n, false);
}

int Tweens::KillAll(Component* owner, bool complete) {
    return owner ? KillLinked(owner, complete) : 0;
}

int Tweens::KillAll(Node* node, bool complete) {
    if (!node) return 0;
    // The link table is keyed by exact address and would miss tweens owned by the node's
    // components, so each top-level tween is asked instead.
    return ForEachTop([&](const TweenBase& t) { return t.LinksToNode(node); }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    return ForEachTop([&](const TweenBase& t) { return t.id == id; }, complete);
}

// Counts matches, including tweens that were paused already. No callbacks run here, so order_
// cannot change during the loop.
int Tweens::PauseById(std::string_view id) {
    int n = 0;
    for (const OrderEntry& e : order_)
        if (TweenBase* t = Find(e.slot, e.gen); t && t->id == id) t->paused = true, ++n;
    return n;
}

int Tweens::ResumeById(std::string_view id) {
    int n = 0;
    for (const OrderEntry& e : order_)
        if (TweenBase* t = Find(e.slot, e.gen); t && t->id == id) t->paused = false, ++n;
    return n;
}

// ---- makers

template <class T>
Tween Tweens::To(Component* owner, std::function<T()> get, std::function<void(T)> set, T to,
                 float duration) {
    // The start value is not read here: ValueTween calls the getter when the tween starts up.
    auto t = std::make_unique<ValueTween<T>>();
    t->get = std::move(get);
    t->set = std::move(set);
    t->to = to;
    return Add(std::move(t), owner, nullptr, duration);
}
// The template body is in this file, so other files can link only against the types instantiated
// here. A new value type needs its own line.
template Tween Tweens::To<float>(Component*, std::function<float()>, std::function<void(float)>,
                                 float, float);
template Tween Tweens::To<Vec2>(Component*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                                float);
template Tween Tweens::To<Vec3>(Component*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                                float);
template Tween Tweens::To<Color>(Component*, std::function<Color()>, std::function<void(Color)>,
                                 Color, float);

Tween Tweens::CountUp(Component* owner, int from, int to, float duration,
                      std::function<void(int)> set) {
    auto t = std::make_unique<CountTween>();
    // Unlike To, the start is fixed at the call and not read when playing begins.
    t->from = from;
    t->to = to;
    t->set = std::move(set);
    return Add(std::move(t), owner, nullptr, duration);
}

namespace {
// Node tweens hold the node by pointer: the system kills them when the node is destroyed.
std::unique_ptr<TweenBase> NodeTween(std::function<Vec3()> get, std::function<void(Vec3)> set,
                                     Vec3 to) {
    auto t = std::make_unique<ValueTween<Vec3>>();
    t->get = std::move(get);
    t->set = std::move(set);
    t->to = to;
    return t;
}
}  // namespace

Tween Tweens::Move(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return Add(NodeTween([n] { return n->position(); }, [n](Vec3 v) { n->SetPosition(v); }, to),
               nullptr, n, duration);
}

Tween Tweens::MoveLocal(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return Add(
        NodeTween([n] { return n->localPosition; }, [n](Vec3 v) { n->localPosition = v; }, to),
        nullptr, n, duration);
}

Tween Tweens::Scale(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return Add(NodeTween([n] { return n->localScale; }, [n](Vec3 v) { n->localScale = v; }, to),
               nullptr, n, duration);
}

Tween Tweens::Scale(Node& node, float to, float duration) {
    // The z scale is read now, not when the tween starts, and becomes its z target.
    return Scale(node, Vec3{to, to, node.localScale.z}, duration);
}

Tween Tweens::Rotate(Node& node, float toDegrees, float duration) {
    Node* n = &node;
    auto t = std::make_unique<ValueTween<float>>();
    t->get = [n] { return n->localRotation; };
    t->set = [n](float v) { n->localRotation = v; };
    t->to = toDegrees;
    return Add(std::move(t), nullptr, n, duration);
}

Tween Tweens::MovePath(Node& node, std::vector<Vec3> points, float duration, PathType type,
                       bool local) {
    auto t = std::make_unique<PathTween>();
    // Only logs: with 7 points, 1 is left over, and the tween is still made with the whole list.
    if (type == PathType::CubicBezier && points.size() % 3 != 0)
        Log::Error("bezier path: control points come in threes; the last ones are ignored");
    t->points = std::move(points);
    t->type = type;
    t->local = local;
    return Add(std::move(t), nullptr, &node, duration);
}

Sequence Tweens::NewSequence(Component* owner) {
    // Starts with duration 0, and adding items makes it longer. The Sequence returned carries the
    // same slot and generation as the plain handle.
    Tween t = Add(std::make_unique<SequenceCore>(), owner, nullptr, 0);
    return Sequence(this, t.slot_, t.gen_);
}

// ---- conveniences

Tween TweenMove(Node& node, Vec3 to, float duration) {
    return node.world().System<Tweens>().Move(node, to, duration);
}
Tween TweenMoveLocal(Node& node, Vec3 to, float duration) {
    return node.world().System<Tweens>().MoveLocal(node, to, duration);
}
Tween TweenScale(Node& node, Vec3 to, float duration) {
    return node.world().System<Tweens>().Scale(node, to, duration);
}
Tween TweenRotate(Node& node, float toDegrees, float duration) {
    return node.world().System<Tweens>().Rotate(node, toDegrees, duration);
}
Tween TweenPath(Node& node, std::vector<Vec3> points, float duration, PathType type) {
    // Leaves local at its default of false; for a path in local space call MovePath directly.
    return node.world().System<Tweens>().MovePath(node, std::move(points), duration, type);
}
Tween TweenFloat(Component& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration) {
    return owner.world().System<Tweens>().To<float>(&owner, std::move(get), std::move(set), to,
                                                    duration);
}
Tween TweenCountUp(Component& owner, int from, int to, float duration,
                   std::function<void(int)> set) {
    return owner.world().System<Tweens>().CountUp(&owner, from, to, duration, std::move(set));
}
Sequence NewSequence(Component& owner) {
    return owner.world().System<Tweens>().NewSequence(&owner);
}
int KillTweens(Component& owner, bool complete) {
    return owner.world().System<Tweens>().KillAll(&owner, complete);
}

}  // namespace eng
