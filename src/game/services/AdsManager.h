// The ad bridge: calls the host's ad SDK by method name and turns the SDK's state messages and
// string callbacks into event slots. One scene object that lives as long as the World.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/HostBridge.h"
#include "game/services/Signal.h"

namespace ct {

class AdsManager : public eng::Behaviour {
  public:
    static constexpr const char* kAndroidClass = "com.quillory.ads.AdsManager";
    static constexpr const char* kNodeName = "AdsManager";
    // Declared beside the state messages; it raises nothing.
    static constexpr const char* NEED_SHOW_GDPR = "NEED_SHOW_GDPR";

    // The one bridge of the current World (or of world), made on first use.
    static AdsManager* instance();
    static AdsManager* Instance(eng::World& world);

    bool isInitAdsSucceed = false;

    // One slot per SDK state message.
    Signal<> onInitAdsSucceed, onInitAdsFailed;
    Signal<> onSplashRequest, onSplashLoaded, onSplashLoadedFailed, onSplashImpression;
    Signal<> onBannerImpression, onBannerClick, onBannerLoadedFailed;
    Signal<> onInterstitialRequest, onInterstitialLoaded, onInterstitialLoadedFailed,
        onInterstitialOpen, onInterstitialClose, onInterstitialClick;
    Signal<> onRewardRequest, onRewardLoaded, onRewardLoadFialed, onRewardOpen, onRewardInterrupt,
        onRewardPlayError, onRewardComplete, onRewardClick;
    Signal<> onNativeLoaded, onNativeLoadedFailed, onNativeOpen, onNativeClick, onNativeClose;
    Signal<> onIntersPageLoaded, onIntersPageLoadedFailed, onIntersPageOpen, onIntersPageClose,
        onIntersPageClick;
    // The SDK's string callbacks.
    Signal<const std::string&> onGetAdvertismentID, onImpressionDataCallback, onAnalyticsCallback,
        onReyunAttributionCallback, onRewardSecretKeyCallback, onAbnormalUserCallback;

    void Awake() override;
    void OnDestroy() override;

    // ---- calls to the SDK
    void Init();
    bool IsAvailableRewardVideo();
    void ShowRewardVideo(const std::string& scenes);
    bool IsAvailableInterstitial();
    void ShowInterstitial(const std::string& scenes);
    bool IsAvailableIntersPage();
    void ShowIntersPage(const std::string& scenes);
    void ShowBanner(bool isTop);
    void HideBanenr();
    void LoadSplash(bool isTop);
    void ShowSplash();
    void LoadInterstitialAD();
    void LoadRewardedAD();
    void LoadNative(double w, double h);
    void ShowNative(double x, double y);
    void HideNative();
    bool IsAvailableNative();
    bool CheckGdprStatus();
    void AgreeGDPR(bool b);
    void AgreeCOPPA(bool b);
    std::string GetIPAddress();
    void SetAdSoundEnable(bool b);
    void SetTopOnChannel(const std::string& s);
    void SetTopOnSupChannel(const std::string& s);
    void ShowOpenOrInstallAppDialog();
    void SetDownloadDialog(bool b);
    bool IsValidUser();

    // ---- what the SDK sends
    // One state message; a message not in the table is ignored.
    void Callback(std::string_view message);
    void GetIDCallback(const std::string& id);
    void ImpressionCallback(const std::string& data);
    void AnalyticsCallback(const std::string& network);
    void ReyunAttributionCallback(const std::string& s);
    void RewardSecretKeyCallback(const std::string& s);
    void AbnormalUserCallback(const std::string& json);

  private:
    // The SDK-side ad manager; null when the host has none.
    HostObject* handle();
    HostObject* activity();
    HostValue CallSdk(std::string_view method, std::vector<HostValue> args);
    void OnHostMessage(std::string_view method, std::string_view text);
};

}  // namespace ct
