/*
 * Turns a position in seconds on a tween's timeline into a loop and a time within it, eases that
 * and applies the resulting value. Goto does this work: it runs Startup once the delay is over,
 * calls Render, then the callbacks, and reports whether the tween is over. A sequence replaces the
 * rendering step: it maps the loop time onto its own timeline and drives its children through
 * their Goto. lastPos, and lastTime_ and lastLoop_ in a sequence, remember what was shown last,
 * with -1 meaning nothing yet. User code may set killed at several points, so it is tested after
 * each of them.
 */
#include "engine/time/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/time/Tweens.h"

namespace eng {

namespace {
// Sums of 1/60 s steps drift by a few ulps; an end this close counts as reached.
constexpr double kEps = 1e-9;

// Not clamped, so an ease that overshoots carries through: from 0 to 10 at t = 1.1 gives 11.
float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 LerpValue(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
Color LerpValue(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
}  // namespace

// Both links are dropped so that the system does not keep a pointer to a freed tween.
TweenBase::~TweenBase() {
    if (sys) {
        sys->Unlink(owner, this);
        sys->Unlink(target, this);
    }
}

// Delay is counted once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Endless tweens
// get a huge finite number.
double TweenBase::FullDuration() const {
    if (Infinite()) return 1e300;
    return delay + static_cast<double>(std::max(0.0f, duration)) * LoopCount();
}

bool TweenBase::Advance(double dt) {
    double pos = Position() + dt;
    return Goto(pos);
}

// Returns true when the tween is over, either because the end was reached or because it was killed
// on the way.
bool TweenBase::Goto(double pos) {
    const double full = FullDuration();
    pos = std::clamp(pos, 0.0, full);
    const bool infinite = Infinite();
    const bool end = !infinite && pos >= full - kEps;
    const double prev = lastPos;
    // A repeated position does nothing, so a sequence can send finished children to their end each
    // frame without new callbacks. The -1 of a fresh tween never equals a clamped position, so a
    // first call at 0 still runs.
    if (pos == prev) return end;
    lastPos = pos;
    if (pos < delay - kEps && !end) {
        // Back inside the delay (a sequence playing backwards): show the start.
        if (started && prev > delay) Render(0, 0);
        return false;
    }
    // Startup waits until the delay has passed, so start values read there are those of that
    // moment.
    if (!started) {
        started = true;
        Startup();
        if (killed) return true;
    }
    int loop;
    double local;
    const int count = LoopCount();
    if (duration <= 0) {
        loop = count - 1;
        local = 0;
    } else if (end) {
        // At the exact end the division below would give one loop too many: with duration 2 and 3
        // loops, position 6 must be loop 2 at local 2, not loop 3 at 0.
        loop = count - 1;
        local = duration;
    } else {
        double t = std::max(0.0, pos - delay);
        double fl = std::floor(t / duration);
        // Huge loop numbers are pinned to a value that fits an int.
        loop = fl > 1e9 ? 1 << 30 : static_cast<int>(fl);
        local = t - fl * duration;
        if (!infinite && loop >= count) {
            loop = count - 1;
            local = duration;
        }
    }
    Render(loop, local);
    if (killed) return true;
    if (onUpdate) onUpdate();
    if (killed) return true;
    // Fires only on the step that reaches the end; after playing backwards and forwards again it
    // fires again.
    if (end && !(prev >= full - kEps) && onComplete) onComplete();
    return end;
}

void TweenBase::Render(int loop, double local) {
    double raw = duration > 0 ? local / duration : 1.0;
    // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd loop
    // shows the value at 0.75.
    if (loopType == LoopType::Yoyo && (loop & 1)) raw = 1 - raw;
    Apply(Evaluate(ease, static_cast<float>(raw)));
}

// Shows the end of the loop in progress without moving the playhead or calling onComplete. A tween
// still in its delay is started first.
void TweenBase::FinishLoop() {
    if (!started) {
        started = true;
        Startup();
        if (killed) return;
    }
    double t = std::max(0.0, Position() - delay);
    int loop = duration > 0 ? static_cast<int>(std::min(std::floor(t / duration), 1e9)) : 0;
    Render(loop, duration);
    if (!killed && onUpdate) onUpdate();
}

// started stays true, so a replay keeps the start values from the first Startup.
void TweenBase::Rewind() {
    if (started) Render(0, 0);
    lastPos = -1;
}

bool TweenBase::LinksToNode(const Node* n) const {
    return target == n || (owner && &owner->node() == n);
}

template <class T>
void ValueTween<T>::Apply(float e) {
    if (set) set(LerpValue(from, to, e));
}
// Apply is defined only in this file, so each value type needs an instantiation here and a
// LerpValue overload above.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

void CountTween::Apply(float e) {
    int v = static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * e));
    if (hasLast_ && v == last_) return;
    hasLast_ = true;
    last_ = v;
    if (set) set(v);
}

void PathTween::Startup() {
    // Read in the same space that Apply writes, local or world, so the path begins where the node
    // is.
    Vec3 start = !target ? Vec3{} : local ? target->localPosition : target->position();
    if (type == PathType::CatmullRom) {
        std::vector<Vec3> all;
        all.reserve(points.size() + 1);
        all.push_back(start);
        all.insert(all.end(), points.begin(), points.end());
        path_ = Path::CatmullRom(all);
    } else {
        path_ = Path::CubicBezier(start, points);
    }
}

void PathTween::Apply(float e) {
    if (!target) return;
    Vec3 p = path_.Evaluate(e);
    if (local)
        target->localPosition = p;
    else
        target->SetPosition(p);
}

// ---- sequences

void SequenceCore::Add(double at, std::unique_ptr<TweenBase> tween,
                       std::function<void()> callback) {
    at = std::max(0.0, at);
    double end = at;
    if (tween) {
        tween->inSequence = true;
        // The length is read once here, so the child's delay, duration and loops must already be
        // final.
        end = at + tween->FullDuration();
    }
    items.push_back({at, std::move(tween), std::move(callback)});
    // Keep the timeline in time order (stable: same-time items keep their insertion order).
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
    duration = static_cast<float>(std::max<double>(duration, end));
}

// Items, the Join point and the length move together, so later Join and Append calls still line
// up; the time order is unchanged.
void SequenceCore::ShiftAll(double by) {
    for (Item& it : items) it.at += by;
    lastAppendAt += by;
    duration = static_cast<float>(duration + by);
}

double SequenceCore::End() const {
    return duration;
}

double SequenceCore::SeqTime(int loop, double local) const {
    if (duration <= 0) return 0;
    // The ease bends the whole timeline, and an odd yoyo loop then mirrors the eased time: with
    // duration 4 and a linear ease, local 1 becomes 3.
    double t = Evaluate(ease, static_cast<float>(local / duration)) * static_cast<double>(duration);
    if (loopType == LoopType::Yoyo && (loop & 1)) t = duration - t;
    return t;
}

void SequenceCore::Render(int loop, double local) {
    if (lastLoop_ < 0) lastLoop_ = 0;
    // One step may cross several loops, and each is played out so no callback is missed.
    // Restarting with duration 2, going from loop 0 at 1.5 to loop 2 at 0.5 plays 1.5 to 2, -1 to
    // 2, then -1 to 0.5.
    while (lastLoop_ < loop) {
        // Finish the loop in progress, then turn round (yoyo) or start over (restart).
        bool backwards = loopType == LoopType::Yoyo && (lastLoop_ & 1);
        double end = backwards ? 0.0 : static_cast<double>(duration);
        Play(lastTime_, end);
        if (killed) return;
        ++lastLoop_;
        if (loopType == LoopType::Restart) {
            // Reverse order matters when children animate the same value: the earliest one's start
            // value is written last and stays.
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->tween) it->tween->Rewind();
            // Below 0, so that callbacks placed at 0 fire again.
            lastTime_ = -1;
        } else {
            lastTime_ = end;
        }
    }
    Play(lastTime_, SeqTime(loop, local));
}

