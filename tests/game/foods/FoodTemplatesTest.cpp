/*
 * Loads the real food table, sprite name list and prefabs over the kitchen fixture, then checks
 * that they fit together. Each food in the table is created from its template, given its data, and
 * examined for its id, its kind and its pictures. The other tests cover clearing foods from the
 * world and asking for an id that has no template. The tables must be in place before a food is
 * created, which is why the loading sits in the set-up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/io/File.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/foods/FoodsSpriteCtrl.h"
#include "game/foods/RawFoods.h"
#include "game/stations/KitchenFixture.h"

namespace {

// The shipped food templates against the shipped food table.
class ShippedFoods : public ct::test::KitchenTest {
  protected:
    // The base set-up runs first because its own tables are then emptied and replaced. A failed
    // ASSERT here keeps the test body from running on half-loaded content.
    void SetUp() override {
        KitchenTest::SetUp();
        ct::DataManager& dm = ct::DataManager::Instance();
        dm.foodDic.clear();
        dm.synthesisFoodsDic.clear();
        auto table = eng::File::ReadAll(std::string(CT_SOURCE_DIR) + "/content/tables/food.json");
        ASSERT_TRUE(table);
        ASSERT_TRUE(dm.ReadFoodJson(*table));
        auto names =
            eng::File::ReadAll(std::string(CT_SOURCE_DIR) + "/content/foodSpriteName.json");
        ASSERT_TRUE(names);
        dm.LoadFoodSpriteName(*names);
        // Replaces the test templates of the same names.
        ASSERT_GT(
            ct::FoodPrefabs(world).LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs"), 0);
    }
};

TEST_F(ShippedFoods, EveryTableFoodHasATemplateOfItsId) {
    for (const auto& [id, record] : ct::DataManager::Instance().foodDic) {
        SCOPED_TRACE(id);
        // Remembers where the log stands, so that the lines checked further down belong to this
        // food alone.
        auto mark = world.Logs().NextIndex();
        ct::FoodsBase* f = ct::CreateFood(world, id, nullptr);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Id(), id);
        f->InitData();
        EXPECT_TRUE(f->HasData());
        // The food animations land with the art; until then their absence is logged.
        for (const auto& line : world.Logs().Since(mark)) {
            // The first letter is left out so that both "Skeleton" and "skeleton" match.
            bool animation = line.text.find("keleton") != std::string::npos ||
                             line.text.find("no animation") != std::string::npos;
            if (!animation) {
                EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
            }
        }
        // A compositeId of "-1" marks a food that is not put together from others.
        bool dish = record.compositeId != "-1";
        // A tea is a dish but takes no topping and no tray: never an open dish.
        bool tea = f->syntheticFoods == ct::SyntheticFoods::MilkyTea;
        EXPECT_EQ(f->IsHaveSyntheticCooked(), dish && !tea);
        if (dish) {
            // A layer whose node name is missing from the layout would get no position, so each
            // name has to be found in `dic`.
            ASSERT_TRUE(f->foodSprite);
            for (const auto& layer : f->foodSprite->sprite)
                EXPECT_TRUE(f->foodSprite->dic.count(layer->node().name));
        }
        if (auto* raw = dynamic_cast<ct::RawFoods*>(f)) {
            EXPECT_EQ(raw->foodState, ct::FoodState::Living);
            EXPECT_TRUE(raw->isComposite);
            EXPECT_EQ(raw->sprite->sprite, std::string(ct::RawFoods::SkinPrefix(id)) + "sheng_1");
        }
    }
}

// The inactive food must be counted and destroyed like the two active ones, or it would stay in
// the world for the next level. The references are read after one step, by which time the foods
// must be gone and the references empty.
TEST_F(ShippedFoods, LevelResetDestroysEveryFoodHiddenOnesToo) {
    eng::Ref<ct::FoodsBase> held = Hold(40);
    eng::Ref<ct::FoodsBase> loose = ct::CreateFood(world, 23, nullptr);
    eng::Ref<ct::FoodsBase> hidden = ct::CreateFood(world, 1, nullptr);
    hidden->node().SetActive(false);
    EXPECT_EQ(ct::ClearFoodsAll(world), 3);
    world.Step();
    EXPECT_FALSE(held);
    EXPECT_FALSE(loose);
    EXPECT_FALSE(hidden);
}

TEST_F(ShippedFoods, MissingTemplateIsLogged) {
    EXPECT_EQ(ct::CreateFood(world, 424242, nullptr), nullptr);
    EXPECT_TRUE(world.Logs().Contains("prefab not found: foods/food_424242"));
}

}  // namespace
