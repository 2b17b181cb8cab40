// The kinds a food object can be: its cooking state, dish family, picture layout family, raw
// kind, and the kinds of supply station and milky-tea cup that make food.
#pragma once

namespace ct {

enum class FoodState { Edible = 0, Living = 1, Cooked = 2, Bad = 3 };
enum class SyntheticFoods {
    None = 0,
    Hamburger = 1,
    HotDog = 2,
    FangCake = 3,
    YuanCake = 4,
    MilkyTea = 5
};
enum class FoodSpriteType { MilkyTea = 0, Hamburger = 1, HotDog = 2, FangCake = 3, YuanCake = 4 };
enum class RawFoodType { Meat = 0, Cake = 1 };
enum class MaterialScienceType { Synthetic = 0, Finished = 1 };
enum class CupType { Null = 0, InUse = 1, Full = 2 };

// Food ids the code treats specially; every other id comes from the food table alone.
namespace FoodId {
constexpr int Cola = 1;
constexpr int OrangeJuice = 2;
constexpr int Fries = 3;
constexpr int Crisps = 4;
constexpr int Nuggets = 5;
constexpr int Patty = 23;
constexpr int Sausage = 27;
constexpr int OrangeJuice2 = 28;
constexpr int WatermelonJuice = 29;
constexpr int UncookedBase = 30;  // takes a supply's ingredient without being cooked
constexpr int RoundCakeBase = 68;
constexpr int SquareCakeBase = 69;

// The raw foods that cook on a griddle or in an oven (and burn there).
constexpr bool IsRawCookable(int id) {
    return id == Patty || id == Sausage || id == RoundCakeBase || id == SquareCakeBase;
}
}  // namespace FoodId

}  // namespace ct
