/*
 * Ties each kitchen behaviour type to a string key, so that a prefab can name the component it
 * wants. The one function has to run on a registry before prefabs that use these keys are built
 * from it.
 */
#include "game/stations/KitchenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/DrinksFood.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/FoodsSpriteCtrl.h"
#include "game/foods/Money.h"
#include "game/foods/RawFoods.h"
#include "game/foods/StreetFoods.h"
#include "game/stations/BeverageMachine.h"
#include "game/stations/CraftingTimer.h"
#include "game/stations/CuttingTable.h"
#include "game/stations/IngredientTable.h"
#include "game/stations/KitchenRange.h"
#include "game/stations/MaterialScience.h"
#include "game/stations/MilkyTeaCup.h"
#include "game/stations/MilkyTeaTable.h"
#include "game/stations/OvenTable.h"
#include "game/stations/PlaceTable.h"
#include "game/stations/TrashCan.h"

namespace ct {

void RegisterKitchenComponents(eng::ComponentRegistry& r) {
    // The key is plain text that the compiler does not check against the type. If a class is
    // renamed, keep its old key or change the prefabs with it.
    r.Register<FoodsBase>("FoodsBase");
    r.Register<RawFoods>("RawFoods");
    r.Register<DrinksFood>("DrinksFood");
    r.Register<StreetFoods>("StreetFoods");
    r.Register<SynthesisFoods>("SynthesisFoods");
    r.Register<FoodsSpriteCtrl>("FoodsSpriteCtrl");
    r.Register<FoodDemand>("FoodDemand");
    r.Register<Money>("Money");
    r.Register<CraftingTimer>("CraftingTimer");
    r.Register<PlaceTable>("PlaceTable");
    r.Register<TrashCan>("TrashCan");
    r.Register<MaterialScience>("MaterialScience");
    // CookingTable and ToppingTable have no key of their own; concrete stations derived from them,
    // such as KitchenRange and CuttingTable, are registered instead.
    r.Register<KitchenRange>("KitchenRange");
    r.Register<OvenTable>("OvenTable");
    r.Register<CuttingTable>("CuttingTable");
    r.Register<IngredientTable>("IngredientTable");
    r.Register<BeverageMachine>("BeverageMachine");
    r.Register<MilkyTeaTable>("MilkyTeaTable");
    r.Register<MilkyTeaCup>("MilkyTeaCup");
    r.Register<PlayerHands>("PlayerHands");
}

}  // namespace ct
