/*
 * Carries ad traffic both ways between the game and the host's SDK. Outgoing methods pass a host
 * method name and arguments to CallSdk, which looks up the SDK object afresh each time and does
 * nothing when the host has none. Incoming messages reach the receiver set in Awake, and
 * OnHostMessage picks the handler by method name. State messages go through the kMessages table to
 * a signal without arguments, while the other callbacks log and raise a signal with their text.
 * Results of a request such as Init thus arrive later as signals, not as return values.
 */
#include "game/services/AdsManager.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace ct {

namespace {

// Held as a World service, so each World has its own bridge.
struct Slot {
    eng::Ref<AdsManager> instance;
};

using NoArg = Signal<> AdsManager::*;
struct MessageRow {
    std::string_view message;
    NoArg slot;
};

// The size has to equal the number of rows. A larger one would pad the array with an empty message
// and a null slot, and Callback would call through that null slot on an empty text.
constexpr std::array<MessageRow, 33> kMessages = {{
    {"INIT_SUCCEED", &AdsManager::onInitAdsSucceed},
    {"INIT_FAIL", &AdsManager::onInitAdsFailed},
    {"SPLASH_REQUEST", &AdsManager::onSplashRequest},
    {"SPLASH_LOADED", &AdsManager::onSplashLoaded},
    {"SPLASH_FAILED", &AdsManager::onSplashLoadedFailed},
    {"SPLASH_IMPRESSION", &AdsManager::onSplashImpression},
    {"BANNER_IMPRESSION", &AdsManager::onBannerImpression},
    {"BANNER_CLICK", &AdsManager::onBannerClick},
    {"BANNER_FAILED", &AdsManager::onBannerLoadedFailed},
    {"INTERSTITIAL_REQUESTING", &AdsManager::onInterstitialRequest},
    {"INTERSTITIAL_LOADED", &AdsManager::onInterstitialLoaded},
    {"INTERSTITIAL_FAILED", &AdsManager::onInterstitialLoadedFailed},
    {"INTERSTITIAL_OPEN", &AdsManager::onInterstitialOpen},
    {"INTERSTITIAL_CLOSE", &AdsManager::onInterstitialClose},
    {"INTERSTITIAL_CLICK", &AdsManager::onInterstitialClick},
    {"REWARD_REQUESTING", &AdsManager::onRewardRequest},
    {"REWARD_LOADED", &AdsManager::onRewardLoaded},
    {"REWARD_FAILED", &AdsManager::onRewardLoadFialed},
    {"REWARD_OPEN", &AdsManager::onRewardOpen},
    {"REWARD_CLOSE", &AdsManager::onRewardInterrupt},
    {"REWARD_PLAY_ERROR", &AdsManager::onRewardPlayError},
    {"REWARD_COMPLETE", &AdsManager::onRewardComplete},
    {"REWARD_CLICK", &AdsManager::onRewardClick},
    {"NATIVE_LOADED", &AdsManager::onNativeLoaded},
    {"NATIVE_FAILED", &AdsManager::onNativeLoadedFailed},
    {"NATIVE_OPEN", &AdsManager::onNativeOpen},
    {"NATIVE_CLICK", &AdsManager::onNativeClick},
    {"NATIVE_CLOSE", &AdsManager::onNativeClose},
    {"INTERSPAGE_LOADED", &AdsManager::onIntersPageLoaded},
    {"INTERSPAGE_FAILED", &AdsManager::onIntersPageLoadedFailed},
    {"INTERSPAGE_OPEN", &AdsManager::onIntersPageOpen},
    {"INTERSPAGE_CLOSE", &AdsManager::onIntersPageClose},
    {"INTERSPAGE_CLICK", &AdsManager::onIntersPageClick},
}};

}  // namespace

AdsManager* AdsManager::instance() {
    eng::World* w = eng::World::Current();
    return w ? Instance(*w) : nullptr;
}

