/*
 * Drives the two kinds of topping table through a kitchen fixture: a held dish goes onto the
 * table, a timer runs, and the dish is replaced by the recipe that includes the table's topping.
 * The state moves from None to InUse to Place, and a tap with a free hand takes the result and
 * returns it to None. Time passes only through the World, so each test runs it just short of or
 * just past a make time: 3 s for cutting, 4 s for ingredients.
 */
#include <gtest/gtest.h>

#include "game/stations/CuttingTable.h"
#include "game/stations/IngredientTable.h"
#include "game/stations/TimedStationsFixture.h"

namespace {

using ct::CraftingName;
using ct::CraftingState;
using ct::FoodState;

// Without an assistant in the World the tables work on their own (the assistant's walk is
// tested with the restaurant).
class Toppings : public ct::test::TimedStationsTest {
  protected:
    // A lettuce (8) table: the cutting kind takes 3 s, the ingredient kind 4 s.
    ct::ToppingTable* Build(bool ingredient, int foodId = 8) {
        // The cast gives both arms of the conditional one pointer type; the two table classes have
        // only the base in common here. The last argument picks the upgrade record, and with it
        // the make time.
        ct::ToppingTable* t = ingredient
                                  ? static_cast<ct::ToppingTable*>(
                                        Timed<ct::IngredientTable>(CraftingName::Qie_CaoMei, 25))
                                  : Timed<ct::CuttingTable>(CraftingName::Qie_ShengCai, 4);
        // Timed has already run Init, so the topping is set on an initialised table.
        t->foodId = foodId;
        return t;
    }
};

// Dish 40 plus lettuce 8 gives dish 41. The state is checked 0.1 s before and 0.1 s after the make
// time: at 2.9 and 3.1 s for cutting, at 3.9 and 4.1 s for ingredients.
TEST_F(Toppings, TheDishBecomesTheRecipeAfterTheMakeTime) {
    for (bool ingredient : {false, true}) {
        SCOPED_TRACE(ingredient ? "ingredient table" : "cutting table");
        ct::ToppingTable* t = Build(ingredient);
        const double makeTime = ingredient ? 4 : 3;
        Sounds().clear();
        // A Ref turns false once its object is destroyed, so the check after the swap can ask
        // whether the old dish is gone; a raw pointer could not tell.
        eng::Ref<ct::FoodsBase> burger = Hold(40);
        bool continued = false;
        Tap(t, [&] { continued = true; });
        EXPECT_EQ(t->state, CraftingState::InUse);
        EXPECT_EQ(hands->HeldCount(), 0);
        EXPECT_EQ(burger->node().parent(), t->spawn.get());
        EXPECT_EQ(t->ingNum(), 1);
        EXPECT_TRUE(Heard("tool_peiliaomake"));
        world.RunSeconds(makeTime - 0.1);
        EXPECT_EQ(t->state, CraftingState::InUse);
        world.RunSeconds(0.2);
        EXPECT_EQ(t->state, CraftingState::Place);
        EXPECT_TRUE(Heard("tool_peiliaoding"));
        EXPECT_TRUE(continued);
        EXPECT_EQ(t->ingNum(), 0);
        ASSERT_TRUE(t->currentFoods);
        EXPECT_EQ(t->currentFoods->Id(), 41);
        EXPECT_EQ(t->currentFoods->node().parent(), t->spawn.get());
        EXPECT_FALSE(burger);  // replaced by the result
        Tap(t);
        EXPECT_EQ(t->state, CraftingState::None);
        EXPECT_EQ(HeldId(true), 41);
        // The second round expects empty hands after its tap, so dish 41 must go first.
        hands->ResetHand();
        world.Step();
    }
}

TEST_F(Toppings, ADishThatHasTheToppingOrNoDishIsRefused) {
    ct::ToppingTable* t = Build(false);
    Tap(t);  // empty hands
    EXPECT_EQ(t->state, CraftingState::None);
    ct::FoodsBase* withLettuce = Hold(41);
    Tap(t);
    EXPECT_EQ(t->state, CraftingState::None);
    EXPECT_EQ(hands->rightFood.get(), withLettuce);
    // The patty goes into the free left hand beside dish 41. The count of 2 below shows that the
    // table took neither.
    Hold(23, FoodState::Cooked);  // a patty is no dish
    Tap(t);
    EXPECT_EQ(t->state, CraftingState::None);
    EXPECT_EQ(hands->HeldCount(), 2);
}

TEST_F(Toppings, FinishedDishIsTakenWithAFreeHandAndSwappedWithFullHands) {
    ct::ToppingTable* t = Build(false);
    Hold(40);
    Tap(t);
    world.RunSeconds(3.1);
    ASSERT_EQ(t->state, CraftingState::Place);
    ct::FoodsBase* finished = t->currentFoods.get();

    // The dish in the right hand goes to the table, the cola moves from left to right, and the
    // finished dish lands in the freed left hand. The same tap starts the next 3 s.
    ct::FoodsBase* next = Hold(40);  // right
    ct::FoodsBase* cola = Hold(1);   // left: both hands full, one a dish
    Tap(t);
    EXPECT_EQ(t->state, CraftingState::InUse);
    EXPECT_EQ(t->currentFoods.get(), next);
    EXPECT_EQ(hands->rightFood.get(), cola);
    EXPECT_EQ(hands->leftFood.get(), finished);
    world.RunSeconds(3.1);
    EXPECT_EQ(t->currentFoods->Id(), 41);

    // Both hands full, neither a dish: the finished one stays.
    hands->ResetHand();
    Hold(1);
    Hold(23, FoodState::Cooked);
    Tap(t);
    EXPECT_EQ(t->state, CraftingState::Place);
    EXPECT_EQ(hands->HeldCount(), 2);
}

TEST_F(Toppings, AMissingRecipeIsLoggedAndTheDishStays) {
    ct::ToppingTable* t = Build(false);
    ct::FoodsBase* cheeseBurger = Hold(45);  // 9,6,23: no recipe adds lettuce to it
    Tap(t);
    world.RunSeconds(3.1);
    EXPECT_EQ(t->state, CraftingState::Place);
    EXPECT_EQ(t->currentFoods.get(), cheeseBurger);
    // The key holds the dish's 9, 6 and 23 plus the table's 8, ordered as text, which puts 23
    // before 6.
    EXPECT_TRUE(world.Logs().Contains("切台合成错误===>compositeId:23,6,8,9"));
    Tap(t);
    EXPECT_EQ(hands->rightFood.get(), cheeseBurger);
}

// The count is shared by tables of one class and kept apart between classes. Lettuce starts at 0
// s, cheese and berries at 1 s, so they end at 3, 4 and 5 s. The checks at 3.1 and 4.1 s see the
// cutting count fall to 1 and then 0 while the berries still run, and the reset takes those off
// the count early.
TEST_F(Toppings, EachClassCountsItsOwnToppingsInProgress) {
    ct::ToppingTable* lettuce = Build(false, 8);
    auto* cheese = Timed<ct::CuttingTable>(CraftingName::Qie_ZhiShi, 4);
    cheese->foodId = 9;
    ct::ToppingTable* berries = Build(true, 8);
    Hold(40);
    Tap(lettuce);
    world.RunSeconds(1);
    Hold(40);
    Tap(cheese);
    Hold(40);
    Tap(berries);
    EXPECT_EQ(lettuce->ingNum(), 2);
    EXPECT_EQ(cheese->ingNum(), 2);
    EXPECT_EQ(berries->ingNum(), 1);
    world.RunSeconds(2.1);  // the lettuce is done
    EXPECT_EQ(lettuce->ingNum(), 1);
    world.RunSeconds(1);
    EXPECT_EQ(cheese->ingNum(), 0);
    EXPECT_EQ(cheese->currentFoods->Id(), 45);
    EXPECT_EQ(berries->ingNum(), 1);
    berries->ResetCraftingTable();
    EXPECT_EQ(berries->ingNum(), 0);
}

TEST_F(Toppings, FrozenByATutorialItFinishesSilentlyWhenResumed) {
    ct::ToppingTable* t = Build(false);
    int calls = 0;
    Hold(40);
    Tap(t, [&] { ++calls; });
    world.RunSeconds(1);
    t->Pause();
    world.RunSeconds(10);
    EXPECT_EQ(t->state, CraftingState::InUse);
    Sounds().clear();
    t->ContinueTable();
    // One second was worked before the pause. Another 2.1 s passes 3 s only if that second was
    // kept; a restarted timer would still be running.
    world.RunSeconds(2.1);
    EXPECT_EQ(t->state, CraftingState::Place);
    EXPECT_EQ(t->currentFoods->Id(), 41);
    EXPECT_EQ(t->ingNum(), 0);
    EXPECT_FALSE(Heard("tool_peiliaoding"));
    EXPECT_EQ(calls, 0);
}

TEST_F(Toppings, ResetDestroysTheDishAndTheNextInitFreesTheTable) {
    ct::ToppingTable* t = Build(false);
    eng::Ref<ct::FoodsBase> dish = Hold(40);
    Tap(t);
    t->ResetCraftingTable();
    // Longer than the 3 s make time, so a timer that had survived the reset would have ended by
    // now.
    world.RunSeconds(5);
    EXPECT_FALSE(dish);
    EXPECT_FALSE(t->craftingTimer->IsShown());
    t->Init();
    EXPECT_EQ(t->state, CraftingState::None);
    EXPECT_EQ(t->anBan->sprite, "anban_1");
    // The level is stored under the upgrade id, 25, and must be set before Build, whose Init picks
    // the board sprite.
    user->CraftingLv()[25] = 2;
    EXPECT_EQ(Build(true)->anBan->sprite, "rt2_anban_2");
}

}  // namespace
