/*
 * Runs ad requests as timed routines on a scene component found through a per-World slot. A video
 * or interstitial request stores its type, waits, checks availability, asks AdsManager to show the
 * ad and resolves a Pending<bool> after a second wait. For a rewarded video, that result says the
 * ad was requested, not that it was watched. The payout comes separately through onRewardComplete,
 * which goes by the stored rewardType.
 */
#include "game/services/MyAds.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "game/services/ADManager.h"
#include "game/services/AdsManager.h"
#include "game/services/MyAnalytics.h"
#include "game/services/RewardPayouts.h"

namespace ct {

namespace {
struct Slot {
    eng::Ref<MyAds> inst;
};
double WaitSeconds() {
    // Dividing by 1000.0 keeps the fraction: 250 gives 0.25 seconds.
    return ADManager::wait_mSec / 1000.0;
}
}  // namespace

MyAds* MyAds::inst() {
    eng::World* w = eng::World::Current();
    return w ? Inst(*w) : nullptr;
}

MyAds* MyAds::Inst(eng::World& world) {
    // Looks without creating, so asking in a World that has no slot gives null and leaves no slot
    // behind.
    auto* slot = world.FindService<Slot>();
    return slot ? slot->inst.get() : nullptr;
}

MyAds* MyAds::Create(eng::World& world) {
    auto* ads = world.CreateNode(kNodeName)->AddComponent<MyAds>();
    world.Service<Slot>().inst = ads;
    return ads;
}

MyAds::MyAds() {
    DefineMethod("onRewardComplete", [this](const auto&) { onRewardComplete(); });
    // The text is the key for calls by name, so its spelling must stay in step with the callers.
    DefineMethod("onRewardLoadFialed", [this](const auto&) { onRewardLoadFialed(); });
    DefineMethod("onRewardLoaded", [this](const auto&) { onRewardLoaded(); });
    DefineMethod("onInterstitialClick", [this](const auto&) { onInterstitialClick(); });
    DefineMethod("onInterstitialClose", [this](const auto&) { onInterstitialClose(); });
}

void MyAds::Awake() {
    // Also registers a component that was not made through Create; the last one to register wins.
    world().Service<Slot>().inst = this;
}

void MyAds::OnDestroy() {
    // Cleared only while the slot still points here, so destroying an older component does not
    // unregister a newer one.
    if (auto* slot = world().FindService<Slot>(); slot && slot->inst.get() == this)
        slot->inst = nullptr;
}

eng::Pending<bool> MyAds::OnShowRewardVideo(RewardTypeEnum type) {
    return OnShowRewardVideo(static_cast<int>(type));
}

eng::Pending<bool> MyAds::OnShowRewardVideo(int type) {
    eng::Pending<bool> result;
    rewardType = type;
    // Without a running routine nobody else would resolve the result, and a caller waiting on it
    // would hang.
    if (!eng::StartRoutine(*this, ShowRewardVideoSteps(type, result))) result.Resolve(false);
    return result;
}

// The parameters are taken by value because they must outlive the caller's frame during the waits,
// and rewardType may change meanwhile. With a wait of 0.25 seconds, a shown video resolves true
// after about 0.5 seconds and a missing one false after about 0.25.
eng::Routine MyAds::ShowRewardVideoSteps(int type, eng::Pending<bool> result) {
    co_await eng::WaitRealtime(WaitSeconds());
    bool shown = false;
    if (ADManager::HasAvailableRewardVideo()) {
        AdsManager::Instance(world())->ShowRewardVideo(std::to_string(type));
        co_await eng::WaitRealtime(WaitSeconds());
        shown = true;
    }
    // Reported whether or not a video was available, and before the result wakes the caller.
    MyAnalytics::Instance(world())->RewardVideo_Click(type);
    result.Resolve(shown);
}

eng::Pending<bool> MyAds::OnShowInterstitial(int type) {
    eng::Pending<bool> result;
    interstitialType = type;
    if (!eng::StartRoutine(*this, ShowInterstitialSteps(type, result))) result.Resolve(false);
    return result;
}

eng::Routine MyAds::ShowInterstitialSteps(int type, eng::Pending<bool> result) {
    co_await eng::WaitRealtime(WaitSeconds());
    if (!ADManager::HasAvailableInterstitial()) {
        // Resolved before leaving, since each way out of the routine owes the caller an answer.
        result.Resolve(false);
        co_return;
    }
    AdsManager::Instance(world())->ShowInterstitial(std::to_string(type));
    co_await eng::WaitRealtime(WaitSeconds());
    result.Resolve(true);
}

void MyAds::OnShowBanner(bool /*isTop*/) {
    // There is no result to hand back, so a routine that cannot start is dropped silently.
    eng::StartRoutine(*this, BannerSteps(true));
}
void MyAds::OnHideBanner() {
    eng::StartRoutine(*this, BannerSteps(false));
}

eng::Routine MyAds::BannerSteps(bool show) {
    co_await eng::WaitRealtime(WaitSeconds());
    // The game always asks for a bottom banner, whatever the caller said.
    if (show)
        AdsManager::Instance(world())->ShowBanner(false);
    else
        AdsManager::Instance(world())->HideBanenr();
}

void MyAds::onRewardComplete() {
    eng::Log::Info("DemoADEvent :激励展示成功 " + std::to_string(rewardType));
    if (!IsPayableRewardType(rewardType)) {
        eng::Log::Info("无效激励类型的回调");
        return;
    }
    int type = rewardType;  // a payout may start the next request
    // Pay comes before the analytics, which use the copied type because rewardType may already
    // belong to a new request.
    RewardPayouts::Of(world()).Pay(type);
    MyAnalytics* a = MyAnalytics::Instance(world());
    a->RewardVideoOK_Show(type);
    a->RewardNum_User();
}

void MyAds::onRewardLoadFialed() {
    eng::Log::Info("DemoADEvent :激励加载失败了 " + std::to_string(rewardType));
    if (!IsPayableRewardType(rewardType)) eng::Log::Info("无效激励类型的回调");
    // Reset for payable and other types alike, and after the log lines, which print the old type.
    rewardType = -1;
}

void MyAds::onRewardLoaded() {
    eng::Log::Info("DemoADEvent :激励视频加载成功 : reason :" + std::to_string(rewardType));
}

void MyAds::onInterstitialClick() {
    eng::Log::Info("DemoADEvent :插屏广告点击 :" + std::to_string(interstitialType));
}

// The constructor still defines this name, so a call by name finds a method and does nothing.
void MyAds::onInterstitialClose() {}

}  // namespace ct
