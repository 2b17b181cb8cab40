/*
 * Checks the prize wheel in three layers. The draw and the turning are tested alone, as a plain
 * function and a stepped object without a world; then the wheel screen and the store strip are
 * tested together on the booted main screen. There a spin first fixes the slot, then turns the
 * wheel to it, then flies the prize to the display and pays it. Device flags decide whether a spin
 * is free and whether the wheel opens by itself, so tests set them after BootWheel and before
 * showing the wheel or the main screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/io/File.h"
#include "game/config/DataManager.h"
#include "game/save/UserData.h"
#include "game/screens/main/MainScreenTestSupport.h"
#include "game/screens/store/PrizeWheelSpin.h"
#include "game/screens/store/StoreUI.h"
#include "game/screens/store/UIPrizeWhell.h"
#include "game/services/RewardVideoOverlay.h"

namespace ct::testing {
namespace {

// The shipped weights: 25 15 15 10 20 2 5 8.
const std::vector<int> kShipped = {25, 15, 15, 10, 20, 2, 5, 8};

// Weights are taken off the draw until nothing is left. For 87: 62, 47, 32, 22, 2, 0, which ends
// at slot 5. Upper edges belong to the slot, so 25 is still slot 0 and 26 is slot 1, and a draw of
// 0 also gives slot 0. With eight weights of 10, a draw of 80 just reaches slot 7.
TEST(PrizeWheelDraw, WeightsTakenOffTheDrawInSlotOrder) {
    struct Case {
        std::vector<int> weights;
        int draw, slot;
    };
    const std::vector<int> even(8, 10);
    for (const Case& c : {Case{kShipped, 0, 0}, Case{kShipped, 1, 0}, Case{kShipped, 25, 0},
                          Case{kShipped, 26, 1}, Case{kShipped, 40, 1}, Case{kShipped, 41, 2},
                          Case{kShipped, 87, 5}, Case{kShipped, 88, 6}, Case{kShipped, 92, 6},
                          Case{kShipped, 93, 7}, Case{kShipped, 100, 7},
                          // Weights summing to 80: a draw past them all falls back to slot 0.
                          Case{even, 80, 7}, Case{even, 81, 0}, Case{even, 100, 0},
                          Case{even, 0, 0}, Case{even, 11, 1}}) {
        SCOPED_TRACE(::testing::Message() << "draw " << c.draw);
        EXPECT_EQ(prizewheel::PickSlot(c.weights, c.draw), c.slot);
    }
}

// Combines three frame lengths, each slot, three stopping points within the slot and two starting
// angles. The end must not depend on the frame rate or on where the wheel stood before.
TEST(PrizeWheelSpin, StopsInsideTheWonSlotTurningOneWayOnly) {
    for (float dt : {1.0f / 60, 1.0f / 30, 0.1f})
        for (int slot = 0; slot < prizewheel::kSlots; ++slot)
            for (float into : {5.0f, 22.5f, 40.0f})
                for (float startAngle : {0.0f, 137.0f}) {
                    SCOPED_TRACE(::testing::Message() << "dt " << dt << " slot " << slot << " into "
                                                      << into << " from " << startAngle);
                    WheelSpin spin;
                    spin.angle = startAngle;
                    const float stop = prizewheel::SlotStart(slot) + into;
                    spin.Start(stop);
                    float turned = 0, before = spin.angle, t = 0;
                    bool stopped = false;
                    // The limit of 20 simulated seconds keeps a wheel that fails to stop from
                    // hanging the test; the assertion after the loop then reports it.
                    while (!stopped && t < 20) {
                        stopped = spin.Step(dt);
                        t += dt;
                        // Clockwise is a falling angle; a wrap by whole turns is no motion.
                        float step = before - spin.angle;
                        // Brings the difference back into one turn. From 5 to 355 degrees the raw
                        // step is -350; divided by 360 and less 0.5 that is -1.47, which rounds to
                        // -1, so a full turn is added and 10 degrees clockwise remain.
                        step -= 360.0f * std::round(step / 360.0f - 0.5f);
                        ASSERT_GE(step, -1e-3f) << "the wheel turned back at " << t;
                        // A real turn backwards by 10 degrees comes out of the line above as 350,
                        // so this upper bound is what catches it. It also means that one frame may
                        // not turn the wheel by half a circle or more.
                        ASSERT_LT(step, 180.0f);
                        turned += step;
                        before = spin.angle;
                    }
                    ASSERT_TRUE(stopped);
                    EXPECT_EQ(spin.curState, RollState::None);
                    // The angle is wrapped before comparing, since the wheel may have gone through
                    // several whole turns.
                    EXPECT_NEAR(prizewheel::Wrap(spin.angle), stop, 1e-3f);
                    EXPECT_EQ(prizewheel::SlotUnderPointer(spin.angle), slot);
                    EXPECT_GT(t, spin.speedUpTime);
                    EXPECT_LT(t, 10.0f) << "slows down in a few seconds";
                    EXPECT_GT(turned, 3 * 360.0f) << "a spin worth watching";
                }
}

// The main screen with its store strip and the prize wheel over it, the shipped wheel table.
class PrizeWheelTest : public MainScreenTest {
  protected:
    // Boots with 500 gold, 5 diamonds and the given progress in restaurant 0, then adds the wheel,
    // which the base fixture does not make. Calling it again within one test starts afresh and
    // points `wheel` and `store` at the new screens. Its assertions leave only this method, not
    // the calling test.
    void BootWheel(int progress) {
        BootScreens([progress](tbl_user& u) {
            u.set_gold(500);
            u.set_diamond(5);
            auto pro = u.restaurantPro();
            pro[0] = progress;
            u.set_restaurantPro(pro);
        });
        eng::World& w = world();
        w.Service<eng::SkeletonLibrary>().SetFolder(std::string(CT_SOURCE_DIR) + "/content/anim");
        auto text = eng::File::ReadAll(std::string(CT_SOURCE_DIR) + "/content/tables/pw.json");
        // An unreadable file stops the boot here, before its text is handed to the parser.
        ASSERT_TRUE(text && DataManager::Instance().ReadPrizeWhellJson(*text));
        eng::Node* canvas = w.root()->FindDeep("Canvas");
        w.Service<eng::PrefabLibrary>().Instantiate(w, "ui/UIPrizeWhell", canvas);
        wheel = FindScreen<UIPrizeWhell>();
        store = FindScreen<StoreUI>();
        ASSERT_TRUE(wheel && store);
        // Unlike the recorded links, this one acts on the real strip, so showing the main screen
        // also runs the strip's own logic, including opening the wheel.
        main->links.showStoreStrip = [this](bool shown) {
            if (shown)
                store->Show();
            else
                store->Hide();
        };
    }
    UserData& device() { return *UserData::inst(); }
    // The leading frames give the overlay time to appear, as otherwise its absence would end the
    // wait at once. The trailing ones let the reward reach the wheel or the strip.
    void WatchVideo() {
        world().RunFrames(30);
        ASSERT_TRUE(world().RunUntil(60 * 20, [&] { return host().ads().overlay() == nullptr; }));
        world().RunFrames(30);
    }
    // Spins through the button and lets the wheel stop and pay.
    void SpinToTheEnd() {
        // The caller has already clicked start. Two conditions are needed: the roll state falls
        // back to None when the wheel stops, but `isClick` returns only once the prize has been
        // paid.
        ASSERT_TRUE(world().RunUntil(
            60 * 15, [&] { return wheel->spin.curState == RollState::None && wheel->isClick; }));
    }
    // Uses at(), so a slot outside the table throws instead of adding an empty entry.
    int PrizeOf(int slot) const { return DataManager::Instance().prizeWhellDataDic.at(slot).num; }
    bool DiamondSlot(int slot) const {
        // Type 1 marks diamonds; the tests count the other slots as gold.
        return DataManager::Instance().prizeWhellDataDic.at(slot).type == 1;
    }

    UIPrizeWhell* wheel = nullptr;
    StoreUI* store = nullptr;
};

// Compares the screen with the shipped table. Ten diamonds in slot 3 still get the small gem
// picture and 30 in slot 5 the big one, so the change comes above 10.
TEST_F(PrizeWheelTest, SlotsShowTheTableAndTheSkeletonsLoad) {
    BootWheel(5);
    device().set_ConfigPrizeFirst(true);
    wheel->Show({0});
    EXPECT_EQ(wheel->rates, kShipped);
    // Asserted rather than expected, because the lines below index up to slot 5.
    ASSERT_EQ(wheel->itemTexts.size(), 8u);
    EXPECT_EQ(wheel->itemTexts[0]->text, "x100");
    EXPECT_EQ(wheel->itemTexts[5]->text, "x30");
    EXPECT_EQ(wheel->itemIcons[0]->sprite, "pw_icon_glodBig");
    EXPECT_EQ(wheel->itemIcons[5]->sprite, "pw_icon_gemB") << "more than 10 diamonds";
    EXPECT_EQ(wheel->itemIcons[3]->sprite, "pw_icon_gemS") << "10 diamonds";
    world().RunFrames(2);
    EXPECT_FALSE(world().Logs().Contains("Skeleton data")) << "ui_wheel and ui_store_btn parse";
}

// A spin is free if the first one is unspent or the day's one is left, so only first spent and
// daily false asks for a video. ConfigPrizeFirst is true once the first opening has been used, and
// DayPrizeWhell is true while the day's spin is still available.
TEST_F(PrizeWheelTest, FreeTheFirstTimeAndOnceADayOtherwiseForAVideo) {
    struct Case {
        bool first, daily;  // the device's flags when the wheel opens
        bool free;
    };
    for (const Case& c : {Case{false, false, true}, Case{false, true, true}, Case{true, true, true},
                          Case{true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "first " << c.first << " daily " << c.daily);
        BootWheel(5);
        device().set_ConfigPrizeFirst(c.first);
        device().set_DayPrizeWhell(c.daily);
        wheel->Show({0});
        EXPECT_EQ(wheel->isFree, c.free);
        EXPECT_EQ(Shown("vodioObj"), !c.free);
        EXPECT_TRUE(device().ConfigPrizeFirst()) << "the first opening is spent";
        // The draw may give either currency, so the sum is compared: from 500 and 5, a prize of
        // 100 gold must make 605.
        const int gold = economy->GetGoldNum(), diamonds = economy->GetDiamondNum();
        ASSERT_TRUE(Click("UIPrizeWhell/Panel/startBtn"));
        EXPECT_FALSE(Shown("startBtn"));
        if (!c.free) {
            world().RunSeconds(0.5f);
            EXPECT_EQ(wheel->spin.curState, RollState::None) << "waits for the video";
            EXPECT_NE(host().ads().overlay(), nullptr);
            WatchVideo();
        }
        EXPECT_NE(wheel->spin.curState, RollState::None);
        if (c.free) {
            EXPECT_FALSE(device().DayPrizeWhell()) << "the day's spin is used";
        } else {
            // A spin paid for with a video must leave the daily flag as it was.
            EXPECT_EQ(device().DayPrizeWhell(), c.daily);
        }
        SpinToTheEnd();
        EXPECT_EQ(economy->GetGoldNum() + economy->GetDiamondNum(),
                  gold + diamonds + PrizeOf(wheel->rollID));
        // The next spin of the day is a video one, at once and when opened again.
        EXPECT_TRUE(Shown("vodioObj"));
        EXPECT_TRUE(Shown("startBtn"));
        EXPECT_FALSE(wheel->isFree);
        ASSERT_TRUE(Click("UIPrizeWhell/Panel/closeBtn"));
        wheel->Show({0});
        EXPECT_FALSE(wheel->isFree);
        ASSERT_TRUE(Click("UIPrizeWhell/Panel/startBtn"));
        world().RunSeconds(0.5f);
        EXPECT_EQ(wheel->spin.curState, RollState::None);
        EXPECT_NE(host().ads().overlay(), nullptr) << "a video is asked for";
    }
}

// Six real draws, each checked against whatever slot comes up. The flags are set again on every
// pass, so each spin is a free one and no video interrupts it.
TEST_F(PrizeWheelTest, PrizeLandsUnderThePointerAndIsPaidExactlyOnce) {
    BootWheel(5);
    device().set_ConfigPrizeFirst(true);
    ShowMain();
    for (int spinNo = 0; spinNo < 6; ++spinNo) {
        SCOPED_TRACE(spinNo);
        device().set_ConfigPrizeFirst(true);
        device().set_DayPrizeWhell(true);
        wheel->Show({0});
        const int gold = economy->GetGoldNum(), diamonds = economy->GetDiamondNum();
        const int paid = wheel->payouts;
        ASSERT_TRUE(Click("UIPrizeWhell/Panel/startBtn"));
        // The slot is fixed at the click, before the wheel has turned. All later checks measure
        // against this number.
        const int slot = wheel->rollID;
        world().RunSeconds(1);
        EXPECT_FALSE(Shown("closeBtn") && wheel->isClick) << "no closing mid-spin";
        // The click itself is accepted by the button, but the screen must ignore it while the
        // wheel turns.
        ASSERT_TRUE(Click("UIPrizeWhell/Panel/closeBtn"));
        EXPECT_TRUE(wheel->IsShowing());
        wheel->StartTurnWheel();  // a late video answer mid-spin starts nothing
        EXPECT_EQ(wheel->rollID, slot);
        if (spinNo == 1) {
            // Hidden mid-turn (a level entered from elsewhere) and opened again: the turn goes on.
            wheel->Hide();
            world().RunSeconds(1);
            wheel->Show({0});
            EXPECT_EQ(wheel->rollID, slot);
            EXPECT_NE(wheel->spin.curState, RollState::None);
        }
        ASSERT_TRUE(
            world().RunUntil(60 * 15, [&] { return wheel->spin.curState == RollState::None; }));
        const float angle = wheel->WheelAngle();
        // The stop keeps a margin from both edges of the slot, so the pointer does not rest on a
        // dividing line. The extra 1e-3 only allows for float rounding.
        EXPECT_GE(angle, prizewheel::SlotStart(slot) + prizewheel::kEdgeMargin - 1e-3f);
        EXPECT_LE(angle, prizewheel::SlotEnd(slot) - prizewheel::kEdgeMargin + 1e-3f);
        // The won slot's picture stands under the pointer, at the top of the wheel.
        const eng::Vec3 hub = wheel->RollPanel->position();
        const eng::Vec3 item = wheel->RollPanel->Find("Item" + std::to_string(slot))->position();
        // With x passed first, atan2 measures from straight up and grows clockwise: a picture
        // right above the hub gives 0, one to its right gives 90.
        const float fromTop = std::atan2(item.x - hub.x, item.y - hub.y) * 180.0f / 3.14159265f;
        // The picture sits in the middle of its slot, so it can be off the top by at most half a
        // slot less the edge margin. One degree is added as tolerance.
        EXPECT_LT(std::fabs(fromTop), prizewheel::kSlotDegrees / 2 - prizewheel::kEdgeMargin + 1)
            << "slot " << slot << " drawn " << fromTop << " degrees from the top";
        EXPECT_EQ(economy->GetGoldNum(), gold) << "paid when the coins arrive";
        SpinToTheEnd();
        // Gives the number on the main screen time to catch up, and gives a wrongly repeated
        // payment time to show up in the balances.
        world().RunSeconds(3);
        EXPECT_EQ(wheel->payouts, paid + 1);
        EXPECT_EQ(economy->GetGoldNum(), gold + (DiamondSlot(slot) ? 0 : PrizeOf(slot)));
        EXPECT_EQ(economy->GetDiamondNum(), diamonds + (DiamondSlot(slot) ? PrizeOf(slot) : 0));
        EXPECT_EQ(
            TextOf(DiamondSlot(slot) ? "diamondText" : "goldText"),
            std::to_string(DiamondSlot(slot) ? economy->GetDiamondNum() : economy->GetGoldNum()));
        EXPECT_TRUE(Heard(DiamondSlot(slot) ? "box_gem" : "box_gold"));
        ASSERT_TRUE(Click("UIPrizeWhell/Panel/closeBtn"));
        EXPECT_FALSE(wheel->IsShowing());
        EXPECT_TRUE(main->_getGoldBtn->node().activeSelf()) << "the plus buttons come back";
    }
}

// A request that brings no video must not trap the player. The start button stays hidden, yet the
// close button works, the strip is still there, and opening the wheel again restores the start
// button.
TEST_F(PrizeWheelTest, AVideoThatNeverPlaysPaysNothingAndTheWheelStillCloses) {
    BootWheel(5);
    device().set_ConfigPrizeFirst(true);
    ShowMain();
    host().settings().rewardVideoAvailable = false;
    const int gold = economy->GetGoldNum(), diamonds = economy->GetDiamondNum();
    ASSERT_TRUE(Click("UIMain/StoreUI/prizeWhellBtn"));
    ASSERT_FALSE(wheel->isFree);
    ASSERT_TRUE(Click("UIPrizeWhell/Panel/startBtn"));
    world().RunSeconds(8);
    EXPECT_EQ(wheel->spin.curState, RollState::None);
    EXPECT_FALSE(Shown("startBtn")) << "hidden until a spin ends";
    EXPECT_EQ(economy->GetGoldNum(), gold);
    EXPECT_EQ(economy->GetDiamondNum(), diamonds);
    ASSERT_TRUE(Click("UIPrizeWhell/Panel/closeBtn"));
    EXPECT_FALSE(wheel->IsShowing());
    EXPECT_TRUE(store->IsShowing());
    ASSERT_TRUE(Click("UIMain/StoreUI/prizeWhellBtn"));
    EXPECT_TRUE(Shown("startBtn")) << "opened again, the button is back";
}

TEST_F(PrizeWheelTest, StoreStripOpensTheWheelByItselfTheFirstTimeAndOnANewDay) {
    struct Case {
        int progress;
        bool first, passDay;
        bool wheelButton;
        int opensInMode;  // -1: stays closed
    };
    // The wheel button needs progress 5; at 4 even a new day opens nothing. An unspent first spin
    // opens mode 1, a new day after that mode 2, and with neither the wheel stays closed.
    for (const Case& c : {Case{4, false, true, false, -1}, Case{5, false, false, true, 1},
                          Case{5, true, true, true, 2}, Case{5, true, false, true, -1}}) {
        SCOPED_TRACE(::testing::Message() << "progress " << c.progress << " first " << c.first
                                          << " passDay " << c.passDay);
        BootWheel(c.progress);
        device().set_ConfigPrizeFirst(c.first);
        device().set_passDay(c.passDay);
        ShowMain();
        EXPECT_TRUE(store->IsShowing());
        EXPECT_EQ(Shown("prizeWhellBtn"), c.wheelButton);
        EXPECT_EQ(wheel->IsShowing(), c.opensInMode >= 0);
        if (c.opensInMode >= 0) {
            EXPECT_EQ(wheel->mode, c.opensInMode);
            EXPECT_EQ(Shown("closeBtn"), c.opensInMode != 1) << "the first spin is not skipped";
            EXPECT_EQ(Shown("hand"), c.opensInMode == 1);
            // Hidden by a direct call, because in mode 1 there is no close button to click.
            wheel->Hide();
            ShowMain();
            EXPECT_FALSE(wheel->IsShowing()) << "once in a run";
        }
        // Opened by hand, the wheel uses mode 0 and can be closed, whichever mode it opened in
        // before.
        if (c.wheelButton) {
            ASSERT_TRUE(Click("UIMain/StoreUI/prizeWhellBtn"));
            EXPECT_TRUE(wheel->IsShowing());
            EXPECT_EQ(wheel->mode, 0);
            EXPECT_TRUE(Shown("closeBtn"));
        }
    }
}

// The gem button works at progress 0, where the wheel button is not available. The balance goes
// from 5 to 15 with a single reward of 10.
TEST_F(PrizeWheelTest, GemButtonPaysTheVideoDiamondsOnceWhenTheyLand) {
    BootWheel(0);
    config.rewardDiamond = 10;
    ShowMain();
    ASSERT_TRUE(Click("UIMain/StoreUI/gemBtn"));
    EXPECT_TRUE(Heard("ui_click1"));
    WatchVideo();
    EXPECT_TRUE(store->isGetGemIng);
    // The button still takes the click while `isGetGemIng` is set, but must not request another
    // video.
    ASSERT_TRUE(Click("UIMain/StoreUI/gemBtn"));
    EXPECT_EQ(host().ads().overlay(), nullptr) << "no second video while gems fly";
    world().RunSeconds(3);
    EXPECT_EQ(economy->GetDiamondNum(), 15);
    EXPECT_EQ(TextOf("diamondText"), "15");
    EXPECT_FALSE(store->isGetGemIng);
}

}  // namespace
}  // namespace ct::testing
