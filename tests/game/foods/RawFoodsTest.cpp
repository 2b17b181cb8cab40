/*
 * Follows a raw food through cooking, done and burnt, checking which picture it holds and whether
 * that picture is visible. Names are built from a prefix for the food, the state and the player's
 * level. A second test checks how a change of layer reaches the picture.
 */
#include <gtest/gtest.h>

#include "engine/scene/SpriteRenderer.h"
#include "game/foods/RawFoods.h"
#include "game/stations/KitchenFixture.h"

namespace {

using Foods = ct::test::KitchenTest;

struct Pictures {
    int id;
    int lv;
    const char* raw;
    const char* cooked;
    const char* burnt;
};

TEST_F(Foods, RawFoodPicturesFollowPrefixAndLevel) {
    // Foods 23 and 27 have one burnt picture for all levels, while 68 and 69 carry the level in
    // the burnt name too.
    const Pictures cases[] = {
        {23, 1, "roubing_sheng_1", "roubing_shu_1", "roubing_hu"},
        {27, 2, "xiangchang_sheng_2", "xiangchang_shu_2", "xiangchang_hu"},
        {68, 3, "yuan_sheng_3", "yuan_shu_3", "yuan_hu_3"},
        {69, 1, "fang_sheng_1", "fang_shu_1", "fang_hu_1"},
    };
    for (const Pictures& c : cases) {
        // The level is set before the food is made, because the raw picture must already show it.
        user->FoodsLv()[c.id] = c.lv;
        auto* f = dynamic_cast<ct::RawFoods*>(Make(c.id, ct::FoodState::Living));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->sprite);
        EXPECT_EQ(f->sprite->sprite, c.raw);
        EXPECT_TRUE(f->sprite->enabled());
        f->PlayCooking();
        // The still picture is hidden from here on. Its name keeps changing with the state, so the
        // right one appears when CloseAnim shows it again.
        EXPECT_FALSE(f->sprite->enabled());
        f->PlayCookEnd();
        EXPECT_EQ(f->sprite->sprite, c.cooked);
        EXPECT_FALSE(f->sprite->enabled());
        f->PlayScorch();
        EXPECT_EQ(f->sprite->sprite, c.burnt);
        f->CloseAnim();
        EXPECT_TRUE(f->sprite->enabled());
    }
}

TEST_F(Foods, SetLayerMovesTheSinglePicture) {
    ct::FoodsBase* f = Make(23, ct::FoodState::Living);
    f->SetLayer("SceneTable", 1401);
    EXPECT_EQ(f->layer, 1401);
    EXPECT_EQ(f->sprite->sortingLayerName, "SceneTable");
    EXPECT_EQ(f->sprite->sortingOrder, 1401);
    // A plain base food keeps its picture where it is and records the order only.
    ct::FoodsBase* bun = Make(6, ct::FoodState::Edible);
    bun->SetLayer("SceneTable", 1401);
    EXPECT_EQ(bun->layer, 1401);
    EXPECT_EQ(bun->sprite->sortingOrder, 0);
}

}  // namespace
