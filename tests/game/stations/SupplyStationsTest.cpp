/*
 * Drives the stations that work at once, without a timer: the tray that parks one food, the can
 * that throws food away for its price, and the supplies that hand out a food or add an ingredient
 * to a held one. All tests share one fixture under three names. They fill the hands with Hold, set
 * gold, orders or fail conditions, tap the station, and then read the hands, the station's state,
 * the gold, the sounds and the logs.
 */
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/level/LevelHooks.h"
#include "game/stations/KitchenFixture.h"
#include "game/stations/MaterialScience.h"
#include "game/stations/PlaceTable.h"
#include "game/stations/TrashCan.h"

namespace {

using ct::CraftingName;
using ct::CraftingState;
using ct::FoodState;
using Tray = ct::test::KitchenTest;

TEST_F(Tray, ParksOneFoodAndHandsItBack) {
    auto* tray = Station<ct::PlaceTable>(CraftingName::TuoPan1, 6);
    auto* picture = tray->node().AddComponent<eng::SpriteRenderer>();
    picture->sortingLayerName = "SceneTable";
    picture->sortingOrder = 300;
    // The station built by the fixture gets its picture by hand here. A parked food is drawn one
    // above it, so 300 gives 301.
    tray->sprite = picture;

    ct::FoodsBase* patty = Hold(23, FoodState::Cooked);
    Tap(tray);
    EXPECT_EQ(tray->state, CraftingState::Place);
    EXPECT_EQ(tray->currentFoods.get(), patty);
    EXPECT_EQ(hands->HeldCount(), 0);
    EXPECT_EQ(patty->node().parent(), tray->spawn.get());
    EXPECT_FLOAT_EQ(patty->node().localPosition.y, 0.333f);  // a patty sits raised
    EXPECT_EQ(patty->sprite->sortingOrder, 301);

    Tap(tray);
    EXPECT_EQ(tray->state, CraftingState::None);
    EXPECT_EQ(hands->rightFood.get(), patty);
    EXPECT_FALSE(tray->currentFoods);

    // The patty is still in the right hand, yet the bun is the food that gets parked. It lies at
    // height 0, so the raise does not apply to every food.
    ct::FoodsBase* bun = Hold(6);
    Tap(tray);
    EXPECT_EQ(tray->currentFoods.get(), bun);
    EXPECT_FLOAT_EQ(bun->node().localPosition.y, 0.0f);
}

TEST_F(Tray, FullTrayWithFullHandsDoesNothing) {
    auto* tray = Station<ct::PlaceTable>(CraftingName::TuoPan1, 6);
    ct::FoodsBase* parked = Hold(40);
    Tap(tray);
    // Both hands are filled after the first food was parked, so the tray can neither take one nor
    // give one back. Nothing is swapped or combined.
    Hold(44);
    Hold(1);
    Tap(tray);
    EXPECT_EQ(tray->currentFoods.get(), parked);
    EXPECT_EQ(hands->HeldCount(), 2);
}

TEST_F(Tray, EmptyHandsOnAnEmptyTrayDoNothingAndResetDestroysTheParkedFood) {
    auto* tray = Station<ct::PlaceTable>(CraftingName::TuoPan1_2, 17);
    Tap(tray);
    EXPECT_EQ(tray->state, CraftingState::None);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    eng::Ref<ct::FoodsBase> f = Hold(40);
    Tap(tray);
    tray->ResetCraftingTable();
    // The step lets the destruction take effect before the reference is read.
    world.Step();
    EXPECT_FALSE(f);
    tray->Init();
    EXPECT_EQ(tray->state, CraftingState::None);
}

using Trash = ct::test::KitchenTest;

// One food goes per tap. The burnt patty costs 5 (100 to 95), and the burger, priced as patty plus
// bun, costs 8 on the second tap (95 to 87).
TEST_F(Trash, ThrowsBurntFoodFirstAndChargesItsPrice) {
    auto* can = Station<ct::TrashCan>(CraftingName::LaJiTong, 0);
    std::vector<std::pair<eng::Vec3, int>> numbers;
    // Stands in for the floating price, recording its place and its value, which is negative for a
    // loss.
    ct::Kitchen(world).floatNumber = [&](eng::Vec3 at, int v) { numbers.push_back({at, v}); };
    can->node().localPosition = {3, 1, 0};
    level->_currentGold = 100;
    eng::Ref<ct::FoodsBase> patty = Hold(23, FoodState::Bad);  // right, price 5
    ct::FoodsBase* burger = Hold(40);                          // left, 5 + 3
    Tap(can);
    world.Step();
    EXPECT_FALSE(patty);
    // The burger was in the left hand and has moved to the right one that the patty left free.
    EXPECT_EQ(hands->rightFood.get(), burger);
    EXPECT_FLOAT_EQ(level->_currentGold, 95);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].second, -5);
    EXPECT_FLOAT_EQ(numbers[0].first.y, 3);  // two units above the can
    EXPECT_TRUE(Heard("player_throw"));
    Tap(can);
    EXPECT_FLOAT_EQ(level->_currentGold, 87);
    EXPECT_EQ(hands->HeldCount(), 0);
}

