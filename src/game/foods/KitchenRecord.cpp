/*
 * Answers level and unlock questions from the player's saved record, returning the fallback or
 * false when there is no database or no user.
 */
#include "game/foods/KitchenRecord.h"

#include "game/save/DB.h"

namespace ct {

namespace {
// Fetched again for each question, so no pointer to the record is kept between calls.
const tbl_user* User() {
    DB* db = DB::inst();
    return db ? db->user.get() : nullptr;
}
}  // namespace

int PlayerFoodLevel(int foodId, int fallback) {
    const tbl_user* u = User();
    if (!u) return fallback;
    auto it = u->FoodsLv().find(foodId);
    return it == u->FoodsLv().end() ? fallback : it->second;
}

int PlayerCraftingLevel(int upgradeId, int fallback) {
    const tbl_user* u = User();
    if (!u) return fallback;
    auto it = u->CraftingLv().find(upgradeId);
    return it == u->CraftingLv().end() ? fallback : it->second;
}

bool HasPlayerCraftingLevel(int upgradeId) {
    const tbl_user* u = User();
    return u && u->CraftingLv().count(upgradeId) != 0;
}

bool PlayerCraftingUnlocked(int craftingName) {
    const tbl_user* u = User();
    if (!u) return false;
    auto it = u->CarftingUnlock().find(craftingName);
    // A missing entry and one stored as false both count as locked.
    return it != u->CarftingUnlock().end() && it->second;
}

}  // namespace ct
