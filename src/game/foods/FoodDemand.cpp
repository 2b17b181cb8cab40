/*
 * Builds the picture of a wanted food below this slot's node and keeps references to it. The
 * picture is made once, so ClearData must come before a different food can be shown.
 */
#include "game/foods/FoodDemand.h"

#include "engine/scene/Node.h"
#include "game/foods/FoodTemplates.h"
#include "game/foods/FoodsBase.h"

namespace ct {

void FoodDemand::SelectFoodType(int foodId) {
    _currentFoodId = foodId;
    if (_spriteObj) return;
    FoodsBase* food = CreateFood(world(), foodId, &node());
    if (!food) return;
    food->InitData();
    if (food->syntheticFoods == SyntheticFoods::FangCake ||
        food->syntheticFoods == SyntheticFoods::YuanCake ||
        food->syntheticFoods == SyntheticFoods::MilkyTea)
        food->node().localScale = {0.75f, 0.75f, 1};
    food->SetLayer("SceneTable", 1401);
    // Set only after creation succeeds, so a failed attempt can be tried again.
    _spriteObj = &food->node();
    foodBase = food;
}

void FoodDemand::ClearData() {
    _currentFoodId = -1;
    _spriteObj = nullptr;
    foodBase = nullptr;
}

}  // namespace ct
