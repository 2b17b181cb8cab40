/*
 * Connects the ad bridge's signals to the facade's named methods. InitADManager registers the
 * router in the World's slot, adds a listener to each bridge signal and keeps a matching removal
 * closure in unsubscribe_. When a signal fires, its listener passes the method name to Route,
 * which hands it to the facade's DoEvent, and the method itself runs after the wait there. The
 * advertising id is the exception: it ends at the log. The two availability queries bypass the
 * routing and ask the bridge directly.
 */
#include "game/services/ADManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/services/AdsManager.h"

namespace ct {

namespace {

struct Slot {
    eng::Ref<ADManager> inst;
};

// The name must match one the facade passed to DefineMethod exactly; the compiler can't check
// this, and DoEventSteps drops a name it doesn't find.
struct RouteRow {
    Signal<> AdsManager::*slot;
    const char* name;
    const char* log;
    const char* log2 = nullptr;
};

// Every no-argument slot: the facade method of the same name and the lines logged first.
const RouteRow kRoutes[] = {
    {&AdsManager::onInitAdsSucceed, "onInitAdsSucceed", "广告初始化成功"},
    {&AdsManager::onInitAdsFailed, "onInitAdsFailed", "广告初始化失败"},
    {&AdsManager::onSplashRequest, "onSplashRequest", "开屏广告请求中"},
    {&AdsManager::onSplashLoaded, "onSplashLoaded", "开屏加载成功"},
    {&AdsManager::onSplashLoadedFailed, "onSplashLoadedFailed", "开屏加载失败"},
    {&AdsManager::onSplashImpression, "onSplashImpression", "开屏展示成功"},
    {&AdsManager::onBannerImpression, "onBannerImpression", "banner展示成功"},
    {&AdsManager::onBannerClick, "onBannerClick", "banner点击"},
    {&AdsManager::onBannerLoadedFailed, "onBannerLoadedFailed", "Banner加载失败"},
    {&AdsManager::onInterstitialRequest, "onInterstitialRequest", "插屏广告正在加载中"},
    {&AdsManager::onInterstitialLoaded, "onInterstitialLoaded", "插屏广告加载成功"},
    {&AdsManager::onInterstitialLoadedFailed, "onInterstitialLoadedFailed", "插屏广告加载失败"},
    {&AdsManager::onInterstitialOpen, "onInterstitialOpen", "插屏广告展示成功"},
    {&AdsManager::onInterstitialClose, "onInterstitialClose", "插屏广告关闭"},
    {&AdsManager::onInterstitialClick, "onInterstitialClick", "插屏广告点击"},
    {&AdsManager::onRewardRequest, "onRewardRequest", "激励视频正在加载中"},
    {&AdsManager::onRewardLoaded, "onRewardLoaded", "激励加载成功"},
    {&AdsManager::onRewardLoadFialed, "onRewardLoadFialed", "激励视频加载失败"},
    {&AdsManager::onRewardOpen, "onRewardOpen", "激励视频开始播放"},
    {&AdsManager::onRewardInterrupt, "onRewardInterrupt", "中途关闭广告",
     "AdsState.REWARD_CLOSE,可能手动关闭,没播放完"},
    {&AdsManager::onRewardPlayError, "onRewardPlayError", "激励视频播放失败"},
    {&AdsManager::onRewardComplete, "onRewardComplete", "激励用户"},
    {&AdsManager::onRewardClick, "onRewardClick", "激励视频点击"},
    {&AdsManager::onNativeLoaded, "onNativeLoaded", "原生广告加载成功"},
    {&AdsManager::onNativeLoadedFailed, "onNativeLoadedFailed", "原生广告加载失败"},
    {&AdsManager::onNativeOpen, "onNativeOpen", "原生广告展示成功"},
    {&AdsManager::onNativeClick, "onNativeClick", "原生广告点击"},
    {&AdsManager::onNativeClose, "onNativeClose", "原生广告关闭"},
    {&AdsManager::onIntersPageLoaded, "onIntersPageLoaded", "插页广告加载成功"},
    {&AdsManager::onIntersPageLoadedFailed, "onIntersPageLoadedFailed", "插页广告加载失败"},
    {&AdsManager::onIntersPageOpen, "onIntersPageOpen", "插页广告展示成功"},
    {&AdsManager::onIntersPageClose, "onIntersPageClose", "插页广告关闭"},
    {&AdsManager::onIntersPageClick, "onIntersPageClick", "插页广告点击"},
};

}  // namespace

ADManager* ADManager::inst() {
    eng::World* w = eng::World::Current();
    return w ? Inst(*w) : nullptr;
}

// Null until InitADManager has run, since Create adds the component without filling the slot.
ADManager* ADManager::Inst(eng::World& world) {
    auto* slot = world.FindService<Slot>();
    return slot ? slot->inst.get() : nullptr;
}

ADManager* ADManager::Create(eng::World& world) {
    return world.CreateNode(kNodeName)->AddComponent<ADManager>();
}

// With a null facade, or one that has since gone, the log lines still appear but Route drops the
// events.
void ADManager::InitADManager(ADEventBase* facade) {
    world().Service<Slot>().inst = this;
    ad = facade;
    // Must come before the Add calls below; otherwise a second call would leave two listeners per
    // signal and each event would reach the facade twice.
    Unsubscribe();
    AdsManager* bridge = AdsManager::Instance(world());
    // Listeners and removal closures hold Refs and test them on use, because the router and the
    // bridge can be destroyed in either order.
    eng::Ref<AdsManager> bridgeRef(bridge);
    eng::Ref<ADManager> self(this);

    for (const RouteRow& r : kRoutes) {
        // The row is captured by value and self by Ref, so the listener needs nothing from this
        // call's stack later.
        int id = (bridge->*r.slot).Add([self, r] {
            eng::Log::Info(r.log);
            if (r.log2) eng::Log::Info(r.log2);
            if (ADManager* m = self.get()) m->Route(r.name);
        });
        auto slot = r.slot;
        unsubscribe_.push_back([bridgeRef, slot, id] {
            if (AdsManager* b = bridgeRef.get()) (b->*slot).Remove(id);
        });
    }

    // With forward false the received text is dropped and the facade method gets an empty args
    // list, so a handler must not read args[0].
    auto text = [&](Signal<const std::string&> AdsManager::*slot, const char* name, bool forward) {
        int id = (bridge->*slot).Add([self, name, forward](const std::string& s) {
            if (ADManager* m = self.get())
                m->Route(name, forward ? std::vector<std::string>{s} : std::vector<std::string>{});
        });
        unsubscribe_.push_back([bridgeRef, slot, id] {
            if (AdsManager* b = bridgeRef.get()) (b->*slot).Remove(id);
        });
    };
    // The bridge already logged what it received.
    text(&AdsManager::onImpressionDataCallback, "onImpressionDataCallback", true);
    text(&AdsManager::onAnalyticsCallback, "onAnalyticsCallback", false);
    text(&AdsManager::onReyunAttributionCallback, "onReyunAttributionCallback", false);
    // The key therefore stops here; code that needs it has to listen to the bridge's signal
    // itself.
    text(&AdsManager::onRewardSecretKeyCallback, "onRewardSecretKeyCallback", false);
    text(&AdsManager::onAbnormalUserCallback, "onAbnormalUserCallback", false);

    int id = bridge->onGetAdvertismentID.Add(
        [](const std::string& s) { eng::Log::Info("获取到的广告id" + s); });
    unsubscribe_.push_back([bridgeRef, id] {
        if (AdsManager* b = bridgeRef.get()) b->onGetAdvertismentID.Remove(id);
    });
}

void ADManager::Route(const char* name, std::vector<std::string> args) {
    if (ADEventBase* facade = ad.get()) facade->DoEvent(name, std::move(args));
}

void ADManager::Unsubscribe() {
    // The list is moved out first, so the member is already empty while the closures run and a
    // repeated call removes nothing twice.
    auto fns = std::move(unsubscribe_);
    unsubscribe_.clear();
    for (auto& f : fns) f();
}

void ADManager::OnDestroy() {
    Unsubscribe();
    // Clears the slot only if it still points here, so destroying an older router leaves a newer
    // one registered.
    if (auto* slot = world().FindService<Slot>(); slot && slot->inst.get() == this)
        slot->inst = nullptr;
}

// False as well when no World is current. Asking can create the bridge, because
// AdsManager::instance makes one on first use.
bool ADManager::HasAvailableRewardVideo() {
    AdsManager* a = AdsManager::instance();
    return a && a->IsAvailableRewardVideo();
}

bool ADManager::HasAvailableInterstitial() {
    AdsManager* a = AdsManager::instance();
    return a && a->IsAvailableInterstitial();
}

}  // namespace ct
