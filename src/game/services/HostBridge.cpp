/*
 * Keeps one bridge per World, routes host messages to receivers by name and reads HostValue
 * variants leniently. Of fills an empty slot with a desktop host, so another host must be given to
 * Set before the first lookup if it is to serve from the start.
 */
#include "game/services/HostBridge.h"

#include "engine/scene/World.h"
#include "game/services/DesktopHost.h"

namespace ct {

namespace {
struct HostSlot {
    std::shared_ptr<HostBridge> bridge;
};
}  // namespace

bool HostBool(const HostValue& v, bool def) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return def;
}

int HostInt(const HostValue& v, int def) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    return def;
}

double HostDouble(const HostValue& v, double def) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    // An int 5 reads as 5.0 here, but HostInt does not narrow: a double 5.0 gives its def.
    if (auto* i = std::get_if<int>(&v)) return *i;
    return def;
}

std::string HostString(const HostValue& v, std::string_view def) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return std::string(def);
}

void HostBridge::SetReceiver(const std::string& name, Receiver receiver) {
    receivers_[name] = std::move(receiver);
}

void HostBridge::RemoveReceiver(const std::string& name) {
    receivers_.erase(name);
}

void HostBridge::SendMessage(std::string_view receiver, std::string_view method,
                             std::string_view text) {
    auto it = receivers_.find(receiver);
    // An empty function counts as unregistered, since calling it would throw.
    if (it == receivers_.end() || !it->second) {
        eng::Log::Error("host message to " + std::string(receiver) + "." + std::string(method) +
                        ": no such receiver");
        return;
    }
    Receiver r = it->second;  // the receiver may replace itself while it runs
    r(method, text);
}

HostBridge& HostBridge::Of(eng::World& world) {
    auto& slot = world.Service<HostSlot>();
    if (!slot.bridge) slot.bridge = std::make_shared<DesktopHost>(world);
    return *slot.bridge;
}

HostBridge* HostBridge::Current() {
    eng::World* w = eng::World::Current();
    return w ? &Of(*w) : nullptr;
}

// Receivers stay with the bridge they were registered on and do not move to the new one. Setting
// null makes the next Of create a desktop host.
void HostBridge::Set(eng::World& world, std::shared_ptr<HostBridge> bridge) {
    world.Service<HostSlot>().bridge = std::move(bridge);
}

}  // namespace ct
