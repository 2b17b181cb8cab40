// A guest's order, its hand-over from the cook's hands, its patience and what it pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Collider2D.h"
#include "game/characters/GuestTestSupport.h"
#include "game/foods/Money.h"

namespace ct::test {
namespace {

using Ids = std::vector<int>;

// Two frames in, the guest is still close to its start point, 5 units to the left of seat 0 (x
// -15.4). Ordering then steps until the order is written, by which time the guest stands at the
// seat's own x with three open slots.
TEST_F(GuestTest, TheGuestWalksToTheFirstSeatAndOrdersInTableOrder) {
    Guests(Record(1, "3,4,5"));
    world.RunFrames(2);
    Guest* g = At(0);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->walking());
    EXPECT_EQ(g->bodyAnimation(), "walk");
    EXPECT_NEAR(g->node().position().x, -10.4f - 5, 0.3f);
    g = Ordering(0);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->node().position().x, -10.4f, 1e-3);
    EXPECT_EQ(Demands(g), (Ids{3, 4, 5}));
    EXPECT_EQ(g->demandFoodCount, 3);
    EXPECT_FLOAT_EQ(g->frameWidth(), 730);
    EXPECT_TRUE(Heard("guest_order"));
    EXPECT_EQ(level->GoldModelGuestCount(), -1);  // the gold level counted the seated guest
    // Open orders are what the cook's hands see.
    auto open = bar->GetAllFoodDemand();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[1]->Id(), 4);
}

TEST_F(GuestTest, TheBubbleLaysOutTheOpenSlotsFromTheLeft) {
    // Each row gives the order, the foods handed over, the ids still open and the bubble that
    // results. Open slots close ranks: counting from 0, slot k sits at 2.2 + 1.6 * k whatever its
    // place in the order, so serving 3 and 5 moves 4 to 2.2. The width follows the open count as
    // 70 + 220 * n: 290 for one, 510 for two.
    struct Case {
        const char* demands;
        Ids serve;
        Ids open;
        std::vector<float> xs;
        float width;
    } cases[] = {
        {"3", {}, {3}, {2.2f}, 290},
        {"3,4", {}, {3, 4}, {2.2f, 3.8f}, 510},
        {"3,4,5", {4}, {3, 5}, {2.2f, 3.8f}, 510},
        {"3,4,5", {3, 5}, {4}, {2.2f}, 290},
    };
    // All rows share one kitchen: row i becomes the guest with id i + 1 and is expected at seat i,
    // so the table can't have more rows than the fixture's four seats.
    int seat = 0;
    std::string records;
    for (const Case& c : cases) {
        if (!records.empty()) records += ",";
        records += Record(seat + 1, c.demands);
        ++seat;
    }
    Guests(records);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Guest* g = Ordering(static_cast<int>(i));
        ASSERT_NE(g, nullptr);
        for (int id : c.serve) g->CostMoneyByFood(Make(id, FoodState::Edible));
        EXPECT_EQ(Demands(g), c.open) << c.demands;
        auto open = g->GetCurrentDemandList();
        for (size_t k = 0; k < open.size(); ++k)
            EXPECT_FLOAT_EQ(open[k]->node().localPosition.x, c.xs[k]) << c.demands;
        EXPECT_FLOAT_EQ(g->frameWidth(), c.width) << c.demands;
    }
}

// The sprites a skeleton draws now.
std::set<std::string> Drawn(const eng::SkeletonAnimation* a) {
    // A set counts a sprite once however many parts draw it, and comparing it with a one-element
    // set also shows that nothing else is drawn.
    std::set<std::string> out;
    for (const eng::PosePart& p : a->Pose()) out.insert(*p.sprite);
    return out;
}

