#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/assets/ArtAudit.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

const std::string kNoName;

// A step spanning more loops than this only fires the latest ones (a stalled tiny loop must
// not hang the frame).
constexpr double kMaxPassesPerStep = 100000;

float Mix(float cur, float target, float alpha) {
    return cur + (target - cur) * alpha;
}

// Writes one animation at time t into the skeleton, blended by alpha over what is there.
void ApplyAnimation(const AnimationData& a, float t, float alpha, Skeleton& sk) {
    // Translate and Rotate keys are offsets from the set-up pose and Scale keys are factors on it,
    // while Color keys are final colours. With a set-up scaleX of 2, a key of 1.5 and a current
    // value of 2, the target is 3 and alpha 0.5 gives 2.5.
    const SkeletonData& d = sk.data();
    for (const CurveTimeline& tl : a.curves) {
        CurveTimeline::Span at = tl.Locate(t);
        switch (tl.kind) {
            case CurveTimeline::Kind::Translate: {
                PartPose& p = sk.parts()[tl.target];
                const PartData& s = d.parts[tl.target];
                p.x = Mix(p.x, s.x + tl.Value(at, 0), alpha);
                p.y = Mix(p.y, s.y + tl.Value(at, 1), alpha);
                break;
            }
            case CurveTimeline::Kind::Rotate: {
                PartPose& p = sk.parts()[tl.target];
                p.rotation = Mix(p.rotation, d.parts[tl.target].rotation + tl.Value(at, 0), alpha);
                break;
            }
            case CurveTimeline::Kind::Scale: {
                PartPose& p = sk.parts()[tl.target];
                const PartData& s = d.parts[tl.target];
                p.scaleX = Mix(p.scaleX, s.scaleX * tl.Value(at, 0), alpha);
                p.scaleY = Mix(p.scaleY, s.scaleY * tl.Value(at, 1), alpha);
                break;
            }
            case CurveTimeline::Kind::Color: {
                Color c{tl.Value(at, 0), tl.Value(at, 1), tl.Value(at, 2), tl.Value(at, 3)};
                sk.slots()[tl.target].color = Color::Lerp(sk.slots()[tl.target].color, c, alpha);
                break;
            }
        }
    }
    // Attachments and draw order have no halfway state, so they switch at once whatever alpha is.
    for (const AttachmentTimeline& tl : a.attachments)
        sk.slots()[tl.slot].attachment = tl.Evaluate(t);
    if (const std::vector<int>* order = a.drawOrder.Evaluate(t)) {
        auto& dst = sk.drawOrder();
        if (order->empty()) {
            for (size_t i = 0; i < dst.size(); ++i) dst[i] = static_cast<int>(i);
        } else {
            dst = *order;
        }
    }
}

// Moves what the animation keys back toward the set-up pose by alpha (fading a track out).
void FadeToSetup(const AnimationData& a, float alpha, Skeleton& sk) {
    const SkeletonData& d = sk.data();
    for (const CurveTimeline& tl : a.curves) {
        if (tl.kind == CurveTimeline::Kind::Color) {
            SlotPose& s = sk.slots()[tl.target];
            s.color = Color::Lerp(s.color, d.slots[tl.target].color, alpha);
            continue;
        }
        PartPose& p = sk.parts()[tl.target];
        const PartData& s = d.parts[tl.target];
        p.x = Mix(p.x, s.x, alpha);
        p.y = Mix(p.y, s.y, alpha);
        p.rotation = Mix(p.rotation, s.rotation, alpha);
        p.scaleX = Mix(p.scaleX, s.scaleX, alpha);
        p.scaleY = Mix(p.scaleY, s.scaleY, alpha);
    }
    if (alpha >= 1) {
        for (const AttachmentTimeline& tl : a.attachments)
            sk.slots()[tl.slot].attachment = d.slots[tl.slot].attachment;
    }
}

}  // namespace

const std::string& TrackEntry::animationName() const {
    return animation_ ? animation_->name : kNoName;
}

namespace {
// A looping time wraps and a non-looping one holds at the end: 5 seconds into a 2 second animation
// the first gives 1, the second 2. The zero-duration exit also keeps fmod from a zero divisor.
float TimeIn(const AnimationData* a, bool loop, double t) {
    if (!a || a->duration <= 0) return 0;
    double dur = a->duration;
    return static_cast<float>(loop ? std::fmod(t, dur) : std::min(t, dur));
}
}  // namespace

// The reset drops callbacks and settings stored through an earlier null handle of this thread, so
// a value written here lasts only until the next such call.
TrackEntry* TrackEntryRef::operator->() const {
    if (TrackEntry* e = get()) return e;
    static thread_local TrackEntry scratch;
    scratch = TrackEntry{};
    return &scratch;
}

