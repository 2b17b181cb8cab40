// The first-time tutorials bound to levels, as the level HUD and the result screen see them,
// and the localised texts they show.
#pragma once

#include <string>

namespace ct {

// The tutorial of a level in a restaurant, -1 for none.
int LevelTutorialFor(int restaurant, int level);
// The current restaurant's level has a tutorial the player has not completed yet.
bool IsLevelTutorialPending(int level);
// Records the level's tutorial as done in the device record (once).
void MarkLevelTutorialDone(int level);
// A text of the localisation table; the key itself when there is none.
std::string LevelScreenText(const std::string& key);

}  // namespace ct
