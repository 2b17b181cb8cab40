/*
 * Drives a cook's two hands through picking up, giving away, combining, discarding and setting
 * aside food, and checks which hand each step touches. Hold fills the right hand first and then
 * the left, so the order of two Hold calls decides the layout of a case. Most choices start from
 * the left hand unless orders, burnt food or a missing ingredient point to the other one. When the
 * right item leaves and a left one remains, that one moves over, so a single item is found on the
 * right. Destroyed food is watched through eng::Ref and checked after a world step.
 */
#include <gtest/gtest.h>

#include "engine/scene/SpriteRenderer.h"
#include "game/stations/KitchenFixture.h"

namespace {

using ct::FoodState;
using Hands = ct::test::KitchenTest;

TEST_F(Hands, OneItemIsInTheRightHandASecondInTheLeftAThirdIsIgnored) {
    ct::FoodsBase* a = Hold(40);
    EXPECT_EQ(hands->rightFood.get(), a);
    EXPECT_FALSE(hands->leftFood);
    EXPECT_TRUE(hands->rightHand->activeSelf());
    EXPECT_FALSE(hands->leftHand->activeSelf());
    EXPECT_EQ(a->node().parent(), hands->rightHand.get());
    EXPECT_FLOAT_EQ(a->node().localPosition.y, 0.333f);
    ct::FoodsBase* b = Hold(44);
    EXPECT_EQ(hands->leftFood.get(), b);
    // The third item is made and offered by hand, so the test keeps a pointer to it after it is
    // refused. A refusal must leave it unparented from the hand and add no third take sound.
    ct::FoodsBase* c = Make(1, FoodState::Edible);
    hands->PickUpFoods(c);
    EXPECT_EQ(hands->HeldCount(), 2);
    EXPECT_NE(c->node().parent(), hands->leftHand.get());
    // False while both hands are full; ResetDestroysWhatIsHeld shows it turning true once they are
    // empty.
    EXPECT_FALSE(cook->IsPickUpFood());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"player_take", "player_take"}));
}

TEST_F(Hands, TakenItemIsDrawnAboveTheCook) {
    ct::FoodsBase* patty = Hold(23, FoodState::Cooked);
    EXPECT_EQ(patty->layer, 500);
    EXPECT_EQ(patty->sprite->sortingLayerName, "SceneTable");
    // The sprite order is the food's layer plus 2: 500 gives 502, and 750 gives 752 below.
    // SetSpawnLayer has to reach food that is already held, not just later pickups.
    EXPECT_EQ(patty->sprite->sortingOrder, 502);
    hands->SetSpawnLayer(750);
    EXPECT_EQ(patty->layer, 750);
    EXPECT_EQ(patty->sprite->sortingOrder, 752);
}

TEST_F(Hands, GivingByIdPrefersTheRightHandAndKeepsASingleItemRight) {
    ct::FoodsBase* burgerR = Hold(40);
    ct::FoodsBase* burgerL = Hold(40);
    // The two pickups have already recorded sounds; clearing them leaves just those of the give.
    Sounds().clear();
    EXPECT_EQ(hands->PutDownForId(40), burgerR);
    EXPECT_EQ(hands->rightFood.get(), burgerL);  // moved over
    EXPECT_FALSE(hands->leftFood);
    EXPECT_EQ(hands->HeldCount(), 1);
    // Giving the right burger and moving the left one over make three sounds together, in this
    // order.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"player_put", "player_take", "player_put"}));
    // An id that is not held gives null and leaves the remaining burger where it is.
    EXPECT_EQ(hands->PutDownForId(44), nullptr);
    EXPECT_EQ(hands->HeldCount(), 1);

    // The hot dog lands in the left hand, so giving it moves nothing and the burger stays on the
    // right.
    ct::FoodsBase* dog = Hold(44);
    EXPECT_EQ(hands->PutDownForId(44), dog);
    EXPECT_EQ(hands->rightFood.get(), burgerL);
    EXPECT_EQ(hands->HeldCount(), 1);
}

TEST_F(Hands, RawCookableIsGivenFromTheLeftHandFirst) {
    Hold(23, FoodState::Living);
    EXPECT_TRUE(hands->IsPutDownKitchenRange());
    // Both hands now hold raw cookables, so this shows the preference: 27 goes from the left and
    // 23 stays on the right.
    ct::FoodsBase* sausage = Hold(27, FoodState::Living);
    EXPECT_EQ(hands->PutDownKitchenRangeFood(), sausage);
    EXPECT_EQ(HeldId(true), 23);

    hands->ResetHand();
    ct::FoodsBase* patty = Hold(23, FoodState::Living);
    // The left item is a finished burger that cannot be cooked, so the search falls back to the
    // right hand. The burger then moves over.
    Hold(40);
    EXPECT_EQ(hands->PutDownKitchenRangeFood(), patty);
    EXPECT_EQ(HeldId(true), 40);
    EXPECT_FALSE(hands->IsPutDownKitchenRange());
    EXPECT_EQ(hands->PutDownKitchenRangeFood(), nullptr);

    hands->ResetHand();
    Hold(23, FoodState::Cooked);
    EXPECT_FALSE(hands->IsPutDownKitchenRange());
}

