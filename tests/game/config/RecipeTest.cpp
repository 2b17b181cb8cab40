/*
 * Checks the text keys that identify recipes and what the kitchen does with them. A key lists food
 * ids sorted as text and joined by commas, and the synthesis table finds a dish only under that
 * form. The first tests build, match and validate keys as plain strings. Those on the Foods
 * fixture use the keys against the kitchen's tables, then check which foods count as open dishes
 * and how a price follows from the player's levels.
 */
#include <gtest/gtest.h>

#include "game/config/Recipe.h"
#include "game/stations/KitchenFixture.h"

namespace {

using ct::FoodState;

TEST(RecipeKey, IdsAreSortedAsTextAndJoinedByCommas) {
    struct Case {
        std::vector<std::string> parts;
        const char* key;
    };
    // Text order compares character by character, so "10" comes before "9" and "23" before "6",
    // whatever the numeric values.
    const Case cases[] = {
        {{"9", "23"}, "23,9"},
        {{"23", "9"}, "23,9"},
        {{"10", "9"}, "10,9"},
        {{"6", "23", "8"}, "23,6,8"},
        {{"100", "27", "3"}, "100,27,3"},
        {{"5"}, "5"},
        {{"68", "50"}, "50,68"},
    };
    for (const Case& c : cases) EXPECT_EQ(ct::RecipeKey(c.parts), c.key);
    EXPECT_EQ(ct::RecipeKeyOf(9, 23), "23,9");
    EXPECT_EQ(ct::RecipeKeyOf(23, 9), "23,9");
    EXPECT_EQ(ct::RecipeKeyAdding("23,6", 8), "23,6,8");
    // Adding a part sorts again instead of appending: 10 moves to the front of "23,6".
    EXPECT_EQ(ct::RecipeKeyAdding("23,6", 10), "10,23,6");
}

TEST(RecipeKey, UsesMatchesWholeIdsAndWholeRecipes) {
    struct Case {
        const char* recipe;
        const char* part;
        bool uses;
    };
    // A part may itself be several ids, which must stand side by side in the recipe: "23,8" is
    // found in "20,23,8", but "20,8" is not. An empty part matches nothing.
    const Case cases[] = {
        {"23,6", "6", true},        {"23,6", "23", true},      {"23,6", "2", false},
        {"20,23", "2", false},      {"20,23", "3", false},     {"123,5", "23", false},
        {"20,23,8", "20,23", true}, {"20,23,8", "23,8", true}, {"20,23,8", "20,8", false},
        {"-1", "1", false},         {"-1", "-1", true},        {"23,6", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ct::CompositeContains(c.recipe, c.part), c.uses) << c.recipe << " / " << c.part;
    EXPECT_TRUE(ct::CompositeContains("20,23", 20));
    EXPECT_FALSE(ct::CompositeContains("20,23", 2));
}

TEST(RecipeKey, CanonicalRecipesAreSortedAsTextWithoutRepeats) {
    for (const char* ok : {"23,6", "10,23,6", "5", "20,23,8"})
        EXPECT_TRUE(ct::IsCanonicalRecipe(ok)) << ok;
    // "23,23" repeats an id, the stray commas leave an empty one, and "8,20,23" is in numeric
    // order, not text order.
    for (const char* bad : {"6,23", "23,23", "", "23,", ",6", "8,20,23"})
        EXPECT_FALSE(ct::IsCanonicalRecipe(bad)) << bad;
}

using Foods = ct::test::KitchenTest;

TEST_F(Foods, SynthesisTableIsKeyedByTheCanonicalKey) {
    EXPECT_EQ(ct::FindSynthesisFood(ct::RecipeKeyOf(6, 23)), 40);
    EXPECT_EQ(ct::FindSynthesisFood(ct::RecipeKeyAdding("23,6", 8)), 41);
    EXPECT_EQ(ct::FindSynthesisFood(ct::RecipeKeyOf(50, 68)), 60);
    EXPECT_EQ(ct::FindSynthesisFood("6,23"), -1);  // not canonical
    EXPECT_EQ(ct::FindSynthesisFood(ct::RecipeKeyOf(1, 6)), -1);
}

TEST_F(Foods, OpenDishIsCompositeAndNeitherARawCookableNorMilkyTea) {
    struct Case {
        int id;
        bool composite;
        ct::SyntheticFoods family;
        bool open;
    };
    // Neither the id nor the family decides alone: 68 and 60 are both YuanCake, and 23 and 30 both
    // None, yet their results differ.
    const Case cases[] = {
        {40, true, ct::SyntheticFoods::Hamburger, true},
        {40, false, ct::SyntheticFoods::Hamburger, false},
        {23, true, ct::SyntheticFoods::None, false},
        {27, true, ct::SyntheticFoods::None, false},
        {68, true, ct::SyntheticFoods::YuanCake, false},
        {69, true, ct::SyntheticFoods::FangCake, false},
        {60, true, ct::SyntheticFoods::YuanCake, true},
        {70, true, ct::SyntheticFoods::MilkyTea, false},
        {30, true, ct::SyntheticFoods::None, true},
    };
    for (const Case& c : cases) {
        ct::FoodsBase* f = Make(c.id, FoodState::Edible);
        // Overwrites what Make set up, so the outcome depends on the case's own values.
        f->isComposite = c.composite;
        f->syntheticFoods = c.family;
        EXPECT_EQ(f->IsHaveSyntheticCooked(), c.open) << c.id;
    }
}

TEST_F(Foods, DishCostsItsPartsAtThePlayersLevels) {
    user->FoodsLv()[23] = 2;  // patty level 2, bun absent: level 1
    ct::FoodsBase* burger = Make(40, FoodState::Edible);
    // The patty gives 7 at level 2 and the bun 3 at level 1. Raising the bun to level 3 makes the
    // same dish cost 7 + 5, so the price is worked out on each call.
    EXPECT_EQ(burger->GetFoodPrice(), 7 + 3);  // not the burger's own 100 or 200
    user->FoodsLv()[6] = 3;
    EXPECT_EQ(burger->GetFoodPrice(), 7 + 5);

    user->FoodsLv()[1] = 2;
    ct::FoodsBase* cola = Make(1, FoodState::Edible);
    EXPECT_EQ(cola->lv, 2);
    EXPECT_EQ(cola->GetFoodPrice(), 12);
}

TEST_F(Foods, PriceThatTheTableCannotGiveIsZeroAndLogged) {
    // Level 4 lies past the end of a one-price list; the result is 0, not the last listed price.
    user->FoodsLv()[9] = 4;  // cheese lists one price
    ct::FoodsBase* cheese = Make(9, FoodState::Edible);
    EXPECT_EQ(cheese->GetFoodPrice(), 0);
    EXPECT_TRUE(world.Logs().Contains("食物价格缺失"));

    // Built by hand with an id that has no table row, so the price must cope with absent data.
    ct::FoodsBase* unknown = world.CreateNode("x")->AddComponent<ct::FoodsBase>();
    unknown->_id = 999;
    unknown->InitData();
    EXPECT_FALSE(unknown->HasData());
    EXPECT_EQ(unknown->GetFoodPrice(), 0);
}

}  // namespace
