/*
 * Turns each typed logging call into a method name and an argument list, and sends them to the SDK
 * object found through the World's HostBridge. The names and the argument order are the contract
 * with the host side, which the compiler can't check, so a change here needs the same change
 * there. When the lookup finds no SDK object, the call is dropped after at most one error per
 * World, and callers get no result either way.
 */
#include "game/services/PtAnalytics.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/services/HostBridge.h"

namespace ct {

namespace {

// Kept as a World service rather than a static, so each World reports a missing SDK for itself.
struct MissingLogged {
    bool logged = false;
};

// Looks the SDK up again on each call instead of caching the pointer. The method name is passed
// through as is, and args must already be in the order the SDK method expects.
void CallSdk(eng::World& w, const char* method, std::vector<HostValue> args) {
    HostObject* sdk = PtAnalytics::instance(w);
    if (!sdk) {
        auto& once = w.Service<MissingLogged>();
        if (!once.logged) eng::Log::Error("analytics: the host has no analytics SDK");
        once.logged = true;
        return;
    }
    sdk->Call(method, args);
}

}  // namespace

HostObject* PtAnalytics::instance(eng::World& world) {
    return HostBridge::Of(world).GetStatic(kAndroidClass);
}

void PtAnalytics::logPageViewBeginEventWithPage(eng::World& w, const std::string& page,
                                                const std::string& list) {
    CallSdk(w, "logPageViewBeginEventWithPage", {page, list});
}

void PtAnalytics::logPageViewEndEventWithPage(eng::World& w, const std::string& page,
                                              const std::string& list) {
    CallSdk(w, "logPageViewEndEventWithPage", {page, list});
}

void PtAnalytics::logClickEventWithPage(eng::World& w, const std::string& page,
                                        const std::string& container, const std::string& action,
                                        const std::string& list) {
    CallSdk(w, "logClickEventWithPage", {page, container, action, list});
}

void PtAnalytics::logShowEventWithPage(eng::World& w, const std::string& page,
                                       const std::string& container, const std::string& action,
                                       const std::string& list) {
    CallSdk(w, "logShowEventWithPage", {page, container, action, list});
}

void PtAnalytics::logTaskEventWithPage(eng::World& w, const std::string& page,
                                       const std::string& container, const std::string& action,
                                       bool status, const std::string& list) {
    // status sits between action and list, which makes this a five-argument call where click and
    // show events have four.
    CallSdk(w, "logTaskEventWithPage", {page, container, action, status, list});
}

// json is a bare object, as made by TakeMap, and not the array that the page events send.
void PtAnalytics::setUserProperty(eng::World& w, const std::string& json, bool once) {
    CallSdk(w, "setUserProperty", {json, once});
}

void PtAnalytics::addUserProperty(eng::World& w, const std::string& json) {
    CallSdk(w, "addUserProperty", {json});
}

// The unqualified kAndroidClass resolves to this class's own constant, so the same lookup as in
// PtAnalytics finds a different host class.
HostObject* Analytics::instance(eng::World& world) {
    return HostBridge::Of(world).GetStatic(kAndroidClass);
}

void Analytics::LogReYunEvent(const std::string& /*name*/) {}

}  // namespace ct