TEST_F(Hands, PlaceTableTakesTheLeftItemWithoutOrders) {
    EXPECT_EQ(hands->PlaceTablePutDown(), nullptr);
    ct::FoodsBase* single = Hold(40);
    EXPECT_EQ(hands->PlaceTablePutDown(), single);
    // The single item has left the hands, so this burger goes to the right hand and the next item
    // to the left.
    ct::FoodsBase* right = Hold(40);
    ct::FoodsBase* left = Hold(44);
    EXPECT_EQ(hands->PlaceTablePutDown(), left);
    EXPECT_EQ(hands->rightFood.get(), right);
}

// A held item counts as wanted when it is ordered itself or its recipe is part of an ordered dish.
// If just one hand is wanted, the other item is put down; otherwise the left one goes. With 23
// right, 27 left and an order for 40, whose recipe is "23,6", 23 is used and 27 is not, so 27
// goes. With the hands swapped 27 still goes, now from the right, and 23 moves over.
TEST_F(Hands, PlaceTableKeepsWhatTheGuestsWait) {
    struct Case {
        int right, left;
        std::vector<int> orders;
        int parked;     // id put down
        int keptRight;  // id left in the right hand
    };
    const Case cases[] = {
        {44, 40, {40}, 44, 40},      // the left item is ordered: the right one goes
        {44, 40, {44}, 40, 44},      // the right item is ordered: the left one goes
        {44, 40, {40, 44}, 40, 44},  // both ordered: no decision, the left one goes
        {23, 27, {40}, 27, 23},      // a patty is used by the ordered burger
        {27, 23, {40}, 27, 23},      // the same with the hands swapped
        {40, 23, {41}, 23, 40},      // the burger's whole recipe is in the lettuce burger
        {44, 40, {1}, 40, 44},       // nothing held is wanted: the left one goes
    };
    for (const Case& c : cases) {
        // Hands and orders are both emptied, or food and demands of one row would decide the next.
        hands->ResetHand();
        demands.clear();
        Hold(c.right, FoodState::Cooked);
        Hold(c.left, FoodState::Cooked);
        Order(c.orders);
        ct::FoodsBase* parked = hands->PlaceTablePutDown();
        ASSERT_NE(parked, nullptr);
        EXPECT_EQ(parked->Id(), c.parked) << c.right << "/" << c.left;
        EXPECT_EQ(HeldId(true), c.keptRight) << c.right << "/" << c.left;
        // HeldId gives 0 for an empty hand. This also holds when the right item went, since the
        // left one has moved over.
        EXPECT_EQ(HeldId(false), 0);
        // The parked item is no longer in the hands, so the next ResetHand would not destroy it.
        world.Destroy(&parked->node());
    }
}

TEST_F(Hands, PlainFoodIsNotUsedByEveryPlainOrder) {
    // Both plain: "-1" of the cola order must not count as using the patty.
    Hold(40);
    Hold(23, FoodState::Cooked);
    // If the "-1" of the two plain foods matched, the patty would look wanted and the burger would
    // be put down instead.
    Order({1});
    ct::FoodsBase* parked = hands->PlaceTablePutDown();
    EXPECT_EQ(parked->Id(), 23);  // no decision: the left item
}

TEST_F(Hands, CuttingTableGetsAnOpenDishWithoutItsIngredient) {
    EXPECT_EQ(hands->PutDownCutting(8), nullptr);
    // Burger 40 is "23,6" and 41 adds lettuce, 8. Asking for 8 skips the left dish and finds the
    // right one; asking for 9, which neither has, takes the left. Both calls see the same two
    // dishes because PutDownCutting just picks one and does not release it.
    ct::FoodsBase* burger = Hold(40);
    ct::FoodsBase* withLettuce = Hold(41);
    EXPECT_EQ(hands->PutDownCutting(8), burger);       // the left one has lettuce already
    EXPECT_EQ(hands->PutDownCutting(9), withLettuce);  // left first
    EXPECT_EQ(hands->HeldCount(), 2);                  // nothing leaves the hands yet

    hands->ResetHand();
    Hold(23, FoodState::Cooked);  // a raw cookable is no open dish
    EXPECT_EQ(hands->PutDownCutting(8), nullptr);
}

