// The host of the desktop program: answers the named calls the phone's host activity, ad SDK
// and analytics SDK answer. Rewarded videos are a countdown overlay in the World; analytics
// go as JSON lines to a file of the persistent-data folder. Settings choose what it answers,
// among them a no-fill mode in which no video is ever available.
#pragma once

#include <memory>
#include <string>

#include "game/services/AnalyticsLog.h"
#include "game/services/HostBridge.h"

namespace eng {
class World;
}

namespace ct {

class DesktopAdService;
class DesktopAnalyticsService;
class DesktopActivity;
class DesktopNullService;
class DesktopCommonUtils;

struct DesktopHostSettings {
    bool rewardVideoAvailable = true;  // false: the SDK never has a video (no fill)
    double rewardVideoSeconds = 5;     // length of the stand-in video, real seconds
    bool showStoreUI = true;           // the store strip on the main screen
    bool showAgePanel = false;
    std::string copyRight;
    std::string channelName = "desktop";
    std::string versionName = CT_VERSION;
    int versionCode = 1;
    std::string location;
    size_t analyticsMaxBytes = AnalyticsLog::kDefaultMaxBytes;
};

class DesktopHost : public HostBridge {
  public:
    static constexpr const char* kAdsClass = "com.quillory.ads.AdsManager";
    static constexpr const char* kThinkingClass = "com.quillory.analytics.thinking.ThinkingManager";
    static constexpr const char* kAnalyticsClass = "com.quillory.analytics.Analytics";
    static constexpr const char* kCommonUtilsClass = "com.quillory.utils.CommonUtils";

    explicit DesktopHost(eng::World& world, DesktopHostSettings settings = {});
    ~DesktopHost() override;

    HostObject* GetStatic(std::string_view className) override;
    HostObject* Activity() override;

    DesktopHostSettings& settings() { return settings_; }
    eng::World& world() { return world_; }
    // The analytics file, made on first use under the World's persistent-data folder.
    AnalyticsLog& analyticsLog();
    DesktopAdService& ads() { return *ads_; }

    // The World's bridge when it is a desktop host, else null.
    static DesktopHost* Of(eng::World& world);

  private:
    eng::World& world_;
    DesktopHostSettings settings_;
    std::unique_ptr<AnalyticsLog> log_;
    std::unique_ptr<DesktopActivity> activity_;
    std::unique_ptr<DesktopAdService> ads_;
    std::unique_ptr<DesktopAnalyticsService> thinking_;
    std::unique_ptr<DesktopNullService> reyun_;
    std::unique_ptr<DesktopCommonUtils> utils_;
};

}  // namespace ct
