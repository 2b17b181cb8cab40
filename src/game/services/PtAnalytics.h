// The analytics bridges to the host's analytics SDK. PtAnalytics carries the game's events and
// user properties; Analytics is the attribution SDK, of which the game uses one call.
#pragma once

#include <string>

namespace eng {
class World;
}

namespace ct {

class HostObject;

class PtAnalytics {
  public:
    static constexpr const char* kAndroidClass = "com.quillory.analytics.thinking.ThinkingManager";

    // The SDK-side instance; null when the host has none, and then every call is skipped
    // (logged once per World).
    static HostObject* instance(eng::World& world);

    static void logPageViewBeginEventWithPage(eng::World& w, const std::string& page,
                                              const std::string& list);
    static void logPageViewEndEventWithPage(eng::World& w, const std::string& page,
                                            const std::string& list);
    static void logClickEventWithPage(eng::World& w, const std::string& page,
                                      const std::string& container, const std::string& action,
                                      const std::string& list);
    static void logShowEventWithPage(eng::World& w, const std::string& page,
                                     const std::string& container, const std::string& action,
                                     const std::string& list);
    static void logTaskEventWithPage(eng::World& w, const std::string& page,
                                     const std::string& container, const std::string& action,
                                     bool status, const std::string& list);
    static void setUserProperty(eng::World& w, const std::string& json, bool once);
    static void addUserProperty(eng::World& w, const std::string& json);
};

class Analytics {
  public:
    static constexpr const char* kAndroidClass = "com.quillory.analytics.Analytics";
    static HostObject* instance(eng::World& world);
    // The attribution event of the first won level. It reaches nothing: the attribution SDK
    // is not wired in this game.
    static void LogReYunEvent(const std::string& name);
};

}  // namespace ct
