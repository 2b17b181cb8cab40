// The level state every scene action checks before acting.
#pragma once

namespace ct {

enum class EGameState { None = 0, Start = 1, Playing = 2, Pause = 3, Finish = 4 };

}  // namespace ct
