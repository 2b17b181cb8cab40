// The food templates by food id: the prefab "foods/food_<id>" of the World's prefab library
// (a World service), instantiated and returned as its food object.
#pragma once

#include <string>

namespace eng {
class Node;
class PrefabLibrary;
class World;
}  // namespace eng

namespace ct {

class FoodsBase;

std::string FoodTemplateName(int foodId);
// The World's prefab library the food templates are registered in.
eng::PrefabLibrary& FoodPrefabs(eng::World& world);
// A new food of that id under parent (local origin, scale 1), not yet initialised. None and a
// log line when there is no template or it has no food object.
FoodsBase* CreateFood(eng::World& world, int foodId, eng::Node* parent);
// Destroys every food object in the scene, hidden ones included (the level's reset); how many.
int ClearFoodsAll(eng::World& world);

}  // namespace ct
