/*
 * Forwards named calls from the game to a World's host and turns the answers into plain values.
 * ExternalMethodManager reaches the host activity through Invoke; PlatformFun and CommonUtils
 * reach the utilities object of the current World through CallUtils. A missing World or host
 * object ends in an empty HostValue, which the Host readers turn into false, 0 or empty text, so
 * callers need no checks of their own.
 */
#include "game/services/ExternalMethodManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace ct {

namespace {

// The optional tells "not asked yet" from "answered with empty text".
struct ChannelCache {
    std::optional<std::string> name;
};

HostValue CallUtils(const char* method, std::vector<HostValue> args = {}) {
    HostBridge* bridge = HostBridge::Current();
    HostObject* utils = bridge ? bridge->GetStatic(CommonUtils::kAndroidClass) : nullptr;
    if (!utils) return {};
    return utils->Call(method, args);
}

}  // namespace

ExternalMethodManager& ExternalMethodManager::GetInstance() {
    eng::World* w = eng::World::Current();
    if (!w) {
        static ExternalMethodManager none;  // no World: every call does nothing
        return none;
    }
    return Of(*w);
}

ExternalMethodManager& ExternalMethodManager::Of(eng::World& world) {
    auto& m = world.Service<ExternalMethodManager>();
    // Set on each lookup, because a manager made on first use starts with a null world and Invoke
    // would then do nothing.
    m.world = &world;
    return m;
}

HostValue ExternalMethodManager::Invoke(const std::string& name,
                                        const std::vector<HostValue>& args) {
    // Logged before the checks, so a call shows in the log even when no host takes it.
    eng::Log::Info("invoke mehod == " + name);
    if (!world) return {};
    HostObject* activity = HostBridge::Of(*world).Activity();
    if (!activity) return {};
    return activity->Call(name, args);
}

void ExternalMethodManager::InvokeAndroidMethod(const std::string& name,
                                                const std::vector<HostValue>& args) {
    Invoke(name, args);
}

bool ExternalMethodManager::InvokeAndroidMethodBool(const std::string& name,
                                                    const std::vector<HostValue>& args) {
    return HostBool(Invoke(name, args));
}

std::string ExternalMethodManager::InvokeAndroidMethodString(const std::string& name,
                                                             const std::vector<HostValue>& args) {
    return HostString(Invoke(name, args));
}

std::string PlatformFun::GetChannelName() {
    eng::World* w = eng::World::Current();
    if (!w) return "";
    auto& cache = w->Service<ChannelCache>();
    // The first answer is kept even when empty; a bridge set afterwards is not asked again in this
    // World.
    if (!cache.name)
        cache.name = HostString(CallUtils("getMetaData", {std::string("CHANNEL_NAME")}));
    return *cache.name;
}

std::string PlatformFun::GetVerName() {
    return HostString(CallUtils("getVerName"));
}
int PlatformFun::GetVerCode() {
    return HostInt(CallUtils("getVerCode"));
}
std::string PlatformFun::GetLacation() {
    return HostString(CallUtils("getLocation"));
}

void CommonUtils::ShowAppleSystemCommentDialog() {
    CallUtils("showAppleSystemCommentDialog");
}

}  // namespace ct
