/*
 * Resolves a handle's slot and generation to the live tween on every call, then changes that tween
 * or has the Tweens system end it; a handle that no longer resolves makes the call do nothing. The
 * sequence calls take a tween out of the system with Detach, reset its playhead and pass its
 * ownership to the SequenceCore, which places it on the timeline. Additions have to come before
 * the sequence has started, because a started one refuses them.
 */
#include "engine/time/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/TweenCore.h"
#include "engine/time/Tweens.h"

namespace eng {

// ---- handles

TweenBase* Tween::Get() const {
    return sys_ ? sys_->Find(slot_, gen_) : nullptr;
}
bool Tween::IsActive() const {
    return Get() != nullptr;
}
bool Tween::IsPlaying() const {
    TweenBase* t = Get();
    return t && !t->paused;
}
double Tween::Elapsed() const {
    TweenBase* t = Get();
    return t ? t->Position() : 0;
}
float Tween::Duration() const {
    TweenBase* t = Get();
    return t ? t->duration : 0;
}
Tween& Tween::SetEase(Ease ease) {
    if (TweenBase* t = Get()) t->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (TweenBase* t = Get()) t->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenBase* t = Get()) {
        // Any negative count is stored as -1 (endless) and 0 is raised to 1, so a tween plays at
        // least once.
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenBase* t = Get()) t->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (TweenBase* t = Get()) t->id = std::move(id);
    return *this;
}
Tween& Tween::SetOwner(Component* owner) {
    if (TweenBase* t = Get()) {
        // Unlink is given the current owner, so it has to run before owner is overwritten.
        sys_->Unlink(t->owner, t);
        t->owner = owner;
        sys_->Link(owner, t);
    }
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (TweenBase* t = Get()) t->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenBase* t = Get()) t->onComplete = std::move(fn);
    return *this;
}
void Tween::Pause() {
    if (TweenBase* t = Get()) t->paused = true;
}
void Tween::Resume() {
    if (TweenBase* t = Get()) t->paused = false;
}
void Tween::Kill() {
    // Finish takes only the slot, so the generation is checked first; otherwise a stale handle
    // could end another tween that now uses the slot.
    if (Get()) sys_->Finish(slot_, false);
}
void Tween::Complete() {
    if (Get()) sys_->Finish(slot_, true);
}

// ---- sequences

SequenceCore* Sequence::Core() const {
    // The cast is unchecked: it relies on Sequence handles being made only for slots that hold a
    // SequenceCore.
    return static_cast<SequenceCore*>(Get());
}

namespace {
bool Editable(SequenceCore* s) {
    if (!s) return false;
    // Goto sets started once the playhead is past the delay, so a sequence still waiting in its
    // delay can be extended.
    if (s->started) {
        Log::Error("sequence already playing: it can no longer be changed");
        return false;
    }
    return true;
}
}  // namespace

Sequence& Sequence::Append(Tween t) {
    return Insert(-1, std::move(t));
}

Sequence& Sequence::Join(Tween t) {
    SequenceCore* s = Core();
    // An ended sequence gives 0 here, and Insert then returns before it detaches the tween.
    return Insert(s ? static_cast<float>(s->lastAppendAt) : 0.0f, std::move(t));
}

Sequence& Sequence::Insert(float at, Tween t) {
    SequenceCore* s = Core();
    if (!Editable(s)) return *this;
    if (t.sys_ != sys_ || (t.slot_ == slot_ && t.gen_ == gen_)) {
        Log::Error("sequence: that tween cannot go into this sequence");
        return *this;
    }
    std::unique_ptr<TweenBase> child = sys_->Detach(t.slot_, t.gen_);
    if (!child) return *this;
    // FullDuration of an endless child is 1e300, which would stretch the timeline beyond use, so
    // it is cut to one loop before Add reads its length.
    if (child->Infinite()) {
        Log::Error("sequence: a tween looping forever plays once inside a sequence");
        child->loops = 1;
    }
    child->lastPos = -1;
    child->parent = s;
    double when = at < 0 ? s->End() : at;
    if (at < 0) s->lastAppendAt = when;  // Append: Join lines up with it
    s->Add(when, std::move(child), nullptr);
    return *this;
}

Sequence& Sequence::Prepend(Tween t) {
    SequenceCore* s = Core();
    if (!Editable(s) || t.sys_ != sys_) return *this;
    std::unique_ptr<TweenBase> child = sys_->Detach(t.slot_, t.gen_);
    if (!child) return *this;
    if (child->Infinite()) child->loops = 1;
    child->lastPos = -1;
    child->parent = s;
    // Shifting comes first so that the new child, added at 0, is not moved itself: with a 2 s
    // child, items at 0 and 1 move to 2 and 3.
    s->ShiftAll(child->FullDuration());
    s->Add(0, std::move(child), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceCore* s = Core();
    // Only the length grows. After a 1 s tween and a 0.5 s interval the next Append lands at 1.5,
    // while Join still uses the start of the last appended tween.
    if (Editable(s)) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    SequenceCore* s = Core();
    if (Editable(s)) s->ShiftAll(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    SequenceCore* s = Core();
    // A callback has no length, so a tween appended next starts at this same time.
    if (Editable(s) && fn) s->Add(s->End(), nullptr, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    SequenceCore* s = Core();
    // Add raises a negative time to 0, unlike Insert, where it means the end.
    if (Editable(s) && fn) s->Add(at, nullptr, std::move(fn));
    return *this;
}

}  // namespace eng