float TrackEntry::animationTime() const {
    return TimeIn(animation_, loop_, trackTime_);
}
float TrackEntry::From::AnimationTime() const {
    return TimeIn(animation, loop, trackTime);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() {
    // No notices from a state that is going away: its listeners may be gone already.
    listeners_.clear();
    tracks_.clear();
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Entries point into the old data, so they must go before it is released. Inside a callback,
    // Drain's own reference keeps the old data alive until delivery ends.
    ClearTracks();
    data_ = std::move(data);
}

const AnimationData* AnimationState::Lookup(std::string_view name, const char* op) const {
    const AnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
    if (!a) {
        Log::Error(std::string(op) + ": no animation \"" + std::string(name) + "\" in skeleton \"" +
                   (data_ ? data_->name : std::string("(none)")) + "\"");
        if (ArtAudit* audit = ArtAudit::Current())
            audit->MissingAnimation(data_ ? data_->name : std::string("(none)"), name);
    }
    return a;
}

// Creates missing tracks up to the index; a negative index means track 0. A later resize
// invalidates the reference, so it must not be used after Drain, whose callbacks may add tracks.
std::shared_ptr<TrackEntry>& AnimationState::Slot(int track) {
    if (track < 0) track = 0;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const AnimationData* anim,
                                                     bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = anim;
    e->track_ = std::max(track, 0);
    e->loop_ = loop;
    e->mixDuration = defaultMix;
    return e;
}

// Ends the entries queued behind e.
void AnimationState::EndQueue(TrackEntry& e) {
    // Unlinks the chain one entry at a time; the pushed notice shares ownership, so n outlives the
    // move. Entries that never started get an End too.
    for (auto n = std::move(e.next_); n; n = std::move(n->next_)) Push(Notice::End, n);
}

void AnimationState::Replace(int track, std::shared_ptr<TrackEntry> entry) {
    auto& slot = Slot(track);
    if (auto old = slot) {
        EndQueue(*old);
        Push(Notice::End, old);
        // An empty entry still fading hands its fade on; a delayed one left no pose yet.
        if (!old->animation_) {
            entry->from_ = old->from_;
            entry->mixing_ = old->mixing_;
        } else if (old->started_ && old->delayLeft_ <= 0) {
            entry->from_ = {old->animation_, old->loop_, old->trackTime_, old->timeScale};
            entry->mixing_ = true;
        }
    }
    entry->started_ = true;
    slot = entry;
    Push(Notice::Start, entry);
}

TrackEntryRef AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* a = Lookup(name, "SetAnimation");
    if (!a) return {};
    auto e = NewEntry(track, a, loop);
    // Only Start and End are pushed here; events at time 0 wait for Update.
    Replace(track, e);
    Drain();
    return TrackEntryRef(e);
}

TrackEntryRef AnimationState::Queue(int track, std::shared_ptr<TrackEntry> e, float delay) {
    delay = std::max(delay, 0.0f);
    e->delay_ = delay;
    auto& slot = Slot(track);
    if (!slot) {
        e->delayLeft_ = delay;
        e->started_ = true;
        slot = e;
        Push(Notice::Start, e);
        Drain();
        return TrackEntryRef(e);
    }
    TrackEntry* last = slot.get();
    while (last->next_) last = last->next_.get();
    double dur = last->duration();
    double ends;
    if (last == slot.get() && last->started_) {
        // The current entry: its next completion from where it is now.
        double t = last->trackTime_;
        // An entry without length is complete at any moment. A 2 second loop at track time 3 ends
        // its pass at 2 * (1 + 1) = 4, and at exactly 4 the next end is 6. A non-looping entry
        // past its end is due now.
        if (dur <= 0)
            ends = t;
        else if (last->loop_)
            ends = dur * (1 + std::floor(t / dur));
        else
            ends = std::max(dur, t);
    } else {
        ends = dur;  // a queued entry completes (first) one duration after it starts
    }
    // This is on the previous entry's clock, so the delay runs at that entry's timeScale: a pass
    // ending at 4 with a delay of 0.5 gives 4.5.
    e->startAt_ = ends + delay;
    last->next_ = e;
    return TrackEntryRef(e);
}

TrackEntryRef AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                           float delay) {
    const AnimationData* a = Lookup(name, "AddAnimation");
    if (!a) return {};
    return Queue(track, NewEntry(track, a, loop), delay);
}

TrackEntryRef AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (mixDuration <= 0) {
        ClearTrack(track);
        return {};
    }
    auto e = NewEntry(track, nullptr, false);
    e->mixDuration = mixDuration;
    Replace(track, e);
    Drain();
    return TrackEntryRef(e);
}