// Tries the remembered bridge, then one already in the scene, and creates a node only when both
// are lacking, so this doesn't return null the way instance() does without a current World.
AdsManager* AdsManager::Instance(eng::World& world) {
    auto& slot = world.Service<Slot>();
    if (AdsManager* a = slot.instance.get()) return a;
    if (AdsManager* found = world.root()->GetComponentInChildren<AdsManager>(true)) {
        slot.instance = found;
        return found;
    }
    AdsManager* a = world.CreateNode(kNodeName)->AddComponent<AdsManager>();
    slot.instance = a;
    return a;
}

void AdsManager::Awake() {
    auto& slot = world().Service<Slot>();
    // The first bridge to wake keeps the slot; a later one doesn't displace it.
    if (!slot.instance) slot.instance = this;
    eng::Ref<AdsManager> self(this);
    // Host messages are addressed by node name, so kNodeName has to agree with the name the host
    // side sends to. The Ref lets a message that arrives after the bridge is destroyed fall away.
    HostBridge::Of(world()).SetReceiver(kNodeName, [self](std::string_view m, std::string_view t) {
        if (AdsManager* a = self.get()) a->OnHostMessage(m, t);
    });
}

void AdsManager::OnDestroy() {
    // Only when the World goes on: at teardown the bridge may already be gone.
    if (auto* slot = world().FindService<Slot>(); slot && slot->instance.get() == this)
        slot->instance = nullptr;
}

void AdsManager::OnHostMessage(std::string_view method, std::string_view text) {
    // The text handlers take a std::string, so the view is copied once here; Callback only
    // compares and works on the view.
    std::string t(text);
    if (method == "Callback")
        Callback(text);
    else if (method == "GetIDCallback")
        GetIDCallback(t);
    else if (method == "ImpressionCallback")
        ImpressionCallback(t);
    else if (method == "AnalyticsCallback")
        AnalyticsCallback(t);
    else if (method == "ReyunAttributionCallback")
        ReyunAttributionCallback(t);
    else if (method == "RewardSecretKeyCallback")
        RewardSecretKeyCallback(t);
    else if (method == "AbnormalUserCallback")
        AbnormalUserCallback(t);
    else
        eng::Log::Error("AdsManager has no method " + std::string(method));
}

HostObject* AdsManager::handle() {
    return HostBridge::Of(world()).GetStatic(kAndroidClass);
}
HostObject* AdsManager::activity() {
    return HostBridge::Of(world()).Activity();
}

// Without an SDK object the result is an empty HostValue, which the query methods hand on to
// HostBool or HostString; the commands ignore the result.
HostValue AdsManager::CallSdk(std::string_view method, std::vector<HostValue> args) {
    HostObject* h = handle();
    if (!h) return {};
    return h->Call(method, args);
}

void AdsManager::Init() {
    // Checked here although CallSdk checks too, because CallSdk is silent and a missing SDK should
    // show in the log.
    if (!handle()) {
        eng::Log::Error("聚合初始化异常");
        return;
    }
    eng::Log::Info("初始化广告");
    // Only starts the initialisation. isInitAdsSucceed changes when the host later sends
    // INIT_SUCCEED or INIT_FAIL to Callback.
    CallSdk("initAds", {activity()});
}

