#include "game/stations/OvenTable.h"

#include "engine/scene/SpriteRenderer.h"
#include "game/foods/FoodsBase.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

void OvenTable::InitAnimation() {
    SetAnimSkin("kaoxiang" + std::to_string(lv));
    PlayAnim("open1", false);
}

void OvenTable::StopAnimation() {
    PlayAnim("open1", false);
}

bool OvenTable::QuickPathAtCooked() const {
    return IsAnyGuideRunning();
}

bool OvenTable::GuideOnTakeOut() const {
    return IsGuideRunning("SecondShopGuid");
}

void OvenTable::OnPutIn(FoodsBase& food) {
    // Inside the oven: drawn just over the oven's own picture.
    eng::SpriteRenderer* s = sprite.get();
    food.SetLayer(s ? s->sortingLayerName : "SceneTable", (s ? s->sortingOrder : 0) + 1);
}

void OvenTable::OnCookingStarted() {
    PlayAnim("work", true);
}

void OvenTable::OnTakenOut() {
    PlayAnim("open1", false);
}

void OvenTable::OnBurnt() {
    PlayAnim("open", false);
}

}  // namespace ct
