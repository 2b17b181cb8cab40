// The control interface's way to the player's actions: {"cmd":"act","action":...} asks an
// action (with "query": true only whether it may happen) and answers what a button would.
// Beside it the developer's jumps, "level" and "restaurant", which go anywhere, locked or not,
// and start a level through the start button's own check.
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct::act {

void AddActionCommands(eng::ControlInterface& control, eng::World& world);

}  // namespace ct::act