TEST_F(GuestTest, TheBubbleShowsTheOrderBeingWrittenForAsLongAsTheGuestWaits) {
    Guests(Record(1, "3"));
    ASSERT_TRUE(world.RunUntil(600, [&] {
        return At(0) && At(0)->bubbleAnim && At(0)->bubbleAnim->node().activeInHierarchy();
    }));
    Guest* g = At(0);
    eng::SkeletonAnimation* writing = g->bubbleAnim.get();
    EXPECT_EQ(writing->CurrentAnimationName(0), "fanshu");
    world.RunFrames(12);
    EXPECT_TRUE(Drawn(writing).count("qianbi")) << "the pencil writes";
    EXPECT_FALSE(g->ordering());
    // The 12 frames already run (0.2 s) are taken off, so the time counts from when the bubble was
    // first seen; the wait must then match orderWriteTime to within two frames.
    const double start = world.clock().time() - 12.0 / 60;
    ASSERT_TRUE(world.RunUntil(120, [&] { return g->ordering(); }));
    EXPECT_NEAR(world.clock().time() - start, g->orderWriteTime, 2.0 / 60);
    EXPECT_FALSE(writing->node().activeInHierarchy());
    EXPECT_EQ(Demands(g), Ids{3});
}

TEST_F(GuestTest, CoinsDropOntoTheCounterAndSettleIntoThePileOfTheirTip) {
    struct Case {
        bool tip;
        const char* animation;
        const char* pile;
    } cases[] = {{false, "jinbi", "qiandui"}, {true, "jinyinbi", "qiandui_xiaofei"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        eng::Node* n = FoodPrefabs(world).Instantiate(world, "foods/Money");
        ASSERT_TRUE(n);
        auto* coins = n->GetComponent<Money>();
        // The flag chooses both the falling animation and the pile left behind; the jinbi sprite
        // is drawn during the fall in either case.
        coins->PlayMoneyAnimation(c.tip);
        eng::SkeletonAnimation* a = coins->anim.get();
        ASSERT_TRUE(a && a->valid());
        EXPECT_EQ(a->CurrentAnimationName(0), c.animation);
        world.RunSeconds(0.2);
        EXPECT_FALSE(Drawn(a).count(c.pile)) << "the pile is there only once the coins land";
        EXPECT_TRUE(Drawn(a).count("jinbi"));
        // With 0.2 s already played, a full duration plus 0.1 s ends past the last frame, where
        // the pile alone must remain.
        world.RunSeconds(a->AnimationDuration(c.animation) + 0.1);
        EXPECT_EQ(Drawn(a), std::set<std::string>{c.pile});
        EXPECT_TRUE(n->GetComponent<eng::BoxCollider2D>()) << "still collected by tap and swipe";
    }
}

TEST_F(GuestTest, OneTapHandsOverEveryHeldFoodTheGuestWantsAndItPaysWithTheTip) {
    Guests(Record(1, "3,4"));
    Guest* g = Ordering(0);
    ASSERT_NE(g, nullptr);
    Hold(4);
    Hold(3);
    Serve(g);
    world.RunFrames(1);
    EXPECT_EQ(hands->HeldCount(), 0);
    EXPECT_EQ(std::count(Sounds().begin(), Sounds().end(), "player_give"), 2);
    // Foods 3 and 4 cost 20 + 15, kept here without the tip; the tip adds 80 percent of that, 28,
    // so the pile is worth 63.
    EXPECT_EQ(g->_costMoney, 35);
    EXPECT_EQ(g->bodyAnimation(), "diancanwan");
    EXPECT_TRUE(Heard("guest_mansatisfy"));
    ASSERT_TRUE(world.RunUntil(120, [&] { return !Coins().empty(); }));
    Money* pile = Coins()[0];
    EXPECT_EQ(pile->_moneyValue, 63);  // 35 + 28
    EXPECT_EQ(pile->_seatIndex, 0);
    EXPECT_NEAR(pile->node().position().x, -10.4f + 2.9f, 1e-3);
    EXPECT_TRUE(g->_isLeave);
    EXPECT_EQ(level->_currentGuestCount, kGuestsToCome - 1);  // the level counted it
    EXPECT_TRUE(Fails().empty());
}

TEST_F(GuestTest, BothHeldFoodsAreGivenWhicheverHandTheFirstSlotTakesFrom) {
    // Right hand 4, left hand 3; when the right hand gives first the left item moves over
    // before it is given.
    const char* orders[] = {"3,4", "4,3"};
    Guests(Record(1, orders[0]) + "," + Record(2, orders[1]));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(orders[i]);
        Guest* g = Ordering(i);
        ASSERT_NE(g, nullptr);
        Hold(4);
        Hold(3);
        Serve(g);
        EXPECT_EQ(hands->HeldCount(), 0);
        EXPECT_FALSE(hands->rightFood);
        EXPECT_EQ(g->_costMoney, 35);
        EXPECT_TRUE(Demands(g).empty());
    }
}

