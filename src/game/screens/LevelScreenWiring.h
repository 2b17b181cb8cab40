// The game's own answers to the in-level screens' hooks: where the HUD and the result screen
// go next (the loading screen, the main and upgrade screens, the diamond offer) and the sound
// settings they switch. Tests set their own hooks; these fill only what is still unset.
#pragma once

namespace eng {
class World;
}  // namespace eng

namespace ct {

void InstallLevelScreenDefaults(eng::World& world);

}  // namespace ct
