/*
 * Turns changes of a behaviour's enabled and asleep flags into hook calls and notices to its
 * World.
 */
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace eng {

World& Component::world() const {
    return node_->world();
}
const std::string& Component::name() const {
    return node_->name;
}
void Component::Load(const nlohmann::json&) {}

bool Component::isActiveAndEnabled() const {
    return node_ && !destroyed_ && enabledSelf() && node_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Before Awake only the flag is stored; no hook runs.
    if (!awoken_ || IsDestroyed()) return;
    bool on = e && node().activeInHierarchy();
    // Comparing with enableNotified_ keeps OnEnable and OnDisable paired: enabling under an
    // inactive node calls neither.
    if (on && !enableNotified_) {
        world().MarkEnabled(*this, true);
        OnEnable();
    } else if (!on && enableNotified_) {
        world().MarkEnabled(*this, false);
        OnDisable();
        world().NotifyComponentDisabled(*this);
    }
}

void Behaviour::SetUpdatesAsleep(bool asleep) {
    if (asleep_ == asleep) return;
    asleep_ = asleep;
    // Without a node there is no World to tell, so only the flag changes.
    if (node_) world().RefreshSleep(*this);
}

}  // namespace eng