TEST_F(GuestTest, AFoodNobodyOrderedStaysInTheHandAndPartialServiceAddsPatience) {
    Guests(Record(1, "3,4", 0, 40));
    Guest* g = Ordering(0);
    ASSERT_NE(g, nullptr);
    // 30 of the 40 seconds go by, leaving 10. Food 3 then adds 12, giving 22, and one more second
    // brings it to 21. Food 1 matches no slot, so it stays in the right hand.
    world.RunSeconds(30);
    ASSERT_NEAR(g->_defaultTime, 10, 0.1f);
    Hold(1);
    Hold(3);
    Serve(g);
    ASSERT_EQ(hands->HeldCount(), 1);
    EXPECT_EQ(HeldId(true), 1);
    EXPECT_EQ(Demands(g), (Ids{4}));
    EXPECT_EQ(g->demandFoodCount, 1);
    EXPECT_NEAR(g->_defaultTime, 22, 0.1f);
    world.RunSeconds(1);
    EXPECT_NEAR(g->_defaultTime, 21, 0.1f);  // and keeps draining
}

TEST_F(GuestTest, ATwoStageGuestShowsItsSecondStageAfterTheFirstFood) {
    // The last argument, specialType 0, splits the order: only 3 is open at first, while 4 and 5
    // wait in the second list and don't widen the bubble yet.
    Guests(Record(1, "3,4,5", 0, 40, 0));
    Guest* g = Ordering(0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Demands(g), (Ids{3}));
    EXPECT_EQ(g->_secondFoodDemandList, (Ids{4, 5}));
    EXPECT_FLOAT_EQ(g->frameWidth(), 290);
    Hold(3);
    Serve(g);
    EXPECT_EQ(Demands(g), (Ids{4, 5}));
    EXPECT_FLOAT_EQ(g->frameWidth(), 510);
    EXPECT_EQ(g->demandFoodCount, 2);
    Hold(5);
    Hold(4);
    Serve(g);
    EXPECT_TRUE(Demands(g).empty());
    ASSERT_TRUE(world.RunUntil(120, [&] { return !Coins().empty(); }));
    // The payment covers both stages, 20 + 15 + 12 = 47, with the tip on top.
    EXPECT_EQ(Coins()[0]->_moneyValue, PaymentOf(47, true));
}

TEST_F(GuestTest, ATwoStageGuestWithOneDemandIsSatisfiedByIt) {
    // With nothing left for a second stage, the single food completes the order, and the guest
    // pays 20 plus a tip of 16.
    Guests(Record(1, "3", 0, 40, 0));
    Guest* g = Ordering(0);
    ASSERT_NE(g, nullptr);
    Hold(3);
    Serve(g);
    ASSERT_TRUE(world.RunUntil(120, [&] { return !Coins().empty(); }));
    EXPECT_EQ(Coins()[0]->_moneyValue, 36);
}

