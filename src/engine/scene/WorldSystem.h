// A per-World module stepped once per frame at a fixed place in the frame order
// (routines, tweens, animations, input, ...). Each system says where with its phase.
#pragma once

namespace eng {

class Component;
class Node;
class World;

namespace Phase {
constexpr int Input = 100;       // touches: the interface first, then scene gestures
constexpr int Update = 200;      // Behaviour::Update (built in)
constexpr int LateUpdate = 250;  // Behaviour::LateUpdate (built in)
constexpr int Routines = 300;    // due routines and delayed calls
constexpr int Tweens = 400;
constexpr int Animations = 500;  // skeletal stand-in and particles
constexpr int Layout = 600;      // interface layout rebuilds
constexpr int Destroy = 900;     // end-of-frame destruction (built in)
constexpr int EndOfFrame = 950;  // routines waiting for the end of the frame
constexpr int Observe = 1000;    // watchers of whole frames (replays), after everything else
}  // namespace Phase

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    // Systems with the same phase run in the order they were first asked for.
    virtual int phase() const = 0;
    virtual void Step(World& world) = 0;

    // Lifetime news, so a system can end what an object owns (routines, tweens, delayed calls).
    // Disabled: the component stopped being active and enabled (its node or an ancestor was
    // deactivated, the behaviour was disabled, or it is ending). Destroyed: it is gone for good;
    // the object's memory is still valid during the call.
    virtual void OnComponentDisabled(Component& /*component*/) {}
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    virtual void OnNodeDestroyed(Node& /*node*/) {}
};

}  // namespace eng