bool AdsManager::IsAvailableRewardVideo() {
    return HostBool(CallSdk("hasRewardVideo", {activity()}));
}
void AdsManager::ShowRewardVideo(const std::string& scenes) {
    // The scene text goes through unchanged; a reward type is given as its decimal text, so
    // DoubleGold is "3".
    CallSdk("showRewardVideo", {activity(), scenes});
}
bool AdsManager::IsAvailableInterstitial() {
    return HostBool(CallSdk("hasInterstitial", {activity()}));
}
void AdsManager::ShowInterstitial(const std::string& scenes) {
    CallSdk("showInterstitial", {activity(), scenes});
}
bool AdsManager::IsAvailableIntersPage() {
    return HostBool(CallSdk("hasIntersPage", {activity()}));
}
void AdsManager::ShowIntersPage(const std::string& scenes) {
    CallSdk("showIntersPage", {activity(), scenes});
}
void AdsManager::ShowBanner(bool isTop) {
    CallSdk("showBanner", {activity(), isTop});
}
void AdsManager::HideBanenr() {
    CallSdk("hideBanner", {});
}
void AdsManager::LoadSplash(bool isTop) {
    CallSdk("loadSplash", {activity(), isTop});
}
void AdsManager::ShowSplash() {
    CallSdk("showSplash", {activity()});
}
void AdsManager::LoadInterstitialAD() {
    CallSdk("loadInterstitialAd", {activity()});
}
void AdsManager::LoadRewardedAD() {
    CallSdk("loadRewardedAd", {activity()});
}
void AdsManager::LoadNative(double w, double h) {
    CallSdk("loadNativeAd", {activity(), w, h});
}
void AdsManager::ShowNative(double x, double y) {
    CallSdk("showNativeAd", {activity(), x, y});
}
void AdsManager::HideNative() {
    CallSdk("hideNative", {});
}
bool AdsManager::IsAvailableNative() {
    return HostBool(CallSdk("hasNative", {}));
}
bool AdsManager::CheckGdprStatus() {
    return HostBool(CallSdk("getGDPRStatus", {}));
}
void AdsManager::AgreeGDPR(bool b) {
    CallSdk("agreeGDPR", {b});
}
void AdsManager::AgreeCOPPA(bool b) {
    CallSdk("agreeCOPPA", {b});
}
std::string AdsManager::GetIPAddress() {
    // Returns the text of the host's getRealCountry.
    return HostString(CallSdk("getRealCountry", {}));
}
void AdsManager::SetAdSoundEnable(bool b) {
    CallSdk("setAdSoundEnable", {b});
}
void AdsManager::SetTopOnChannel(const std::string& s) {
    CallSdk("setChannel", {s});
}
void AdsManager::SetTopOnSupChannel(const std::string& s) {
    CallSdk("setSubChannel", {s});
}
void AdsManager::ShowOpenOrInstallAppDialog() {
    CallSdk("showOpenOrInstallAppDialog", {});
}
void AdsManager::SetDownloadDialog(bool b) {
    // Host method names differ from the names here in places, as with showAppDialog, so renaming a
    // method must leave its string untouched.
    CallSdk("showAppDialog", {b});
}
bool AdsManager::IsValidUser() {
    return HostBool(CallSdk("isValidUser", {}));
}

// Finds the row whose message equals the text exactly, case included, and raises its signal. For
// example, "REWARD_CLOSE" raises onRewardInterrupt, and ADManager's listener then routes that name
// to the facade.
void AdsManager::Callback(std::string_view message) {
    for (const MessageRow& row : kMessages) {
        if (row.message != message) continue;
        // The flag is set before the signal is raised, so listeners that read it see the new
        // state.
        if (message == "INIT_SUCCEED") isInitAdsSucceed = true;
        if (message == "INIT_FAIL") isInitAdsSucceed = false;
        (this->*row.slot)();
        // Messages are unique in the table, so one message raises at most one signal.
        return;
    }
}

void AdsManager::GetIDCallback(const std::string& id) {
    eng::Log::Info("GetIDCallback:" + id);
    onGetAdvertismentID(id);
}

void AdsManager::ImpressionCallback(const std::string& data) {
    eng::Log::Info("用户级别的数据返回" + data);
    onImpressionDataCallback(data);
}

void AdsManager::AnalyticsCallback(const std::string& network) {
    eng::Log::Info("adjustnetwork返回" + network);
    onAnalyticsCallback(network);
}

void AdsManager::ReyunAttributionCallback(const std::string& s) {
    eng::Log::Info("热云归因数据返回" + s);
    onReyunAttributionCallback(s);
}

void AdsManager::RewardSecretKeyCallback(const std::string& s) {
    eng::Log::Info("激励密钥返回");  // the key itself stays out of the log
    // Listeners receive the key in full, so they have to keep it out of their own logs as well.
    onRewardSecretKeyCallback(s);
}

void AdsManager::AbnormalUserCallback(const std::string& json) {
    eng::Log::Info("第三方检测平台异常用户信息:" + json);
    onAbnormalUserCallback(json);
}

}  // namespace ct