TEST_F(GuestTest, OutOfPatienceTheGuestPaysWhatItGotWithoutTipAndFailsTheLeaveRule) {
    struct Case {
        bool served;
        int coins;
    } cases[] = {{true, 20}, {false, 0}};
    std::string records = Record(1, "3,4", 0, 10) + "," + Record(2, "3,4", 0, 10);
    Guests(records);
    Guest* a = Ordering(0);
    Guest* b = Ordering(1);
    ASSERT_TRUE(a && b);
    Guest* gs[] = {a, b};
    for (size_t i = 0; i < 2; ++i)
        if (cases[i].served) {
            Hold(3);
            Serve(gs[i]);
        }
    ASSERT_TRUE(world.RunUntil(60 * 15, [&] { return a->_isLeave && b->_isLeave; }));
    // Two departures leave one pile: the guest that got food 3 pays its price of 20 with no tip,
    // and the other drops no coins, though both report the leave failure.
    ASSERT_EQ(Coins().size(), 1u);
    EXPECT_EQ(Coins()[0]->_moneyValue, 20);
    EXPECT_EQ(Coins()[0]->_seatIndex, 0);
    EXPECT_EQ(std::count(Fails().begin(), Fails().end(), SceneController::kFailLeave), 2);
    EXPECT_EQ(a->bodyAnimation(), "shengqi_walk");
    // The guest that paid nothing frees its seat once it has walked off.
    EXPECT_TRUE(bar->_seatList[1]->_currentGuest);
    world.RunSeconds(3.1);
    EXPECT_FALSE(bar->_seatList[1]->_currentGuest);
    EXPECT_FALSE(b->node().activeSelf());
    EXPECT_TRUE(bar->_seatList[0]->_currentGuest);  // its coins still wait
}

TEST_F(GuestTest, TheFirstGuestAtHalfPatienceFailsTheAngryRuleOncePerLevel) {
    // Half of the first guest's patience is gone after 5 s: nothing is reported at 4.9 s, one
    // failure at 5.1 s. The 4 s that follow stop at 9.1 s, short of its 10, so no leave failure
    // mixes in. The second guest, whose half is 6 s, must not report the rule again.
    Guests(Record(1, "3", 0, 10) + "," + Record(2, "3", 0, 12));
    Guest* a = Ordering(0);
    ASSERT_NE(a, nullptr);
    world.RunSeconds(4.9);
    EXPECT_TRUE(Fails().empty());
    world.RunSeconds(0.2);
    EXPECT_EQ(Fails(), (Ids{SceneController::kFailAngry}));
    EXPECT_TRUE(level->triggerSpecialFail());
    world.RunSeconds(4);
    EXPECT_EQ(Fails(), (Ids{SceneController::kFailAngry}));
}

TEST_F(GuestTest, MoodAndHeartsFollowThePatienceAndStandStillWhilePaused) {
    // Counted from 50 s: after 15 s the first heart is empty and the second half full, so a heart
    // stands for 10 s. After 26 s less than half is left and the mood is unhappy; after 41 s only
    // 9 s remain and it is angry. The 5 s spent paused count for nothing.
    Guests(Record(1, "3", 0, 50));
    Guest* g = Ordering(0);
    ASSERT_NE(g, nullptr);
    world.RunSeconds(15);
    auto row = g->hearts();
    EXPECT_FALSE(row[0].red);
    EXPECT_NEAR(row[1].fill, 0.5f, 0.02f);
    EXPECT_EQ(g->_heartList[0]->sprite, "heart_empty");
    EXPECT_EQ(g->moodBand(), MoodBand::Idle);
    world.RunSeconds(11);
    EXPECT_EQ(g->moodBand(), MoodBand::Unhappy);
    EXPECT_TRUE(g->_isPlayUnhappy);
    EXPECT_EQ(g->bodyAnim->CurrentAnimationName(0), "bukaixin_steady");
    level->SetGameState(EGameState::Pause, "test");
    float left = g->_defaultTime;
    world.RunSeconds(5);
    EXPECT_FLOAT_EQ(g->_defaultTime, left);
    level->SetGameState(EGameState::Playing, "test");
    world.RunSeconds(15);
    EXPECT_EQ(g->moodBand(), MoodBand::Angry);
    EXPECT_TRUE(Heard("guest_manangry"));
    EXPECT_EQ(g->bodyAnim->CurrentAnimationName(0), "shengqi_steady");
}

}  // namespace
}  // namespace ct::test
