// What the screens between levels show, for the control interface's snapshot: the main
// screen's figures, the upgrade cards, the level list's selection, the prize wheel, and the
// buttons a player could press now.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace eng {
class World;
}

namespace ct {

class UIBase;

// A screen inside another one (the store strip on the main screen) is part of that screen: it
// is not listed as open on its own, and its buttons are the outer screen's.
bool IsPartOfScreen(const UIBase& screen);

nlohmann::json MainScreenState(eng::World& world);
nlohmann::json LevelUpState(eng::World& world);
nlohmann::json LevelListState(eng::World& world);
// The store strip and the prize wheel: buttons shown, the spin's state and angle, the slot won.
nlohmann::json WheelState(eng::World& world);
// Paths (for {"cmd":"click"}) of every button of the open screens that a tap would reach.
nlohmann::json ClickableButtons(eng::World& world);

}  // namespace ct
