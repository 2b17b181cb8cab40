/*
 * Drives the desktop host through the calls the game makes to its activity, its ad SDK and its
 * utility classes, and checks the answers, the messages sent back and the log lines. Settings on
 * the host decide many of the answers, so tests change a setting and ask again. The ad calls
 * report through a receiver as well as by return value, while wrappers that take no world find the
 * host through the current one. The control test changes and reads the same ad state with JSON
 * command lines.
 */
#include <gtest/gtest.h>

#include "engine/control/ControlInterface.h"
#include "game/services/AdTestWorld.h"
#include "game/services/ExternalMethodManager.h"
#include "game/services/PtAnalytics.h"
#include "game/services/ServicesControl.h"

namespace {

using ct::DesktopHost;
using ct::HostValue;

TEST(DesktopHost, ActivityAnswersTheGamesNamedCalls) {
    eng::World w({.echoLog = false});
    auto& ext = ct::ExternalMethodManager::GetInstance();
    EXPECT_TRUE(ext.InvokeAndroidMethodBool("showStoreUI")) << "the store strip shows";
    EXPECT_FALSE(ext.InvokeAndroidMethodBool("showAgePanel"));
    EXPECT_EQ(ext.InvokeAndroidMethodString("getCopyRight"), "");
    for (const char* m : {"onClickSucContinue", "onClickFailContinue", "clickTermOfUse",
                          "clickFeedBack", "clickPrivacyPolicy"}) {
        ext.InvokeAndroidMethod(m);
        EXPECT_TRUE(w.Logs().Contains(std::string("invoke mehod == ") + m));
    }
    // Has to come before the launchRocket call, which logs this very phrase and would make the
    // check fail.
    EXPECT_FALSE(w.Logs().Contains("has no method"));
    // An unknown method is not an error for the caller: it gets the neutral false, and the log
    // names the method.
    EXPECT_FALSE(ext.InvokeAndroidMethodBool("launchRocket"));
    EXPECT_TRUE(w.Logs().Contains("desktop host: activity has no method launchRocket"));

    // Each answer is one setting away.
    DesktopHost::Of(w)->settings().showStoreUI = false;
    DesktopHost::Of(w)->settings().showAgePanel = true;
    DesktopHost::Of(w)->settings().copyRight = "(c) 2026";
    EXPECT_FALSE(ext.InvokeAndroidMethodBool("showStoreUI"));
    EXPECT_TRUE(ext.InvokeAndroidMethodBool("showAgePanel"));
    EXPECT_EQ(ext.InvokeAndroidMethodString("getCopyRight"), "(c) 2026");
    // A typed call of a method that answers something else reads neutral.
    EXPECT_EQ(ext.InvokeAndroidMethodString("showStoreUI"), "");
}

TEST(DesktopHost, AdSdkAnswersAndStateMessages) {
    ct::test::AdTestWorld t;
    auto* ads = t.host().GetStatic(DesktopHost::kAdsClass);
    ASSERT_NE(ads, nullptr);
    std::vector<std::string> sent;
    // The state travels as the text and the method name stays "Callback", so the order of sent is
    // the order of the ad states.
    t.host().SetReceiver("AdsManager", [&](std::string_view m, std::string_view text) {
        EXPECT_EQ(m, "Callback");
        sent.emplace_back(text);
    });
    HostValue activity = t.host().Activity();

    // No frame is run before the next check, so both messages must arrive during the call itself.
    ads->Call("initAds", {activity});
    EXPECT_EQ(sent, (std::vector<std::string>{"INIT_SUCCEED", "REWARD_LOADED"}));
    EXPECT_TRUE(ct::HostBool(ads->Call("hasRewardVideo", {activity})));
    for (const char* no : {"hasInterstitial", "hasIntersPage", "hasNative", "getGDPRStatus"})
        EXPECT_FALSE(ct::HostBool(ads->Call(no, {activity}))) << no;
    EXPECT_TRUE(ct::HostBool(ads->Call("isValidUser", {})));
    // "?" is the fallback for an answer that is not a string. Getting "" shows that the host
    // really answered with an empty text.
    EXPECT_EQ(ct::HostString(ads->Call("getRealCountry", {}), "?"), "");

    sent.clear();
    ads->Call("showRewardVideo", {activity, std::string("10")});
    EXPECT_EQ(sent, std::vector<std::string>{"REWARD_OPEN"});
    EXPECT_FALSE(ct::HostBool(ads->Call("hasRewardVideo", {activity})))
        << "nothing more to show while one plays";
    ASSERT_NE(t.overlay(), nullptr);
    // The video counts real time, so it must go on although game time stands still.
    t.world.clock().SetTimeScale(0);
    // Stops half a second before the end. SecondsLeft rounds the remaining 0.5 up to 1, and the
    // full second run afterwards passes the end by another half.
    t.world.RunSeconds(t.host().settings().rewardVideoSeconds - 0.5);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(t.overlay()->SecondsLeft(), 1);
    t.world.RunSeconds(1);
    // REWARD_LOADED follows the completion without a new load call: the next video is ready as
    // soon as one has ended.
    EXPECT_EQ(sent, (std::vector<std::string>{"REWARD_OPEN", "REWARD_COMPLETE", "REWARD_LOADED"}));
    EXPECT_EQ(t.overlay(), nullptr);

    // No fill: nothing to show, and a show anyway fails to play.
    t.host().settings().rewardVideoAvailable = false;
    sent.clear();
    EXPECT_FALSE(ct::HostBool(ads->Call("hasRewardVideo", {activity})));
    // The failed load accounts for REWARD_REQUESTING and REWARD_FAILED, the show for
    // REWARD_PLAY_ERROR. No REWARD_OPEN is sent, so no overlay may exist afterwards.
    ads->Call("loadRewardedAd", {activity});
    ads->Call("showRewardVideo", {activity, std::string("1")});
    EXPECT_EQ(sent, (std::vector<std::string>{"REWARD_REQUESTING", "REWARD_FAILED",
                                              "REWARD_PLAY_ERROR"}));
    EXPECT_EQ(t.overlay(), nullptr);

    // The banner call only has to be a known method. It is checked before "fly", whose log line
    // holds the same phrase.
    ads->Call("showBanner", {activity, false});
    EXPECT_FALSE(t.world.Logs().Contains("has no method"));
    ads->Call("fly", {});
    EXPECT_TRUE(t.world.Logs().Contains("desktop host: ads has no method fly"));
}

TEST(DesktopHost, DeviceUtilitiesAndAnalyticsClasses) {
    eng::World w({.echoLog = false});
    auto* host = DesktopHost::Of(w);
    ASSERT_NE(host, nullptr);
    EXPECT_NE(ct::PtAnalytics::instance(w), nullptr) << "analytics calls are never skipped";
    EXPECT_NE(ct::Analytics::instance(w), nullptr);
    // A class the host does not know gives null, so callers of GetStatic must test the result.
    EXPECT_EQ(host->GetStatic("com.example.Nothing"), nullptr);

    EXPECT_EQ(ct::PlatformFun::GetChannelName(), "desktop");
    // The name was already read above, so this change must not show in the next answer.
    host->settings().channelName = "other";
    EXPECT_EQ(ct::PlatformFun::GetChannelName(), "desktop") << "asked once, then kept";
    EXPECT_EQ(ct::PlatformFun::GetVerName(), CT_VERSION);
    EXPECT_EQ(ct::PlatformFun::GetVerCode(), 1);
    EXPECT_EQ(ct::PlatformFun::GetLacation(), "");
    ct::CommonUtils::ShowAppleSystemCommentDialog();
    EXPECT_TRUE(w.Logs().Contains("ShowAppleSystemCommentDialog"));

    ct::Analytics::LogReYunEvent("event_1");  // reaches nothing, breaks nothing
}

TEST(DesktopHost, WithoutAnyWorldHostCallsAreNeutral) {
    eng::World* none = nullptr;
    { eng::World w({.echoLog = false}); }
    EXPECT_EQ(eng::World::Current(), none);
    EXPECT_FALSE(ct::ExternalMethodManager::GetInstance().InvokeAndroidMethodBool("showStoreUI"));
    // Must be empty even if an earlier test in the same process already asked and got "desktop".
    EXPECT_EQ(ct::PlatformFun::GetChannelName(), "");
    EXPECT_EQ(ct::HostBridge::Current(), nullptr);
}

}  // namespace