void SequenceCore::Play(double from, double to) {
    lastTime_ = to;
    if (to >= from) {
        for (size_t i = 0; i < items.size() && !killed; ++i) {
            Item& it = items[i];
            if (it.callback) {
                // The start is excluded and the end included, so a callback at 1 fires in a step
                // from 0 to 1 but not in the next from 1 to 2. Backwards the bounds swap, so one
                // at the turning point does not fire twice.
                if (it.at > from && it.at <= to) it.callback();
            } else if (it.tween && to >= it.at) {
                // Children already passed are sent to their end, even when one step jumps over
                // them entirely.
                it.tween->Goto(std::min(to - it.at, it.tween->FullDuration()));
            }
        }
    } else {
        // Undone last to first, so earlier children have the final say; children that never
        // started have nothing to undo.
        for (size_t i = items.size(); i-- > 0 && !killed;) {
            Item& it = items[i];
            if (it.callback) {
                if (it.at >= to && it.at < from) it.callback();
            } else if (it.tween && it.tween->started) {
                it.tween->Goto(std::clamp(to - it.at, 0.0, it.tween->FullDuration()));
            }
        }
    }
}

void SequenceCore::Rewind() {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->tween) it->tween->Rewind();
    // Back to the unplayed state, so a sequence nested in a restarting one plays its loops and
    // callbacks anew.
    lastLoop_ = -1;
    lastTime_ = -1;
    lastPos = -1;
}

// Searches nested sequences too, so a link held by any child counts as a link of the whole
// sequence.
bool SequenceCore::LinksTo(const void* p) const {
    if (TweenBase::LinksTo(p)) return true;
    for (const Item& it : items)
        if (it.tween && it.tween->LinksTo(p)) return true;
    return false;
}

bool SequenceCore::LinksToNode(const Node* n) const {
    if (TweenBase::LinksToNode(n)) return true;
    for (const Item& it : items)
        if (it.tween && it.tween->LinksToNode(n)) return true;
    return false;
}

}  // namespace eng
