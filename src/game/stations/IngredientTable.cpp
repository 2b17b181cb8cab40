/*
 * Gives a topping table its own world-wide ingredient count and a skin named by the bare level,
 * such as "3", set again before the click animation.
 */
#include "game/stations/IngredientTable.h"

#include "engine/scene/World.h"

namespace ct {

int& IngredientTable::ingNum() {
    return world().Service<ToppingWork>().ingredient;
}

void IngredientTable::InitAnimation() {
    SetAnimSkin(std::to_string(lv));
}

void IngredientTable::PlayClickAnim() {
    SetAnimSkin(std::to_string(lv));
    PlayAnim("click", false);
}

}  // namespace ct
