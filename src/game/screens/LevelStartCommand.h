// The control interface's level command once the screens exist: a level starts as the main
// screen's start button starts it (the heart check, the level camera, the loading screen in its
// level mode, then the HUD, whose opening starts play), from whatever screen is open.
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

// Replaces the level controller's bare command; without a loading screen it starts play at once.
void AddLevelStartCommand(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
