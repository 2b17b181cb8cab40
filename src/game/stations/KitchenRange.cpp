#include "game/stations/KitchenRange.h"

#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
// The burger and hot-dog tutorials wait on the griddle; they must not be failed by a burn.
bool CookingGuideRunning() {
    return IsGuideRunning("FirstShopGuide") || IsGuideRunning("HamburgerGuide") ||
           IsGuideRunning("HotDogGuide");
}
}  // namespace

bool KitchenRange::QuickPathAtCooked() const {
    return CookingGuideRunning();
}

bool KitchenRange::GuideOnTakeOut() const {
    return CookingGuideRunning() || IsGuideRunning("TrashCanGuide");
}

}  // namespace ct