TrackEntryRef AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto e = NewEntry(track, nullptr, false);
    // Zero is allowed: an entry that takes over with no fade leaves the track in the same step,
    // unless another is queued behind it.
    e->mixDuration = std::max(mixDuration, 0.0f);
    return Queue(track, e, delay);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track]) return;
    // Emptied before the notices go out, so a callback finds the track free and may put a new
    // animation on it.
    auto old = std::move(tracks_[track]);
    tracks_[track].reset();
    EndQueue(*old);
    Push(Notice::End, old);
    Drain();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    if (!draining_) tracks_.clear();
}

TrackEntryRef AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
    return TrackEntryRef(tracks_[track]);
}

const std::string& AnimationState::CurrentAnimationName(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track])
        return kNoName;
    return tracks_[track]->animationName();
}

bool AnimationState::HasAnimation(std::string_view name) const {
    return data_ && data_->FindAnimation(name);
}

float AnimationState::AnimationDuration(std::string_view name) const {
    const AnimationData* a = Lookup(name, "AnimationDuration");
    return a ? a->duration : 0;
}

int AnimationState::AddListener(AnimationStateListener l) {
    listeners_.emplace_back(nextListenerId_, std::move(l));
    return nextListenerId_++;
}

void AnimationState::RemoveListener(int id) {
    // Erasing during a delivery would shift the list under Drain's index walk, so the id is only
    // zeroed then. Real ids start at 1, which leaves 0 free as the mark.
    for (auto& [lid, l] : listeners_)
        if (lid == id) lid = 0;  // swept after the current delivery
    if (!draining_) std::erase_if(listeners_, [](const auto& p) { return p.first == 0; });
}

void AnimationState::Update(float dt) {
    double d = static_cast<double>(dt) * timeScale;
    if (d < 0) d = 0;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // The common step inline: an entry playing on its own, nothing queued, fading or due
        // to fire before the step's end. UpdateTrack does exactly this for it, the long way.
        TrackEntry* c = tracks_[i].get();
        if (!c) continue;
        if (c->delayLeft_ <= 0 && !c->mixing_ && !c->next_ && c->animation_) {
            double after = c->trackTime_ + d * std::max(0.0f, c->timeScale);
            if (after < c->quietUntil_) {
                if (!(after <= c->fired_ && c->fired_ >= 0)) c->fired_ = after;
                c->trackTime_ = after;
                continue;
            }
        }
        UpdateTrack(static_cast<int>(i), d);
    }
    Drain();
}

// Raw pointers through the step: nothing here runs a callback (notices wait in the queue,
// which holds every entry it reports), so no entry can end under it.
void AnimationState::UpdateTrack(int track, double dt) {
    TrackEntry* c = tracks_[track].get();
    if (!c) return;
    if (c->delayLeft_ > 0) {
        double use = std::min(dt, c->delayLeft_);
        c->delayLeft_ -= use;
        dt -= use;
        if (c->delayLeft_ > 0) return;
    }
    for (;;) {
        if (TrackEntry::From& from = c->from_; c->mixing_) {
            // Dropped only once the full blend has been applied in an earlier frame.
            if (c->mixTime_ >= c->mixDuration) {
                c->mixing_ = false;
            } else {
                from.trackTime += dt * from.timeScale;
                c->mixTime_ += dt * c->timeScale;
            }
        }
        double ts = std::max(0.0f, c->timeScale);  // time does not run backwards
        double before = c->trackTime_;
        double after = before + dt * ts;
        TrackEntry* next = c->next_.get();
        if (!next || after < next->startAt_) {
            Fire(*c, c->fired_, after);
            c->trackTime_ = after;
            break;
        }
        // The queued entry takes over part-way through the step, with the time left.
        std::shared_ptr<TrackEntry> taking = c->next_;
        double stop = std::max(before, next->startAt_);
        Fire(*c, c->fired_, stop, true);
        c->trackTime_ = stop;
        dt = ts > 0 ? std::max(0.0, dt - (stop - before) / ts) : 0;
        c->next_.reset();
        next->mixTime_ = 0;
        Replace(track, std::move(taking));
        c = next;
    }
    // An empty entry whose fade is over leaves the track empty.
    if (!c->animation_ && !c->mixing_ && !c->next_ && tracks_[track].get() == c) {
        std::shared_ptr<TrackEntry> ended = std::move(tracks_[track]);
        tracks_[track].reset();
        Push(Notice::End, ended);
    }
}

