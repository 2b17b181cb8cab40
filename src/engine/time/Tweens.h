// The World's tween system at Phase::Tweens: makes tweens and sequences and steps them in
// creation order. Tweens run in scaled time unless marked unscaled, so at time scale 0 scaled
// tweens stand still while unscaled ones go on. A tween belongs to its owner component and to
// the node it moves: destroying either kills it silently. Reached as world.System<eng::Tweens>().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/WorldSystem.h"
#include "engine/time/Path.h"
#include "engine/time/Tween.h"

namespace eng {

class Node;

class Tweens : public WorldSystem {
  public:
    explicit Tweens(World& world);
    ~Tweens() override;

    int phase() const override { return Phase::Tweens; }
    void Step(World& world) override;
    void OnComponentDestroyed(Component& c) override;
    void OnNodeDestroyed(Node& n) override;

    // A tween starts playing in the tween step of the frame it was made in, from the value the
    // getter gives once its delay is over. A duration of 0 completes in that first step.
    // T is float, Vec2, Vec3 or Color.
    template <class T>
    Tween To(Component* owner, std::function<T()> get, std::function<void(T)> set, T to,
             float duration);
    // Counts from..to; set hears each integer value once as it is reached.
    Tween CountUp(Component* owner, int from, int to, float duration, std::function<void(int)> set);

    // ---- a node's transform
    Tween Move(Node& node, Vec3 to, float duration);            // world position
    Tween MoveLocal(Node& node, Vec3 to, float duration);       // local position
    Tween Scale(Node& node, Vec3 to, float duration);           // local scale
    Tween Scale(Node& node, float to, float duration);          // uniform x and y, z kept
    Tween Rotate(Node& node, float toDegrees, float duration);  // local z rotation
    // From the node's position along a curve: through the points (Catmull-Rom), or through
    // groups of (control 1, control 2, end point) (cubic Bézier). Constant speed.
    Tween MovePath(Node& node, std::vector<Vec3> points, float duration,
                   PathType type = PathType::CatmullRom, bool local = false);

    Sequence NewSequence(Component* owner = nullptr);

    // ---- groups; each returns how many tweens it touched
    int KillAll(Component* owner, bool complete = false);
    // The node's tweens: those moving it and those owned by its components.
    int KillAll(Node* node, bool complete = false);
    // Top-level tweens and sequences with this id (not tweens inside sequences).
    int KillById(std::string_view id, bool complete = false);
    int PauseById(std::string_view id);
    int ResumeById(std::string_view id);
    size_t ActiveCount() const { return live_; }

  private:
    friend class Tween;
    friend class Sequence;
    friend class TweenBase;

    struct Slot {
        std::unique_ptr<TweenBase> tween;
        uint32_t gen = 0;
    };
    struct OrderEntry {
        uint32_t slot, gen;
    };

    Tween Add(std::unique_ptr<TweenBase> t, Component* owner, Node* target, float duration);
    TweenBase* Find(uint32_t slot, uint32_t gen) const;
    // Ends the tween now or, while tweens are running, once they are done.
    void Free(uint32_t slot, uint32_t gen);
    // Takes a tween out of the stepping list (to go into a sequence).
    std::unique_ptr<TweenBase> Detach(uint32_t slot, uint32_t gen);
    void Finish(uint32_t slot, bool complete);
    template <class Pred>
    int ForEachTop(Pred pred, bool complete);
    void Link(const void* p, TweenBase* t);
    void Unlink(const void* p, TweenBase* t);
    int KillLinked(const void* p, bool complete);
    void Sweep();

    World& world_;
    // Owner components and target nodes -> the tweens (maybe inside sequences) naming them.
    std::unordered_map<const void*, std::vector<TweenBase*>> links_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<OrderEntry> order_;  // creation order; stale entries skipped and swept
    std::vector<std::unique_ptr<TweenBase>> graveyard_;
    size_t live_ = 0;
    size_t stale_ = 0;
    int busy_ = 0;  // > 0 while tween code runs: frees wait in the graveyard
};

// ---- conveniences on the World of a node or component
Tween TweenMove(Node& node, Vec3 to, float duration);
Tween TweenMoveLocal(Node& node, Vec3 to, float duration);
Tween TweenScale(Node& node, Vec3 to, float duration);
Tween TweenRotate(Node& node, float toDegrees, float duration);
Tween TweenPath(Node& node, std::vector<Vec3> points, float duration,
                PathType type = PathType::CatmullRom);
Tween TweenFloat(Component& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration);
Tween TweenCountUp(Component& owner, int from, int to, float duration,
                   std::function<void(int)> set);
Sequence NewSequence(Component& owner);
int KillTweens(Component& owner, bool complete = false);

}  // namespace eng
