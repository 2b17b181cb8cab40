// Components live on nodes. A Behaviour is a component with an enabled flag and the per-frame
// hooks; the game's managers, stations, foods, guests and screens are Behaviours.
#pragma once

#include <cstdint>

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class Node;
class World;
class Behaviour;

class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    World& world() const;
    const std::string& name() const;
    bool IsDestroyed() const { return destroyed_; }
    std::shared_ptr<Component> SharedSelf() { return shared_from_this(); }

    // Reads the fields a prefab sets on this component. Unknown fields are ignored.
    virtual void Load(const nlohmann::json& fields);

    // Called once when the component is on its node (after a prefab's fields are loaded).
    virtual void Awake() {}
    // Called when the component becomes active and enabled / stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A plain component is always "enabled"; Behaviour overrides this.
    virtual bool enabledSelf() const { return true; }
    bool isActiveAndEnabled() const;

  protected:
    Component() = default;

  private:
    friend class Node;
    friend class World;
    friend class Behaviour;
    Node* node_ = nullptr;  // the owning node outlives its components
    bool destroyed_ = false;
    bool awoken_ = false;
    bool enableNotified_ = false;     // OnEnable was delivered and OnDisable not yet
    Behaviour* behaviour_ = nullptr;  // this, when it is a Behaviour (set when attached)
};

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool enabledSelf() const override { return enabled_; }
    // isActiveAndEnabled without the virtual call, for the loops that run every frame.
    bool ActiveAndEnabled() const;

    virtual void Start() {}
    // The plain hooks note that the type has nothing to do each frame, so the World stops
    // calling them (most of the game's behaviours override neither).
    virtual void Update() { hooks_ &= ~kUpdateHook; }
    virtual void LateUpdate() { hooks_ &= ~kLateUpdateHook; }
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // A behaviour whose Update has nothing to do for a while (an idle guest, a decoration
    // nobody holds) sleeps: the frame skips it without touching it, exactly as if its Update
    // returned at once. Whatever gives it work again wakes it; a wake from an Update earlier
    // in the same frame still has it run in that frame. Start is never skipped.
    void SleepUpdates() { SetUpdatesAsleep(true); }
    void WakeUpdates() { SetUpdatesAsleep(false); }
    bool updatesAsleep() const { return asleep_; }

  private:
    friend class World;
    void SetUpdatesAsleep(bool asleep);
    static constexpr uint8_t kUpdateHook = 1, kLateUpdateHook = 2;
    bool enabled_ = true;
    bool started_ = false;
    bool asleep_ = false;
    uint8_t hooks_ = kUpdateHook | kLateUpdateHook;  // overridden until a call shows otherwise
    uint64_t seq_ = 0;                               // creation order: behaviours tick in it
};

}  // namespace eng
