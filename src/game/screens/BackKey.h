// The desktop's back key (Escape), as desktop players expect it: it closes what is open on top
// (an offer, a list, a panel, the pause menu), pauses a level, opens the settings on the main
// screen, and where none of that applies asks before quitting.
#pragma once

namespace eng {
class World;
}  // namespace eng

namespace ct {

// One press: acts through the interface's click path on what a player could tap now (nothing
// covered is pressed). False when the press did nothing.
bool PressBackKey(eng::World& world);

// The question whether to quit the game: "Quit" ends the run, "Keep playing" (or another
// Escape) closes it.
void AskBeforeQuitting(eng::World& world);
bool QuitAskOpen(eng::World& world);

}  // namespace ct
