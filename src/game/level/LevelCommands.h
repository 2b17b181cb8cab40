// The control interface's level door: {"cmd":"level","index":N} switches to level N and
// starts it at once (no HUD intro), and the state snapshot gains a "level" section with the
// level state, timer, gold, targets, keys, currencies and hearts.
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddLevelCommands(eng::ControlInterface& control, eng::World& world);

// The name of a level state: "None", "Start", "Playing", "Pause", "Finish".
const char* EGameStateName(int state);

}  // namespace ct
