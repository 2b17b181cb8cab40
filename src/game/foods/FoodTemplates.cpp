/*
 * Turns a food id into a template name and a template into a live food in the World, and can
 * remove the foods again. Id 7, for example, loads "foods/food_7".
 */
#include "game/foods/FoodTemplates.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/foods/FoodsBase.h"

namespace ct {

std::string FoodTemplateName(int foodId) {
    return "foods/food_" + std::to_string(foodId);
}

eng::PrefabLibrary& FoodPrefabs(eng::World& world) {
    return world.Service<eng::PrefabLibrary>();
}

FoodsBase* CreateFood(eng::World& world, int foodId, eng::Node* parent) {
    eng::Node* n = FoodPrefabs(world).Instantiate(world, FoodTemplateName(foodId), parent);
    if (!n) return nullptr;
    // Drops the template's own offset and scale, so the food sits exactly at its parent.
    n->localPosition = {0, 0, 0};
    n->localScale = eng::Vec3::One();
    auto* food = n->GetComponent<FoodsBase>();
    if (!food) {
        eng::Log::Error("食物模板没有食物组件: " + FoodTemplateName(foodId));
        // A node without a food component is removed, so callers get null and no stray object
        // stays behind.
        world.Destroy(n);
    }
    return food;
}

int ClearFoodsAll(eng::World& world) {
    auto foods = world.root()->GetComponentsInChildren<FoodsBase>(true);
    for (FoodsBase* f : foods) world.Destroy(&f->node());
    return static_cast<int>(foods.size());
}

}  // namespace ct
