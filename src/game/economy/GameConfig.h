// The remote configuration in force in the current World: a set source's copy, else the game
// manager's accepted copy, else (before start-up has one, and in tests) the defaults.
#pragma once

#include <functional>

#include "game/config/configJson.h"

namespace ct {

// The configuration in force.
configJson& GameConfig();
// Where the configuration in force lives from now on (tests, experiments); an empty function
// or a null result falls back to the game manager's copy.
void SetGameConfigSource(std::function<configJson*()> source);

}  // namespace ct
