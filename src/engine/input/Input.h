// Touch dispatch of one World. Sources (window, control interface, tests) queue touches; at the
// input phase each queued touch goes first to the interface, then, unless it began on an
// interface element that keeps it, to the scene's touch listeners (the gesture recognisers).
#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

class World;

// The interface's side of the dispatch: sees every touch before the scene does.
class TouchInterceptor {
  public:
    virtual ~TouchInterceptor() = default;
    // Called for every touch in order. For a Began touch the answer says whether the touch
    // landed on an element that keeps it from the scene; for the other phases it is ignored
    // (a touch keeps the fate of its Began).
    virtual bool InterceptTouch(const Touch& touch) = 0;
};

class Input : public WorldSystem {
  public:
    explicit Input(World& world);
    int phase() const override { return Phase::Input; }
    void Step(World& world) override;

    // Queues a touch for the next input phase. The id, phase and position are the source's;
    // delta (since the finger's previous queued touch) and time are filled in here.
    void InjectTouch(Touch touch);
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchUp(int id, Vec2 position);
    void TouchUp(int id);  // at the finger's last position
    void TouchCancel(int id);
    size_t queuedCount() const { return queue_.size(); }

    // Scene listeners hear touches the interface let through, in the order they were added.
    // A listener must remove itself before it goes away.
    void AddListener(SceneTouchListener* listener);
    void RemoveListener(SceneTouchListener* listener);
    void SetInterceptor(TouchInterceptor* interceptor) { interceptor_ = interceptor; }
    TouchInterceptor* interceptor() const { return interceptor_; }

    // The touches of the current frame: every finger down (Stationary when it did not move
    // this frame) plus those that ended this frame, in the order the fingers went down.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;
    bool IsFingerDown(int id) const;
    // True while the finger's touch began on an interface element that keeps it.
    bool IsOverInterface(int id) const;
    // An id that no finger down or queued uses, for synthetic taps.
    int FreeFingerId() const;

  private:
    struct Finger {
        int id = 0;
        bool blocked = false;  // began on the interface: the scene never hears it
    };
    struct LastQueued {
        int id = 0;
        Vec2 position;
        bool down = false;
    };
    void Dispatch(const Touch& t);
    void DeliverToScene(const Touch& t);
    void RecordCurrent(const Touch& t);
    Finger* FindFinger(int id);
    LastQueued& Last(int id);

    World& world_;
    TouchInterceptor* interceptor_ = nullptr;
    std::vector<SceneTouchListener*> listeners_;
    std::vector<Touch> queue_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<LastQueued> lastQueued_;
};

}  // namespace eng