TEST_F(Trash, GoldNeverGoesBelowZero) {
    auto* can = Station<ct::TrashCan>(CraftingName::LaJiTong, 0);
    // 5 gold less 8 would be -3, and the result is held at 0.
    level->_currentGold = 5;
    Hold(40);  // 8 gold
    Tap(can);
    EXPECT_FLOAT_EQ(level->_currentGold, 0);
}

TEST_F(Trash, LevelFailsOnlyWhenItListsThrowing) {
    auto* can = Station<ct::TrashCan>(CraftingName::LaJiTong, 0);
    int fails = 0;  // the level's failure path starts by stopping the music
    ct::LevelHooks::inst().StopBgm = [&](int) { ++fails; };
    // Throwing is condition 4. A list without it lets the tap pass, while a list with it fails the
    // level even though the hands are empty.
    level->_specialFailIndexList = {1, 2};
    Tap(can);
    EXPECT_EQ(fails, 0);
    level->_specialFailIndexList = {4};
    Tap(can);
    EXPECT_EQ(fails, 1);
}

TEST_F(Trash, EveryTapOutsideATutorialIsReportedEvenEmptyHanded) {
    auto* can = Station<ct::TrashCan>(CraftingName::LaJiTong, 0);
    level->_specialFailIndexList = {4};
    // A reference to the kitchen's own list, so each check below sees what the latest tap added.
    auto& fails = ct::Kitchen(world).reportedFails;
    Tap(can);
    EXPECT_EQ(fails, std::vector<int>{4});
    EXPECT_FALSE(Heard("player_throw"));  // nothing thrown
    bool continued = false;
    Hold(40);
    // A tap that brings a continuation counts as the tutorial's: the food is still thrown and the
    // continuation runs, but the report list keeps its single entry.
    Tap(can, [&] { continued = true; });
    EXPECT_TRUE(continued);
    EXPECT_EQ(fails, std::vector<int>{4});  // the tutorial's tap is not reported
    EXPECT_EQ(hands->HeldCount(), 0);
}

using Supply = ct::test::KitchenTest;

TEST_F(Supply, FinishedSupplyHandsOutANewFoodWhileAHandIsFree) {
    auto* patties = Station<ct::MaterialScience>(CraftingName::RouBing, 7);
    EXPECT_EQ(patties->foodsTemplate, 23);  // by its name
    bool continued = false;
    Tap(patties, [&] { continued = true; });
    EXPECT_TRUE(continued);
    ASSERT_EQ(HeldId(true), 23);
    EXPECT_EQ(hands->rightFood->foodState, FoodState::Living);
    // The station also remembers the food it made last.
    EXPECT_EQ(patties->foods.get(), hands->rightFood.get());
    Tap(patties);
    Tap(patties);  // both hands full: nothing
    EXPECT_EQ(hands->HeldCount(), 2);
    // Counts the foods in the whole world, so a third one made by the refused tap and left lying
    // about would be noticed.
    EXPECT_EQ(world.root()->GetComponentsInChildren<ct::FoodsBase>().size(), 2u);
}

// The ingredient needs a food to go on: with empty hands the tap leaves them empty, and with a
// cooked patty 23 it gives 40.
TEST_F(Supply, SyntheticSupplyAddsItsIngredientToAHeldFood) {
    auto* buns = Station<ct::MaterialScience>(CraftingName::MianBao, 9);
    EXPECT_EQ(buns->materialType, ct::MaterialScienceType::Synthetic);  // by its name
    Tap(buns);  // nothing held: nothing happens
    EXPECT_EQ(hands->HeldCount(), 0);
    Hold(23, FoodState::Cooked);
    Tap(buns);
    EXPECT_EQ(HeldId(true), 40);
    EXPECT_FALSE(Heard("tool_peiliaonian"));  // the bun station is silent
}