TEST_F(Hands, CuttingTablePrefersTheDishAnOrderBecomes) {
    ct::FoodsBase* burger = Hold(40);   // right: 23,6 + 8 -> 23,6,8
    ct::FoodsBase* burger2 = Hold(45);  // left: 23,6,9 + 8 -> not ordered
    // Order 41 is "23,6,8". The right burger becomes exactly that with 8 added, so it beats the
    // usual left-first choice.
    Order({41});
    EXPECT_EQ(hands->PutDownCutting(8), burger);
    demands.clear();
    Order({44});  // no dish order uses lettuce: plain rule, left first... but it has no lettuce
    EXPECT_EQ(hands->PutDownCutting(8), burger2);
}

// The bun, 6, turns patty 23 into burger 40 and sausage 27 into hot dog 44. The base whose result
// is ordered takes it: with 27 right, 23 left and an order for 44, the right hand becomes 44 and
// 23 stays. If both results or neither are ordered, the left base takes it. One call changes one
// hand.
TEST_F(Hands, BunGoesToTheBaseTheOrdersWant) {
    struct Case {
        int right, left;
        std::vector<int> orders;
        int rightAfter, leftAfter;
    };
    const Case cases[] = {
        {27, 23, {44}, 44, 23},      // only hot dogs: the sausage takes the bun
        {27, 23, {40}, 27, 40},      // only burgers: the patty
        {23, 27, {44}, 23, 44},      // sausage on the left
        {27, 23, {40, 44}, 27, 40},  // both ordered: left first
        {27, 23, {}, 27, 40},        // nothing ordered: left first
    };
    for (const Case& c : cases) {
        hands->ResetHand();
        demands.clear();
        Hold(c.right, FoodState::Cooked);
        Hold(c.left, FoodState::Cooked);
        Order(c.orders);
        // Drops the pickup sounds, so the later check proves that combining itself is silent.
        Sounds().clear();
        hands->Synthetic(6);
        EXPECT_EQ(HeldId(true), c.rightAfter) << c.right << "/" << c.left;
        EXPECT_EQ(HeldId(false), c.leftAfter) << c.right << "/" << c.left;
        EXPECT_EQ(hands->HeldCount(), 2);
        EXPECT_TRUE(Sounds().empty());
    }
}

TEST_F(Hands, CombinedFoodReplacesTheHeldOneInItsHand) {
    // A Ref turns empty when its object is destroyed, whereas a plain pointer to the patty would
    // dangle.
    eng::Ref<ct::FoodsBase> patty = Hold(23, FoodState::Cooked);
    hands->Synthetic(6);
    world.Step();
    EXPECT_FALSE(patty);
    ct::FoodsBase* burger = hands->rightFood.get();
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(burger->Id(), 40);
    EXPECT_EQ(burger->data.compositeId, "23,6");
    EXPECT_EQ(burger->node().parent(), hands->rightHand.get());
    // The new dish needs the same parent and height as a picked-up item, since it never passes
    // through PickUpFoods here.
    EXPECT_FLOAT_EQ(burger->node().localPosition.y, 0.333f);
}

TEST_F(Hands, OnlyCookedFoodsAndTheUncookedBaseTakeASupplyIngredient) {
    Hold(23, FoodState::Living);
    hands->Synthetic(6);
    EXPECT_EQ(HeldId(true), 23);  // raw: no bun
    hands->ResetHand();
    // Base 30 takes the bun and becomes 70, although no cooked state is asked for.
    Hold(30);
    hands->Synthetic(6);
    EXPECT_EQ(HeldId(true), 70);
    hands->ResetHand();
    Hold(23, FoodState::Cooked);  // right
    Hold(27, FoodState::Living);  // left, raw: skipped
    // The left-first rule applies among items that can take the ingredient, so the raw sausage is
    // passed over and the patty becomes 40.
    hands->Synthetic(6);
    EXPECT_EQ(HeldId(true), 40);
    EXPECT_EQ(HeldId(false), 27);
    hands->ResetHand();
    Hold(1);
    hands->Synthetic(6);  // no recipe
    EXPECT_EQ(HeldId(true), 1);
}

// The bun rule again, for cream, 50: base 69 becomes cake 61 and base 68 becomes 60. With 69
// right, 68 left and an order for 61, the right base gets the cream although the left would be
// first by default.
TEST_F(Hands, CreamGoesToTheCakeBaseTheOrdersWant) {
    struct Case {
        int right, left;
        std::vector<int> orders;
        int rightAfter, leftAfter;
    };
    const Case cases[] = {
        {69, 68, {61}, 61, 68},  // a square cake uses cream: the square base
        {69, 68, {60}, 69, 60},  // a round one: the round base
        {68, 69, {60}, 60, 69},
        {69, 68, {60, 61}, 69, 60},  // both: left first
    };
    for (const Case& c : cases) {
        hands->ResetHand();
        demands.clear();
        Hold(c.right, FoodState::Cooked);
        Hold(c.left, FoodState::Cooked);
        Order(c.orders);
        hands->SyntheticCake(50);
        EXPECT_EQ(HeldId(true), c.rightAfter) << c.right << "/" << c.left;
        EXPECT_EQ(HeldId(false), c.leftAfter) << c.right << "/" << c.left;
    }
}

