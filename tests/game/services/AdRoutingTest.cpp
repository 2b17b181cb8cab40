/*
 * Follows an ad event from the host's message to the game's reaction. AdsManager turns a message
 * string into one signal; the router listens to these signals, logs "ADEvent:" with the event's
 * name and, after a short wait, calls the facade method of that name if there is one. The
 * AdsManager tests look at the first half, some in a bare world without router or facade. The
 * ADManager tests run the whole chain in AdTestWorld and must let enough frames pass after a
 * message before they look for its effect.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/services/AdTestWorld.h"

namespace {

using ct::AdsManager;
using ct::test::AdTestWorld;

// Frames to run until a routed event has reached the facade. The routing test below finds nothing
// delivered after 11 frames and the event delivered after 13.
constexpr int kAfterWait = 13;

TEST(AdsManager, EachStateMessageRaisesItsOwnSlot) {
    using S = ct::Signal<> AdsManager::*;
    // Pairs each message with a pointer to the signal member it must raise, so one loop can
    // subscribe to all of them and another can check them.
    const std::map<std::string, S> table = {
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
    };
    eng::World w({.echoLog = false});
    AdsManager* a = AdsManager::Instance(w);
    std::vector<std::string> raised;
    // Every slot gets a listener before the first message is sent. A message that raised a wrong
    // or a second signal would therefore show up in `raised` and break the comparison with the
    // single expected name.
    for (const auto& [message, slot] : table)
        (a->*slot).Add([&raised, m = message] { raised.push_back(m); });

    for (const auto& [message, slot] : table) {
        raised.clear();
        a->Callback(message);
        EXPECT_EQ(raised, std::vector<std::string>{message});
    }
    // Matching is exact and case-sensitive: "reward_complete" raises nothing although
    // "REWARD_COMPLETE" is in the table. Unknown and empty messages are dropped without an error.
    for (const char* ignored : {"NEED_SHOW_GDPR", "reward_complete", "", "BOGUS"}) {
        raised.clear();
        a->Callback(ignored);
        EXPECT_TRUE(raised.empty()) << ignored;
    }

    // The flag follows the latest result, so a failure after a success sets it back to false.
    a->Callback("INIT_SUCCEED");
    EXPECT_TRUE(a->isInitAdsSucceed);
    a->Callback("INIT_FAIL");
    EXPECT_FALSE(a->isInitAdsSucceed);
}

TEST(AdsManager, StringCallbacksArriveByNameThroughTheHost) {
    AdTestWorld t;
    AdsManager* a = AdsManager::Instance(t.world);
    std::string id, key;
    a->onGetAdvertismentID.Add([&](const std::string& s) { id = s; });
    a->onRewardSecretKeyCallback.Add([&](const std::string& s) { key = s; });
    auto& host = t.host();
    // The host addresses a receiver and a method by name. An unknown method or receiver only
    // leaves a log line, and the calls before it keep their effect.
    host.SendMessage("AdsManager", "GetIDCallback", "ad-123");
    host.SendMessage("AdsManager", "RewardSecretKeyCallback", "s3cret");
    host.SendMessage("AdsManager", "ImpressionCallback", "{\"ecpm\":1}");
    host.SendMessage("AdsManager", "AbnormalUserCallback", "{}");
    host.SendMessage("AdsManager", "NoSuchCallback", "x");
    host.SendMessage("Nobody", "Callback", "REWARD_COMPLETE");

    EXPECT_EQ(id, "ad-123");
    EXPECT_EQ(key, "s3cret");
    auto& logs = t.world.Logs();
    EXPECT_TRUE(logs.Contains("获取到的广告idad-123"));
    EXPECT_TRUE(logs.Contains("激励密钥返回"));
    EXPECT_FALSE(logs.Contains("s3cret")) << "the key stays out of the log";
    EXPECT_TRUE(logs.Contains("用户级别的数据返回{\"ecpm\":1}"));
    EXPECT_TRUE(logs.Contains("第三方检测平台异常用户信息:{}"));
    EXPECT_TRUE(logs.Contains("AdsManager has no method NoSuchCallback"));
    EXPECT_TRUE(logs.Contains("no such receiver"));
    EXPECT_TRUE(logs.Contains("ADEvent:onImpressionDataCallback"));
}

TEST(AdsManager, InitWithoutTheHostsAdManagerLogsAndReturns) {
    // A host that answers but has nothing to offer: both lookups return null, so Init finds no ad
    // manager to call.
    struct NoHost : ct::HostBridge {
        ct::HostObject* GetStatic(std::string_view) override { return nullptr; }
        ct::HostObject* Activity() override { return nullptr; }
    };
    eng::World w({.echoLog = false});
    ct::HostBridge::Set(w, std::make_shared<NoHost>());
    AdsManager* a = AdsManager::Instance(w);
    a->Init();
    // Only the failure is logged; the line for a started initialisation must be missing, which
    // shows that Init returned before reaching it.
    EXPECT_TRUE(w.Logs().Contains("聚合初始化异常"));
    EXPECT_FALSE(w.Logs().Contains("初始化广告"));
    EXPECT_FALSE(a->IsAvailableRewardVideo());
    a->ShowRewardVideo("4");  // nothing to call: no effect, no crash
}

TEST(ADManager, RoutesByMethodNameAfterTheWait) {
    AdTestWorld t;
    // Game time stands still for the whole test, so events can arrive only if the router's wait
    // counts real time. A wait in game time would never end while the game is paused behind an ad.
    t.world.clock().SetTimeScale(0);
    AdsManager* a = AdsManager::Instance(t.world);

    // A slot the facade has no method for: logged, routed, dropped.
    a->Callback("REWARD_REQUESTING");
    EXPECT_TRUE(t.world.Logs().Contains("激励视频正在加载中"));
    EXPECT_TRUE(t.world.Logs().Contains("ADEvent:onRewardRequest"));
    // Lets the wait of this event run out before the next one is sent, so that each check sees the
    // effect of a single event.
    t.world.RunFrames(kAfterWait);

    // A name routed straight to the facade that it does not implement.
    EXPECT_FALSE(t.ads->HasMethod("onNoSuchEvent"));
    t.ads->DoEvent("onNoSuchEvent", {"x"});
    EXPECT_TRUE(t.world.Logs().Contains("ADEvent:onNoSuchEvent"));
    t.world.RunFrames(kAfterWait);

    // One the facade implements runs only once the wait is over, in real time.
    a->Callback("REWARD_LOADED");
    EXPECT_TRUE(t.world.Logs().Contains("激励加载成功"));
    // 11 frames are still inside the wait, so the facade's line must be missing; 2 more make 13
    // and it must be there. The line checked before the wait comes from the signal's side and
    // appears at once.
    t.world.RunFrames(11);
    EXPECT_FALSE(t.world.Logs().Contains("DemoADEvent :激励视频加载成功 : reason :-1"));
    t.world.RunFrames(2);
    EXPECT_TRUE(t.world.Logs().Contains("DemoADEvent :激励视频加载成功 : reason :-1"));

    a->Callback("INTERSTITIAL_CLICK");
    t.world.RunFrames(kAfterWait);
    EXPECT_TRUE(t.world.Logs().Contains("DemoADEvent :插屏广告点击 :-1"));
}

TEST(ADManager, InitAgainReplacesTheSubscriptions) {
    AdTestWorld t;
    auto* finish = t.AddScreen(ct::RewardScreen::Finish);
    // The second call has to drop the first set of listeners. If both stayed, one REWARD_COMPLETE
    // would be routed twice and `paid` would hold two entries instead of one.
    t.router->InitADManager(t.ads);  // start-up run twice must not pay twice
    t.ads->rewardType = 9;
    AdsManager::Instance(t.world)->Callback("REWARD_COMPLETE");
    t.world.RunFrames(kAfterWait);
    EXPECT_EQ(t.CountLogs("ADEvent:onRewardComplete"), 1);
    EXPECT_EQ(finish->paid.size(), 1u);

    // A router that is gone routes nothing.
    t.world.Destroy(&t.router->node());
    t.world.RunFrames(1);
    AdsManager::Instance(t.world)->Callback("REWARD_COMPLETE");
    t.world.RunFrames(kAfterWait);
    EXPECT_EQ(finish->paid.size(), 1u);
}

}  // namespace
