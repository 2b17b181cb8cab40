// Connects the clock manager, the game date, the developer mode and the experiment assignment
// to the game manager's start-up chain and to the save store.
#pragma once

namespace ct {

class GameManager;
struct SaveSettings;

// Fills the game manager's hooks that are still unset (the clock manager's Init and server
// time, the package's experiment bucket), the developer mode from the start-up settings, and
// what the experiment assignment reads (the configuration in force, the host, analytics).
void WireCoreServices(GameManager& gm);
// The game date and the experiment assignment of the save store.
void FillCoreSaveSettings(SaveSettings& settings);
// Only the game date (what tests of the economy boot their store with, as the game does).
void FillGameDate(SaveSettings& settings);

}  // namespace ct