// A burnt item, state Bad, goes before an edible one in either hand. If both or neither are burnt,
// the left one goes.
TEST_F(Hands, ThrowingPrefersBurntItemsThenTheLeftHand) {
    struct Case {
        int right;
        FoodState rightState;
        int left;
        FoodState leftState;
        bool throwsLeft;
    };
    const Case cases[] = {
        {23, FoodState::Bad, 40, FoodState::Edible, false},
        {40, FoodState::Edible, 23, FoodState::Bad, true},
        {27, FoodState::Bad, 23, FoodState::Bad, true},
        {40, FoodState::Edible, 44, FoodState::Edible, true},
    };
    for (const Case& c : cases) {
        hands->ResetHand();
        ct::FoodsBase* r = Hold(c.right, c.rightState);
        ct::FoodsBase* l = Hold(c.left, c.leftState);
        eng::Ref<ct::FoodsBase> thrown = c.throwsLeft ? l : r;
        ct::FoodsBase* kept = c.throwsLeft ? r : l;
        // Read before the throw, because ThrowFoods returns this value and the food is destroyed
        // with it.
        int price = thrown->GetFoodPrice();
        EXPECT_EQ(hands->ThrowFoods(), price);
        world.Step();
        EXPECT_FALSE(thrown) << c.right << "/" << c.left;
        EXPECT_EQ(hands->HeldCount(), 1);
        EXPECT_EQ(hands->rightFood.get(), kept);  // what is left is in the right hand
        EXPECT_FALSE(hands->leftFood);
    }
    hands->ResetHand();
    // Empty hands are no error: the price is 0.
    EXPECT_EQ(hands->ThrowFoods(), 0);
}

TEST_F(Hands, ResetDestroysWhatIsHeld) {
    eng::Ref<ct::FoodsBase> a = Hold(40);
    eng::Ref<ct::FoodsBase> b = Hold(44);
    hands->ResetHand();
    world.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(hands->HeldCount(), 0);
    EXPECT_FALSE(hands->rightHand->activeSelf());
    EXPECT_TRUE(cook->IsPickUpFood());
}

TEST_F(Hands, TrashCanTutorialPutsItemsAsideAndGivesThemBack) {
    ct::FoodsBase* r = Hold(40);
    ct::FoodsBase* l = Hold(44);
    hands->ClearHandGuide();  // no tutorial running: nothing happens
    EXPECT_EQ(hands->HeldCount(), 2);

    // Stands in for the tutorial system and reports just this guide as running, which is what lets
    // ClearHandGuide act.
    ct::Kitchen(world).guideRunning = [](std::string_view g) { return g == "TrashCanGuide"; };
    hands->ClearHandGuide();
    EXPECT_EQ(hands->HeldCount(), 0);
    EXPECT_FALSE(r->node().activeSelf());
    EXPECT_FALSE(l->node().activeSelf());
    EXPECT_EQ(hands->rightFoodTemp.get(), r);
    // The items were hidden and kept rather than destroyed, so the same two objects return, each
    // to the hand it came from.
    hands->GetGuideFood();
    EXPECT_EQ(hands->rightFood.get(), r);
    EXPECT_EQ(hands->leftFood.get(), l);
    EXPECT_TRUE(r->node().activeSelf());
    EXPECT_EQ(hands->HeldCount(), 2);
}

TEST_F(Hands, HandsBelowACookAreItsHands) {
    // Cleared first, so the link checked below can only come from attaching the new component.
    cook->hands = nullptr;
    eng::Node* n = world.CreateNode("otherHands", &cook->node());
    auto* other = n->AddComponent<ct::PlayerHands>();
    EXPECT_EQ(cook->hands, other);
    EXPECT_EQ(other->player.get(), cook);
}

TEST_F(Hands, OpenDishInEitherHand) {
    EXPECT_FALSE(hands->IsHaveSyntheticCooked());
    Hold(23, FoodState::Cooked);
    EXPECT_FALSE(hands->IsHaveSyntheticCooked());
    Hold(40);
    EXPECT_TRUE(hands->IsHaveSyntheticCooked());
    // The list runs right hand first, then left. Its size is asserted because the lines below
    // index into it.
    auto held = hands->CurrentHoldingFood();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->Id(), 23);
    EXPECT_EQ(held[1]->Id(), 40);
}

}  // namespace
