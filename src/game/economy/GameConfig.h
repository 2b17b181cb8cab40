// The remote configuration in force in the current World. Start-up points it at the game
// manager's accepted copy; until then (and in tests) every value is the default.
#pragma once

#include <functional>

#include "game/config/configJson.h"

namespace ct {

// The configuration in force: the source's copy, else this World's default configuration.
configJson& GameConfig();
// Where the configuration in force lives from now on; an empty function or a null result
// falls back to the defaults.
void SetGameConfigSource(std::function<configJson*()> source);

}  // namespace ct
