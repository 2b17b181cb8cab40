// The desktop's back key (Escape): the game has no back navigation of its own, so the key only
// stands in for a tap on the in-level HUD's pause button while a player could tap it.
#pragma once

namespace eng {
class World;
}  // namespace eng

namespace ct {

// Queues a tap on the HUD's pause button through the interface's click path when the HUD is
// open and the button is shown and reachable (not covered by a dialog). False otherwise.
bool PressBackKey(eng::World& world);

}  // namespace ct
