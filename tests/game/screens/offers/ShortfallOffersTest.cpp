/*
 * Checks the offers that appear when gold, diamonds or energy run short, and the notice for
 * infinite energy. A test opens an offer, clicks its video or diamond button, and lets the
 * simulated clock run through the video, the reward panel and the flight of the icons. Balances
 * are compared before and after arrival, because gold and diamonds from a video are paid at the
 * end of the flight, while energy bought with diamonds is booked at the click. Reward sizes and
 * prices come from the fixture's `config`, set before the offer is opened.
 */
#include <gtest/gtest.h>

#include "game/economy/BuffController.h"
#include "game/screens/main/MainScreenTestSupport.h"
#include "game/services/RewardVideoOverlay.h"

namespace ct::testing {
namespace {

// Lets a requested video play out: the facade's waits, the stand-in video, the routed reward.
void WatchVideo(MainScreenTest& t, eng::World& w, DesktopHost& host) {
    (void)t;
    // These frames let the requested video come up. Polled at once, the condition below could hold
    // simply because no overlay exists yet.
    w.RunFrames(30);
    // A failed ASSERT here leaves only this helper; the calling test goes on to its next line.
    ASSERT_TRUE(w.RunUntil(60 * 20, [&] { return host.ads().overlay() == nullptr; }));
    w.RunFrames(30);
}

// Follows 500 gold through the whole chain, from 120 to 620. The offer closes by itself at the
// end, and the plus button on the main screen comes back.
TEST_F(MainScreenTest, GoldVideoPaysTheConfiguredGoldIntoTheMainDisplay) {
    BootScreens([](tbl_user& u) { u.set_gold(120); });
    config.rewardGold = 500;
    ShowMain();
    ASSERT_TRUE(Click("UIMain/basePanel/basicsTopModel/goldDisplay/getGoldBtn"));
    EXPECT_EQ(TextOf("count"), "×500");
    ASSERT_TRUE(Click("UINotEnoughGold/hintPanel/videoBtn"));
    WatchVideo(*this, world(), host());
    EXPECT_TRUE(Shown("GoldImage")) << "the reward panel shows first";
    EXPECT_FALSE(Shown("hintPanel"));
    EXPECT_TRUE(world().RunUntil(40, [&] { return gold->_effect->FindDeep("Coin"); }))
        << "coins fly to the display";
    // Brackets the moment of payment: after 0.6 s of flight the balance is still 120, and by 1.6 s
    // it is 620. The displayed number is checked later, after a further 1.5 s.
    world().RunSeconds(0.6f);
    EXPECT_EQ(economy->GetGoldNum(), 120) << "paid when the coins arrive";
    world().RunSeconds(1.0f);
    EXPECT_EQ(economy->GetGoldNum(), 620);
    EXPECT_EQ(user().gold(), 620);
    world().RunSeconds(1.5f);
    EXPECT_EQ(TextOf("goldText"), "620");
    EXPECT_FALSE(gold->node().activeSelf());
    EXPECT_TRUE(main->_getGoldBtn->node().activeSelf());
}

TEST_F(MainScreenTest, NoVideoPaysNothingAndLeavesTheOfferOpen) {
    BootScreens([](tbl_user& u) {
        u.set_gold(120);
        u.set_diamond(3);
    });
    // With no video on offer, both currency offers must keep their hint panel, so the player can
    // try again or close.
    host().settings().rewardVideoAvailable = false;
    ShowMain();
    for (UINotEnoughCurrencyBase* offer :
         std::initializer_list<UINotEnoughCurrencyBase*>{gold, diamond}) {
        offer->Show({1});
        ASSERT_TRUE(Click(offer->node().name + "/hintPanel/videoBtn"));
        world().RunSeconds(5);
        EXPECT_TRUE(offer->node().activeSelf());
        EXPECT_TRUE(offer->_hintPanel->activeSelf());
        EXPECT_FALSE(offer->_rewardPanel->activeSelf());
        offer->Hide();
    }
    EXPECT_EQ(economy->GetGoldNum(), 120);
    EXPECT_EQ(economy->GetDiamondNum(), 3);
}

// The video itself plays to its end at time scale 0, but the payout does not move. Four seconds at
// scale 0 leave 3 diamonds; four more at scale 1 bring 13.
TEST_F(MainScreenTest, DiamondVideoPaysEvenWhenOpenedAtTimeScaleZeroOnceTimeRuns) {
    BootScreens([](tbl_user& u) { u.set_diamond(3); });
    config.rewardDiamond = 10;
    ShowMain();
    ASSERT_TRUE(Click("UIMain/basePanel/basicsTopModel/diamondDisplay/getDiamondBtn"));
    world().clock().SetTimeScale(0);
    ASSERT_TRUE(Click("UINotEnoughDiamond/hintPanel/videoBtn"));
    WatchVideo(*this, world(), host());
    world().RunSeconds(4);
    EXPECT_EQ(economy->GetDiamondNum(), 3) << "the sequence waits in game time";
    world().clock().SetTimeScale(1);
    world().RunSeconds(4);
    EXPECT_EQ(economy->GetDiamondNum(), 13);
    EXPECT_TRUE(Heard("box_gem"));
    EXPECT_EQ(TextOf("diamondText"), "13");
    EXPECT_FALSE(diamond->node().activeSelf());
    EXPECT_TRUE(main->_getDiamondBtn->node().activeSelf());
}

// A goldDeficit of 2 is not accepted: the hint panel stays hidden and an error is logged. The log
// check looks for the exact message text, so the two have to change together.
TEST_F(MainScreenTest, GoldOfferWithABadSettingShowsOnlyItsCloseWay) {
    BootScreens();
    config.goldDeficit = 2;
    gold->Show({1});
    EXPECT_FALSE(gold->_hintPanel->activeSelf());
    EXPECT_TRUE(world().Logs().Contains("金币不足页面配置项有误，请检查！"));
}

TEST_F(MainScreenTest, EnergyCountdownTextAndFullPanel) {
    BootScreens();
    power->Show();
    struct Case {
        int hearts;
        float time;
        const char* text;  // null: the full panel
    };
    // Time is cut to whole seconds: 125.7 becomes "2:05" and 59.9 becomes "0:59". Five hearts
    // switch to the full panel, and then no countdown text is compared.
    for (const Case& c : {Case{3, 125.7f, "2:05"}, Case{4, 59.9f, "0:59"}, Case{0, 1800, "30:00"},
                          Case{5, 0, nullptr}}) {
        SCOPED_TRACE(c.time);
        EconomyHooks::inst().RefreshCountDownTime(c.hearts, c.time);
        EXPECT_EQ(Shown("fullPanel"), c.text == nullptr);
        EXPECT_EQ(Shown("videoPanel"), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(TextOf("countDownTimeText"), c.text);
        }
    }
}

// Diamonds equal to the price are enough: 30 at a price of 30 leave 0. The heart is counted at
// once, though it still has to fly, and level input returns only after the flight.
TEST_F(MainScreenTest, EnergyForDiamondsTakesExactlyThePriceAndFliesTheHeart) {
    BootScreens([](tbl_user& u) {
        u.set_diamond(30);
        u.set_heart(0);
        u.set_heartTime(600);
    });
    config.hypostheniaDia = 30;
    ShowMain();
    ASSERT_TRUE(Click("UIMain/basePanel/basicsTopModel/heartDisplay/powerRecoverBtn"));
    EXPECT_EQ(TextOf("diaBtnText"), "30");
    ASSERT_TRUE(Click("UINotEnougtPower/hintPanel/videoPanel/diaBtn"));
    EXPECT_EQ(economy->GetDiamondNum(), 0);
    EXPECT_EQ(economy->GetHeartNum(), 1);
    EXPECT_EQ(level->GameState(), EGameState::None) << "level input waits for the heart";
    world().RunSeconds(4);
    EXPECT_FALSE(power->node().activeSelf());
    EXPECT_EQ(level->GameState(), EGameState::Start);
    EXPECT_EQ(TextOf("heartText"), "1");

    // Short of diamonds: refused, and the diamond offer opens.
    power->Show();
    sounds.clear();
    ASSERT_TRUE(Click("UINotEnougtPower/hintPanel/videoPanel/diaBtn"));
    EXPECT_TRUE(Heard("ui_click3"));
    EXPECT_TRUE(diamond->node().activeSelf());
    EXPECT_EQ(economy->GetHeartNum(), 1);
}

TEST_F(MainScreenTest, EnergyVideoAddsAHeart) {
    BootScreens([](tbl_user& u) {
        u.set_heart(2);
        u.set_heartTime(600);
    });
    power->Show();
    ASSERT_TRUE(Click("UINotEnougtPower/hintPanel/videoPanel/videoBtn"));
    WatchVideo(*this, world(), host());
    EXPECT_EQ(economy->GetHeartNum(), 3);
    EXPECT_EQ(recovered, std::vector<int>{1});
    world().RunSeconds(4);
    EXPECT_FALSE(power->node().activeSelf());
}

// The buff starts with the arrival of the heart, not with the click: it is still off after 1.0 s
// and on after 1.7 s.
TEST_F(MainScreenTest, InfiniteEnergyNoticeStartsTheCountdownWhenItsHeartArrives) {
    BootScreens([](tbl_user& u) { u.set_heart(1); });
    // Counted in minutes, as the expected "60:00" shows. The fixture's clock starts at 12:00, so
    // the saved end lies near 13:00 and must be later than 12:59.
    config.infiniteStrengthTime = 60;
    ShowMain();
    buff().PowerBuff = true;
    economy->OpenInfinitePower();
    ASSERT_TRUE(infinite->node().activeSelf());
    ASSERT_TRUE(Click("UIInfinitePower/nextBtn"));
    world().RunSeconds(1.0f);
    EXPECT_FALSE(buff().UsePowerBuff) << "not before the heart arrives";
    world().RunSeconds(0.7f);
    EXPECT_TRUE(buff().UsePowerBuff);
    EXPECT_FALSE(infinite->node().activeSelf());
    EXPECT_EQ(TextOf("heartText"), "∞");
    // The economy counts down from the next frame on.
    EXPECT_TRUE(TextOf("heartTimeText") == "60:00" || TextOf("heartTimeText") == "59:59")
        << TextOf("heartTimeText");
    EXPECT_GT(user().infinitePowerTime(), eng::DateTime::FromParts(2026, 3, 10, 12, 59, 0));
    EXPECT_EQ(infinite->_heartImage->localScale.x, 1) << "put back for the next time";
}

}  // namespace
}  // namespace ct::testing
