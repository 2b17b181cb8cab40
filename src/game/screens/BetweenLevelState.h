// What the screens between levels show, for the control interface's snapshot: the main
// screen's figures, the upgrade cards, the level list's selection, and the buttons a player
// could press now.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace eng {
class World;
}

namespace ct {

nlohmann::json MainScreenState(eng::World& world);
nlohmann::json LevelUpState(eng::World& world);
nlohmann::json LevelListState(eng::World& world);
// Paths (for {"cmd":"click"}) of every button of the open screens that a tap would reach.
nlohmann::json ClickableButtons(eng::World& world);

}  // namespace ct
