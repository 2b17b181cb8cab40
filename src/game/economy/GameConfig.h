// The remote configuration in force in the current World: a set source's copy, else the copy
// start-up accepted, else (before start-up has one, and in tests) the defaults.
#pragma once

#include <functional>

#include "game/config/configJson.h"

namespace ct {

// The configuration in force.
configJson& GameConfig();
// Where the configuration in force lives from now on (tests, experiments); an empty function
// or a null result falls back to start-up's copy.
void SetGameConfigSource(std::function<configJson*()> source);
// Where start-up keeps the copy it accepted (the game manager's); null while it has none.
void SetGameConfigAccepted(std::function<configJson*()> accepted);

}  // namespace ct
