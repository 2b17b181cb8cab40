// The host objects of the desktop host, one per host class: the activity, the ad SDK, the
// analytics SDK, the attribution SDK and the device utilities. Each answers its named methods.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/services/HostBridge.h"
#include "game/services/RewardVideoOverlay.h"

namespace ct {

class DesktopHost;

class DesktopActivity : public HostObject {
  public:
    explicit DesktopActivity(DesktopHost& host) : host_(host) {}
    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override;

  private:
    DesktopHost& host_;
};

// The ad SDK: a rewarded video is a countdown overlay; every change of state goes back as the
// SDK's state message to "AdsManager"."Callback".
class DesktopAdService : public HostObject {
  public:
    static constexpr const char* kReceiver = "AdsManager";
    static constexpr const char* kCallback = "Callback";

    explicit DesktopAdService(DesktopHost& host) : host_(host) {}
    ~DesktopAdService() override;
    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override;

    // The stand-in video now playing, or null.
    RewardVideoOverlay* overlay() const { return overlay_.get(); }
    // The "scene" text of the video playing (or last played).
    const std::string& lastScene() const { return scene_; }

  private:
    void Send(std::string_view message);
    void LoadReward();
    void ShowReward(std::string scene);
    void OnVideoEnd(bool completed);

    DesktopHost& host_;
    eng::Ref<RewardVideoOverlay> overlay_;
    std::string scene_;
};

// The analytics SDK: every event and user property becomes one line of the analytics file.
class DesktopAnalyticsService : public HostObject {
  public:
    explicit DesktopAnalyticsService(DesktopHost& host) : host_(host) {}
    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override;

  private:
    DesktopHost& host_;
};

// A host class whose calls the desktop accepts and ignores.
class DesktopNullService : public HostObject {
  public:
    explicit DesktopNullService(std::string name) : name_(std::move(name)) {}
    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override;

  private:
    std::string name_;
};

// Device utilities: channel name, version, location, the rating prompt.
class DesktopCommonUtils : public HostObject {
  public:
    explicit DesktopCommonUtils(DesktopHost& host) : host_(host) {}
    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override;

  private:
    DesktopHost& host_;
};

}  // namespace ct
