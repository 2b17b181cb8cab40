// The control interface's screen section: the state snapshot gains "screens" with the screens
// open now (by class name, in canvas order), the reference resolution and the loading bar.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddScreenCommands(eng::ControlInterface& control, eng::World& world);
// The section itself ({} before the screen manager exists).
void FillScreenState(eng::World& world, nlohmann::json& out);

}  // namespace ct