TEST_F(Supply, CreamStationsUseTheCakeRuleAndSound) {
    auto* cream = Station<ct::MaterialScience>(CraftingName::BaiNaiYou, 23);
    cream->materialType = ct::MaterialScienceType::Synthetic;
    Hold(69, FoodState::Cooked);  // right
    Hold(68, FoodState::Cooked);  // left
    Order({61});
    // Clears the sounds made while filling the hands, so the one heard below comes from the tap.
    Sounds().clear();
    Tap(cream);
    // With 61 on order, the 69 in the right hand becomes 61 and the 68 in the left stays as it
    // was.
    EXPECT_EQ(HeldId(true), 61);
    EXPECT_EQ(HeldId(false), 68);
    EXPECT_TRUE(Heard("tool_peiliaonian"));
}

TEST_F(Supply, KindAndTemplateFollowTheNameUnlessThePrefabSays) {
    struct Case {
        CraftingName name;
        ct::MaterialScienceType type;
        int foodsTemplate;
    };
    // A template of -1 means that the name alone gives no food to hand out.
    const Case cases[] = {
        {CraftingName::XiangChang, ct::MaterialScienceType::Finished, 27},
        {CraftingName::YuanDanGao, ct::MaterialScienceType::Finished, 68},
        {CraftingName::FangDanGao, ct::MaterialScienceType::Finished, 69},
        {CraftingName::XiaoChi_ShuPian, ct::MaterialScienceType::Finished, 4},
        {CraftingName::XiaoChi_DanTa, ct::MaterialScienceType::Finished, -1},
        {CraftingName::ZhenZhu, ct::MaterialScienceType::Synthetic, -1},
        {CraftingName::HeiNaiYou, ct::MaterialScienceType::Synthetic, -1},
    };
    for (const Case& c : cases) {
        auto* s = Station<ct::MaterialScience>(c.name, 26);
        EXPECT_EQ(s->materialType, c.type) << ct::CraftingNameText(c.name);
        EXPECT_EQ(s->foodsTemplate, c.foodsTemplate) << ct::CraftingNameText(c.name);
    }
    // By name RouBing would be a Finished supply of food 23. The prefab's values, 0 for Synthetic
    // and template 30, must survive Init.
    eng::Node* n = eng::InstantiateJson(world, R"({"name": "RouBing", "components": [
        {"type": "MaterialScience", "craftingName": 3, "materialType": 0, "foodsTemplate": 30}]})");
    auto* s = n->GetComponent<ct::MaterialScience>();
    s->Init();
    EXPECT_EQ(s->materialType, ct::MaterialScienceType::Synthetic);
    EXPECT_EQ(s->foodsTemplate, 30);

    // A Finished supply without a template hands out nothing when tapped and logs the reason.
    auto* tarts = Station<ct::MaterialScience>(CraftingName::XiaoChi_DanTa, 26);
    Tap(tarts);
    EXPECT_EQ(hands->HeldCount(), 0);
    EXPECT_TRUE(world.Logs().Contains("厨具没有食物模板"));
}

TEST_F(Supply, PictureFollowsTheStationLevel) {
    auto* buns = Station<ct::MaterialScience>(CraftingName::MianBao, 9);
    auto* picture = buns->node().AddComponent<eng::SpriteRenderer>();
    buns->spriteNames = {"mianbao_he_1", "mianbao_he_2", "mianbao_he_3"};
    // Level 1 takes the first of three pictures and level 3 the third. Level 5 is past the list
    // and stays on the third.
    for (int lv : {1, 3, 5}) {
        user->CraftingLv()[9] = lv;
        buns->Init();
        EXPECT_EQ(picture->sprite, lv == 1 ? "mianbao_he_1" : "mianbao_he_3") << lv;
    }
}

TEST_F(Supply, StationWithoutIngredientIsLoggedAndDoesNothing) {
    // The record with id 24 gives this station no ingredient, so the held 68 stays unchanged and
    // the lack is logged.
    auto* cream = Station<ct::MaterialScience>(CraftingName::HeiNaiYou, 24);
    cream->materialType = ct::MaterialScienceType::Synthetic;
    Hold(68, FoodState::Cooked);
    Tap(cream);
    EXPECT_EQ(HeldId(true), 68);
    EXPECT_TRUE(world.Logs().Contains("厨具没有配料"));
}

}  // namespace
