// Plays named animations of one skeleton on numbered tracks: a current entry per track, a
// queue behind it, optional cross-fades, and Start / Complete / End / Event notices delivered
// both to the entry's own callbacks and to the state's listeners. Higher tracks are applied
// after lower ones and win where they key the same property.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace eng {

class Skeleton;
class AnimationState;

// Aligned to a cache line: what a frame's step reads sits in the entry's first one.
class alignas(64) TrackEntry {
    friend class AnimationState;
    // ---- read by every step (a quiet loop reads nothing else)
    double trackTime_ = 0;
    double fired_ = -1;  // events and completions up to this track time were fired
    // Below this track time nothing is left to fire: most steps of a loop without events, or
    // of a one-shot that has completed, skip the scan.
    double quietUntil_ = -std::numeric_limits<double>::infinity();
    double delayLeft_ = 0;  // head entry added to an empty track: seconds before it starts
    const AnimationData* animation_ = nullptr;
    std::shared_ptr<TrackEntry> next_;

  public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const Event&)>;

    // Set freely after SetAnimation / AddAnimation.
    float timeScale = 1;  // this entry's own speed

  private:
    bool mixing_ = false;  // from_ is being faded out
    bool loop_ = false;
    bool started_ = false;

  public:
    float mixDuration = 0;  // seconds of cross-fade from the entry it replaces (settable
                            // until the first step after it takes over)
    Callback onStart, onComplete, onEnd;
    EventCallback onEvent;

    const AnimationData* animation() const { return animation_; }  // nullptr: empty entry
    const std::string& animationName() const;
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    float delay() const { return delay_; }
    float duration() const { return animation_ ? animation_->duration : 0; }
    float trackTime() const { return static_cast<float>(trackTime_); }  // seconds played
    float animationTime() const;  // where in the animation the pose is taken
    int completeCount() const { return completeCount_; }
    bool IsComplete() const { return completeCount_ > 0; }
    bool started() const { return started_; }

  private:
    int track_ = 0;
    float delay_ = 0;
    double startAt_ = 0;  // queued: the previous entry's track time at which this one starts
    double mixTime_ = 0;
    int completeCount_ = 0;
    // What the entry replaced, kept for the cross-fade while mixing_ (the replaced entry
    // itself is gone).
    struct From {
        const AnimationData* animation = nullptr;
        bool loop = false;
        double trackTime = 0;
        float timeScale = 1;
        float AnimationTime() const;
    } from_;
};

// A weak handle to a track entry: reads as null once the entry has left its track. Through
// -> a null handle reaches a fresh scratch entry whose settings go nowhere, so
// `SetAnimation(0, name, false)->onComplete = f` with a missing name is logged, not a crash.
class TrackEntryRef {
  public:
    TrackEntryRef() = default;
    explicit TrackEntryRef(const std::shared_ptr<TrackEntry>& e) : p_(e) {}
    TrackEntry* get() const { return p_.lock().get(); }
    TrackEntry* operator->() const;
    explicit operator bool() const { return !p_.expired(); }

  private:
    std::weak_ptr<TrackEntry> p_;
};

struct AnimationStateListener {
    std::function<void(TrackEntry&)> start, complete, end;
    std::function<void(TrackEntry&, const Event&)> event;
};

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the data; every track is cleared first.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    float timeScale = 1;
    float defaultMix = 0;  // mixDuration given to new entries

    // Plays now, dropping what the track held or had queued. An unknown name logs and
    // returns a null handle, leaving the track as it was.
    TrackEntryRef SetAnimation(int track, std::string_view name, bool loop);
    // Queues behind the track's last entry: it starts when that one next completes (for a
    // looping one, at the end of the loop in progress), plus delay seconds. On an empty track
    // it starts after delay seconds. A negative delay counts as 0.
    TrackEntryRef AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Fades the track out to the pose it leaves behind over mixDuration, then clears it.
    TrackEntryRef SetEmptyAnimation(int track, float mixDuration);
    TrackEntryRef AddEmptyAnimation(int track, float mixDuration, float delay);
    // Ends the track's entries (End is delivered); the pose stays as it is.
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntryRef GetCurrent(int track) const;
    // "" when the track is empty.
    const std::string& CurrentAnimationName(int track) const;
    bool HasAnimation(std::string_view name) const;
    // 0 and a log line for an unknown name.
    float AnimationDuration(std::string_view name) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Listeners hear every entry of every track. The id removes it again (also from inside
    // one of its own callbacks).
    int AddListener(AnimationStateListener l);
    void RemoveListener(int id);

    // Advances every track by dt seconds (before this state's and the entries' time scales).
    void Update(float dt);
    // Writes the tracks' current values into the skeleton's parts and slots.
    void Apply(Skeleton& skeleton) const;

  private:
    enum class Notice { Start, Complete, End, Event };
    struct Queued {
        Notice kind;
        std::shared_ptr<TrackEntry> entry;
        const Event* event;
    };

    std::shared_ptr<TrackEntry> NewEntry(int track, const AnimationData* anim, bool loop);
    const AnimationData* Lookup(std::string_view name, const char* op) const;
    std::shared_ptr<TrackEntry>& Slot(int track);
    void Replace(int track, std::shared_ptr<TrackEntry> entry);
    TrackEntryRef Queue(int track, std::shared_ptr<TrackEntry> entry, float delay);
    void EndQueue(TrackEntry& e);
    void UpdateTrack(int track, double dt);
    void Fire(TrackEntry& e, double from, double to, bool leavesAtTo = false);
    static double NextNotice(const TrackEntry& e, double after);
    void Push(Notice kind, const std::shared_ptr<TrackEntry>& e, const Event* ev = nullptr);
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<std::pair<int, AnimationStateListener>> listeners_;
    std::vector<Queued> queue_;
    int nextListenerId_ = 1;
    bool draining_ = false;
};

}  // namespace eng