namespace {

// Commands go in as JSON lines and replies are parsed the same way, so this covers the text format
// as well as the effect on the host.
TEST(ServicesControl, ScriptsSeeTheVideoAndCanTurnFillOff) {
    ct::test::AdTestWorld t;
    eng::ControlInterface control(t.world);
    ct::AddServicesControl(control, t.world);
    auto send = [&](const std::string& line) {
        return nlohmann::json::parse(control.HandleLine(line));
    };

    auto r = send(R"({"cmd":"ads","available":false,"seconds":2})");
    ASSERT_EQ(r["ok"], true) << r.dump();
    EXPECT_FALSE(t.host().settings().rewardVideoAvailable);
    // A wrong type and a negative length are both refused. The length of 2 set above must survive
    // them, which the secondsLeft check at the end shows.
    EXPECT_EQ(send(R"({"cmd":"ads","available":"no"})")["ok"], false);
    EXPECT_EQ(send(R"({"cmd":"ads","seconds":-1})")["ok"], false);
    send(R"({"cmd":"ads","available":true})");

    t.ads->OnShowRewardVideo(ct::RewardTypeEnum::DoubleGold);
    // At 1/60 s a frame, 20 frames are about 333 ms: past the 200 ms wait before the show, yet
    // early enough that the 2 second video still rounds up to 2 seconds left.
    send(R"({"cmd":"advance","frames":20})");
    auto state = send(R"({"cmd":"state"})")["state"]["ads"];
    EXPECT_EQ(state["playing"], true);
    EXPECT_EQ(state["secondsLeft"], 2);
    EXPECT_EQ(state["rewardType"], 3);
    EXPECT_EQ(state["videoAvailable"], true);
}

}  // namespace