// Events and completions with track times in (from, to]. An entry that is replaced at `to`
// does not begin the loop that would start there.
void AnimationState::Fire(TrackEntry& e, double from, double to, bool leavesAtTo) {
    if (to <= e.fired_ && e.fired_ >= 0) return;
    e.fired_ = to;
    if (to < e.quietUntil_) return;
    const AnimationData* a = e.animation_;
    if (!a) return;
    const std::shared_ptr<TrackEntry>& self = tracks_[e.track_];  // stays put: no callback runs
    if (self.get() != &e) return;
    e.quietUntil_ = NextNotice(e, to);
    double dur = a->duration;
    auto fireEvents = [&](double base) {
        for (const Event& ev : a->events) {
            double at = base + ev.time;
            if (at > from && at <= to) Push(Notice::Event, self, &ev);
        }
    };
    if (dur <= 0 || !e.loop_) {
        fireEvents(0);
        double end = std::max(dur, 0.0);
        if ((from < end && end <= to) || (dur <= 0 && from < 0)) {
            ++e.completeCount_;
            Push(Notice::Complete, self);
        }
        return;
    }
    double first = from < 0 ? 0 : std::floor(from / dur);
    double last = std::floor(to / dur);
    if (leavesAtTo && last * dur >= to) last -= 1;
    if (last - first > kMaxPassesPerStep) first = last - kMaxPassesPerStep;
    for (double k = first; k <= last; ++k) {
        double base = k * dur;
        fireEvents(base);
        double end = base + dur;
        if (end > from && end <= to) {
            ++e.completeCount_;
            Push(Notice::Complete, self);
        }
    }
}

// A track time a little before the first event or completion after `after`, worked out as
// Fire works them out, so a step ending below it would have fired nothing; -infinity where
// that cannot be told cheaply (events keyed outside the animation's length).
double AnimationState::NextNotice(const TrackEntry& e, double after) {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    const AnimationData* a = e.animation_;
    if (after < 0) return kNone;
    double dur = a->duration;
    double next = std::numeric_limits<double>::infinity();
    auto consider = [&](double at) {
        if (at > after) next = std::min(next, at);
    };
    if (dur <= 0 || !e.loop_) {
        for (const Event& ev : a->events) consider(ev.time);
        consider(std::max(dur, 0.0));
    } else {
        for (const Event& ev : a->events)
            if (ev.time < 0 || ev.time > dur) return kNone;
        // Passes further off hold nothing nearer than these.
        double k = std::floor(after / dur);
        for (double p = k - 1; p <= k + 2; ++p) {
            double base = p * dur;
            for (const Event& ev : a->events) consider(base + ev.time);
            consider(base + dur);
        }
    }
    if (std::isinf(next)) return next;
    // Margin for the rounding of times summed in another order.
    return next - 1e-9 * (std::abs(next) + 1);
}

void AnimationState::Push(Notice kind, const std::shared_ptr<TrackEntry>& e, const Event* ev) {
    queue_.push_back({kind, e, ev});
}

void AnimationState::Drain() {
    // Most frames nothing happened (a listener removed outside a drain is gone already).
    if (draining_ || queue_.empty()) return;
    draining_ = true;
    // A callback may swap the data; the entries being reported still point into the old one.
    std::shared_ptr<const SkeletonData> keep = data_;
    // Callbacks may change the tracks and queue more notices: walk by index.
    for (size_t i = 0; i < queue_.size(); ++i) {
        Queued q = queue_[i];
        TrackEntry& e = *q.entry;
        switch (q.kind) {
            case Notice::Start:
                if (e.onStart) e.onStart(e);
                break;
            case Notice::Complete:
                if (e.onComplete) e.onComplete(e);
                break;
            case Notice::End:
                if (e.onEnd) e.onEnd(e);
                break;
            case Notice::Event:
                if (e.onEvent) e.onEvent(e, *q.event);
                break;
        }
        for (size_t j = 0; j < listeners_.size(); ++j) {
            if (listeners_[j].first == 0) continue;
            auto l = listeners_[j].second;  // it may remove itself
            switch (q.kind) {
                case Notice::Start:
                    if (l.start) l.start(e);
                    break;
                case Notice::Complete:
                    if (l.complete) l.complete(e);
                    break;
                case Notice::End:
                    if (l.end) l.end(e);
                    break;
                case Notice::Event:
                    if (l.event) l.event(e, *q.event);
                    break;
            }
        }
    }
    queue_.clear();
    std::erase_if(listeners_, [](const auto& p) { return p.first == 0; });
    draining_ = false;
}

void AnimationState::Apply(Skeleton& sk) const {
    if (!data_ || sk.dataPtr() != data_) return;
    for (const auto& c : tracks_) {
        if (!c || c->delayLeft_ > 0) continue;
        float alpha = 1;
        const TrackEntry::From& from = c->from_;
        if (c->mixing_ && from.animation && c->mixDuration > 0) {
            ApplyAnimation(*from.animation, from.AnimationTime(), 1, sk);
            alpha = std::clamp(static_cast<float>(c->mixTime_ / c->mixDuration), 0.0f, 1.0f);
            if (!c->animation_) FadeToSetup(*from.animation, alpha, sk);
        }
        if (c->animation_) ApplyAnimation(*c->animation_, c->animationTime(), alpha, sk);
    }
}

}  // namespace eng
