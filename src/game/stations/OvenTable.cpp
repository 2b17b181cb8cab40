/*
 * Supplies the oven's own animations and tutorial checks to the cooking flow of CookingTable.
 */
#include "game/stations/OvenTable.h"

#include "game/stations/KitchenHooks.h"

namespace ct {

void OvenTable::InitAnimation() {
    // The level picks the skin: lv 2 gives "kaoxiang2".
    SetAnimSkin("kaoxiang" + std::to_string(lv));
    PlayAnim("open1", false);
}

void OvenTable::StopAnimation() {
    PlayAnim("open1", false);
}

bool OvenTable::QuickPathAtCooked() const {
    // Any running guide counts here, while GuideOnTakeOut looks for one particular guide.
    return IsAnyGuideRunning();
}

bool OvenTable::GuideOnTakeOut() const {
    return IsGuideRunning("SecondShopGuid");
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
