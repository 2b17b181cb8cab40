// The inside of tweens, for the tween system's own files: a tween's timeline (delay, loops,
// ease) turns a position in seconds into progress 0..1 and renders it; each kind applies the
// progress to its value. Sequences place child tweens and callbacks on one timeline.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Path.h"
#include "engine/time/Tween.h"

namespace eng {

class Node;

class TweenBase {
  public:
    TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;
    virtual ~TweenBase();

    // Fields in the order a step reads them: the per-frame ones share the first cache lines.
    // ---- options and state
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool started = false;  // from-values captured
    bool killed = false;
    bool inSequence = false;
    float delay = 0;
    float duration = 0;  // one loop
    int loops = 1;       // -1: forever
    int64_t createdFrame = 0;
    double lastPos = -1;  // the position last rendered; -1 before the first
    std::function<void()> onUpdate, onComplete;

    // ---- links: what ends the tween when destroyed (kept counted by the system)
    Component* owner = nullptr;
    Node* target = nullptr;
    Tweens* sys = nullptr;
    TweenBase* parent = nullptr;  // the sequence holding it
    uint32_t slot = 0, gen = 0;   // where the system keeps it while top level
    std::string id;

    bool Infinite() const { return loops < 0 && duration > 0; }
    int LoopCount() const {
        return loops < 0 ? (Infinite() ? 1 << 30 : 1) : (loops < 1 ? 1 : loops);
    }
    // Delay plus every loop; a huge number when looping forever.
    double FullDuration() const;
    double Position() const { return lastPos < 0 ? 0 : lastPos; }

    // Top level: moves on by dt seconds. True once at its end.
    bool Advance(double dt);
    // Renders the state at pos (clamped to the timeline) and fires the callbacks passed on the
    // way. True when pos is the end.
    bool Goto(double pos);
    // Back to the state before it played (a restarting sequence replays it).
    virtual void Rewind();
    // Shows the end of the loop in progress (completing a tween that loops forever).
    void FinishLoop();

    virtual bool LinksTo(const void* p) const { return owner == p || target == p; }
    virtual bool LinksToNode(const Node* n) const;

  protected:
    // Captures the from-values the first time the tween plays (after its delay).
    virtual void Startup() {}
    // Shows loop `loop` at `local` seconds into it.
    virtual void Render(int loop, double local);
    virtual void Apply(float eased) = 0;
};

template <class T>
class ValueTween final : public TweenBase {
  public:
    std::function<T()> get;
    std::function<void(T)> set;
    T from{}, to{};

  protected:
    void Startup() override {
        if (get) from = get();
    }
    void Apply(float e) override;
};

class CountTween final : public TweenBase {
  public:
    int from = 0, to = 0;
    std::function<void(int)> set;

  protected:
    void Apply(float e) override;

  private:
    bool hasLast_ = false;
    int last_ = 0;
};

class PathTween final : public TweenBase {
  public:
    std::vector<Vec3> points;
    PathType type = PathType::CatmullRom;
    bool local = false;

  protected:
    void Startup() override;
    void Apply(float e) override;

  private:
    Path path_;
};

class SequenceCore final : public TweenBase {
  public:
    struct Item {
        double at = 0;
        std::unique_ptr<TweenBase> tween;  // or
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double lastAppendAt = 0;

    // Places an item and grows the sequence to hold it.
    void Add(double at, std::unique_ptr<TweenBase> tween, std::function<void()> callback);
    void ShiftAll(double by);
    double End() const;  // where Append puts the next item

    void Rewind() override;
    bool LinksTo(const void* p) const override;
    bool LinksToNode(const Node* n) const override;

  protected:
    void Render(int loop, double local) override;
    void Apply(float) override {}

  private:
    double SeqTime(int loop, double local) const;
    void Play(double from, double to);

    int lastLoop_ = -1;
    double lastTime_ = -1;  // sequence time last played to; -1 before the start
};

}  // namespace eng
