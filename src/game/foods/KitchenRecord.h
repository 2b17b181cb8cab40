// What the kitchen reads from the player's progress record: food and station levels and the
// station unlocks. Without a record (tests, tools) nothing is known.
#pragma once

namespace ct {

// The player's level of a food, or `fallback` when the record has none.
int PlayerFoodLevel(int foodId, int fallback = 1);
// The player's level of a station kind (by upgrade id), or `fallback`.
int PlayerCraftingLevel(int upgradeId, int fallback);
bool HasPlayerCraftingLevel(int upgradeId);
// Whether the player has unlocked the station of this name value.
bool PlayerCraftingUnlocked(int craftingName);

}  // namespace ct
