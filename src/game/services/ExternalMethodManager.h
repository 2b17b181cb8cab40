// Named calls on the host activity from screens: continue buttons, terms of use, feedback,
// whether the store and the age panel show. One per World, made on first use.
#pragma once

#include <string>
#include <vector>

#include "game/services/HostBridge.h"

namespace eng {
class World;
}

namespace ct {

class ExternalMethodManager {
  public:
    static ExternalMethodManager& GetInstance();  // of the current World
    static ExternalMethodManager& Of(eng::World& world);

    // Logs "invoke mehod == " + name, then calls it. Without a host activity: nothing.
    void InvokeAndroidMethod(const std::string& name, const std::vector<HostValue>& args = {});
    // The host's answer; false / "" without a host or when it answers something else.
    bool InvokeAndroidMethodBool(const std::string& name, const std::vector<HostValue>& args = {});
    std::string InvokeAndroidMethodString(const std::string& name,
                                          const std::vector<HostValue>& args = {});

    eng::World* world = nullptr;

  private:
    HostValue Invoke(const std::string& name, const std::vector<HostValue>& args);
};

// Device utilities of the host.
class PlatformFun {
  public:
    // The host's distribution channel ("CHANNEL_NAME"), asked once per World and kept.
    static std::string GetChannelName();
    static std::string GetVerName();
    static int GetVerCode();
    static std::string GetLacation();
};

class CommonUtils {
  public:
    static constexpr const char* kAndroidClass = "com.quillory.utils.CommonUtils";
    // The system rating prompt.
    static void ShowAppleSystemCommentDialog();
};

}  // namespace ct
