/*
 * Follows a reward request from OnShowRewardVideo to the payout of a screen. The request stores
 * its type in rewardType, waits about 200 ms and asks the host for a video. The SDK's state
 * messages come back through AdsManager::Callback and wait again before the screen registered for
 * the type is paid. Payout goes by the current rewardType, not by one kept per request, so tests
 * can play a whole video or set the field and send the message themselves. Frames have to be run
 * for any of the waits to pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiClick.h"
#include "game/services/AdTestWorld.h"
#include "game/services/MyAnalytics.h"

namespace {

using ct::RewardScreen;
using ct::RewardTypeEnum;
using ct::test::AdTestWorld;

// A little under and a little over the 200 ms wait, in frames of 1/60 s.
constexpr int kBeforeWait = 11;
// 11 frames are about 183 ms and 13 about 217 ms. 12 would be exactly 200 ms, where rounding could
// decide the result either way.
constexpr int kAfterWait = 13;

// Walks the whole path once with the clock stopped: wait, show, second wait, answer, completion,
// third wait, payout. Each check sits just before or just after one of these steps.
TEST(MyAds, WatchedVideoPaysTheScreenThatAskedWhilePaused) {
    AdTestWorld t;
    auto* hud = t.AddScreen(RewardScreen::Game);
    auto* other = t.AddScreen(RewardScreen::Finish);
    t.world.clock().SetTimeScale(0);  // the revive offer stops the game

    auto shown = t.ads->OnShowRewardVideo(RewardTypeEnum::Resurrection);
    EXPECT_EQ(t.ads->rewardType, 4);
    t.world.RunFrames(kBeforeWait);
    EXPECT_EQ(t.overlay(), nullptr) << "the SDK is asked only after the wait";
    // Adds only the two missing frames, 13 in all, so the overlay has to appear right after the
    // wait.
    t.world.RunFrames(kAfterWait - kBeforeWait);
    ASSERT_NE(t.overlay(), nullptr);
    // The reward type goes to the SDK as the scene, written as text: Resurrection is 4, so "4".
    EXPECT_EQ(t.host().ads().lastScene(), "4");
    EXPECT_FALSE(shown.IsDone()) << "a second wait follows the show call";
    t.world.RunFrames(kAfterWait);
    ASSERT_TRUE(shown.IsDone());
    // True means that a video was opened, not that it was watched: the overlay is still playing
    // here and nobody has been paid.
    EXPECT_TRUE(shown.Get());
    EXPECT_EQ(t.CountEvents("logClickEventWithPage", "rewardid", 4), 1);

    // The limit is 600 frames, about 10 seconds, so a video that never ends fails the test instead
    // of hanging it.
    ASSERT_TRUE(t.world.RunUntil(60 * 10, [&] { return t.overlay() == nullptr; }));
    EXPECT_TRUE(t.world.Logs().Contains("激励用户"));
    EXPECT_TRUE(hud->paid.empty()) << "the routed event waits too";
    t.world.RunFrames(kAfterWait);
    EXPECT_EQ(hud->paid, std::vector{RewardTypeEnum::Resurrection});
    EXPECT_TRUE(other->paid.empty());
    EXPECT_EQ(t.CountEvents("logShowEventWithPage", "rewardid", 4), 1);
    EXPECT_EQ(t.CountEvents("addUserProperty", "total_reward", 1), 1);
    EXPECT_EQ(t.world.clock().time(), 0) << "no game time passed";

    // Runs on well past the payout to catch a second one for the same video.
    t.world.RunSeconds(3);
    EXPECT_EQ(hud->paid.size(), 1u);
    EXPECT_EQ(t.ads->rewardType, 4) << "the type stays until the next request";
}

TEST(MyAds, NoVideoAvailableAnswersFalseAndNeverPays) {
    AdTestWorld t;
    auto* gold = t.AddScreen(RewardScreen::NotEnoughGold);
    t.host().settings().rewardVideoAvailable = false;

    auto shown = t.ads->OnShowRewardVideo(RewardTypeEnum::MoneyDeficit);
    t.world.RunFrames(kBeforeWait);
    EXPECT_FALSE(shown.IsDone());
    // 13 frames in all are enough here. The negative answer comes after the first wait, without
    // the second wait that follows a show.
    t.world.RunFrames(kAfterWait - kBeforeWait);
    ASSERT_TRUE(shown.IsDone());
    EXPECT_FALSE(shown.Get());
    // The click is logged although no video could be shown: it counts the request, not the result.
    EXPECT_EQ(t.CountEvents("logClickEventWithPage", "rewardid", 1), 1);

    t.world.RunSeconds(10);
    EXPECT_EQ(t.overlay(), nullptr);
    EXPECT_TRUE(gold->paid.empty());
    EXPECT_FALSE(t.world.Logs().Contains("激励用户"));
}

TEST(MyAds, VideoClosedEarlyPaysNothing) {
    AdTestWorld t;
    auto* diamond = t.AddScreen(RewardScreen::NotEnoughDiamond);
    t.world.clock().SetTimeScale(0);  // the close button works while the game is paused
    t.ads->OnShowRewardVideo(RewardTypeEnum::FreeDiamond);
    ASSERT_TRUE(t.world.RunUntil(60, [&] { return t.overlay() != nullptr; }));
    // Lets the video play for a second, so it is closed in the middle and not at its start.
    t.world.RunSeconds(1);
    eng::UiClickResult click = eng::ClickUi(t.world, "RewardVideoAd/Close");
    ASSERT_TRUE(click.ok) << click.reason;
    // The close message has its own wait before it is handled, which one second covers amply.
    t.world.RunSeconds(1);

    EXPECT_EQ(t.overlay(), nullptr);
    EXPECT_TRUE(t.world.Logs().Contains("中途关闭广告"));
    EXPECT_TRUE(t.world.Logs().Contains("AdsState.REWARD_CLOSE,可能手动关闭,没播放完"));
    EXPECT_TRUE(t.world.Logs().Contains("ADEvent:onRewardInterrupt"));
    t.world.RunSeconds(10);
    EXPECT_TRUE(diamond->paid.empty());
    // The show event counts watched videos, so closing early must not log one.
    EXPECT_EQ(t.CountEvents("logShowEventWithPage", "rewardid", 5), 0);
}

// Both requests are made before any frame runs, so rewardType goes from 1 to 5 while the first is
// still waiting. The first then opens the video and the second finds one playing and answers
// false. At completion the type is 5, so the diamond screen is paid, although the gold screen's
// request started the video.
TEST(MyAds, SecondRequestDecidesWhoIsPaid) {
    AdTestWorld t;
    auto* gold = t.AddScreen(RewardScreen::NotEnoughGold);
    auto* diamond = t.AddScreen(RewardScreen::NotEnoughDiamond);
    auto first = t.ads->OnShowRewardVideo(RewardTypeEnum::MoneyDeficit);
    auto second = t.ads->OnShowRewardVideo(RewardTypeEnum::FreeDiamond);
    ASSERT_TRUE(t.world.RunUntil(60, [&] { return first.IsDone() && second.IsDone(); }));
    EXPECT_TRUE(first.Get());
    EXPECT_FALSE(second.Get()) << "one video plays at a time";

    t.world.RunSeconds(10);
    EXPECT_TRUE(gold->paid.empty());
    EXPECT_EQ(diamond->paid, std::vector{RewardTypeEnum::FreeDiamond});
}

TEST(MyAds, CompletionAfterLoadFailureOrWithoutScreenPaysNothing) {
    AdTestWorld t;
    auto* finish = t.AddScreen(RewardScreen::Finish);
    ct::AdsManager* bridge = ct::AdsManager::Instance(t.world);
    // Sets the type as a request would, without playing a video, so the SDK messages can be sent
    // by hand in a chosen order.
    t.ads->rewardType = 3;
    bridge->Callback("REWARD_FAILED");
    t.world.RunFrames(kAfterWait);
    // The failed load cleared the type to -1. A completion that comes later finds no valid type
    // and must neither pay nor count towards total_reward.
    EXPECT_EQ(t.ads->rewardType, -1);
    bridge->Callback("REWARD_COMPLETE");
    t.world.RunFrames(kAfterWait);
    EXPECT_TRUE(t.world.Logs().Contains("无效激励类型的回调"));
    EXPECT_TRUE(finish->paid.empty());
    EXPECT_EQ(t.CountEvents("addUserProperty", "total_reward", 1), 0);

    // The store has not registered: logged, nothing paid, the run goes on.
    t.ads->rewardType = 6;
    bridge->Callback("REWARD_COMPLETE");
    t.world.RunFrames(kAfterWait);
    EXPECT_TRUE(t.world.Logs().Contains("reward payout: no screen pays reward type 6"));

    // A destroyed screen is not paid.
    t.world.Destroy(&finish->node());
    // Gives the destruction a frame to take effect before the next completion looks for the
    // screen.
    t.world.RunFrames(1);
    t.ads->rewardType = 3;
    bridge->Callback("REWARD_COMPLETE");
    t.world.RunFrames(kAfterWait);
    EXPECT_TRUE(t.world.Logs().Contains("reward payout: no screen pays reward type 3"));
}

// Types 3 and 9 share the Finish screen, so the mapping cannot be inverted: a screen alone does
// not tell which reward was asked for.
TEST(MyAds, EachRewardTypeGoesToItsScreen) {
    struct Case {
        int type;
        RewardScreen screen;
    };
    const Case cases[] = {
        {1, RewardScreen::NotEnoughGold},    {2, RewardScreen::NotEnougtPower},
        {3, RewardScreen::Finish},           {4, RewardScreen::Game},
        {5, RewardScreen::NotEnoughDiamond}, {6, RewardScreen::Store},
        {7, RewardScreen::PrizeWhell},       {8, RewardScreen::Decorate},
        {9, RewardScreen::Finish},           {10, RewardScreen::LevelUp},
    };
    AdTestWorld t;
    std::vector<ct::test::PayingScreen*> screens;
    // Registers a screen for each enum value in order, so screens can be indexed by RewardScreen
    // below. This needs the values to start at 0 without gaps and Count to stay last.
    for (int i = 0; i < static_cast<int>(RewardScreen::Count); ++i)
        screens.push_back(t.AddScreen(static_cast<RewardScreen>(i)));
    for (const Case& c : cases) {
        t.ads->rewardType = c.type;
        ct::AdsManager::Instance(t.world)->Callback("REWARD_COMPLETE");
        t.world.RunFrames(kAfterWait);
        auto& paid = screens[static_cast<size_t>(c.screen)]->paid;
        ASSERT_FALSE(paid.empty()) << c.type;
        // Takes the last payout, because Finish already holds type 3 when type 9 arrives.
        EXPECT_EQ(static_cast<int>(paid.back()), c.type);
    }
    EXPECT_EQ(screens[static_cast<size_t>(RewardScreen::Finish)]->paid.size(), 2u);
}

TEST(MyAds, InterstitialAndBannerAfterTheWait) {
    AdTestWorld t;
    auto inter = t.ads->OnShowInterstitial(7);
    // The type is stored during the call itself, before any wait.
    EXPECT_EQ(t.ads->interstitialType, 7);
    t.world.RunFrames(kAfterWait);
    ASSERT_TRUE(inter.IsDone());
    EXPECT_FALSE(inter.Get()) << "the desktop has no interstitials";
    // An interstitial is no reward request, so its number 7 must not turn up as a rewardid.
    EXPECT_EQ(t.CountEvents("logClickEventWithPage", "rewardid", 7), 0);
}

}  // namespace
