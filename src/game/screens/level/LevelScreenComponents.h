// Makes the level HUD and the result screen known to prefabs, and adds what they show to the
// control interface's snapshot.
#pragma once

namespace eng {
class ComponentRegistry;
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

// Creating either screen in a World also installs the level controller's calls into them.
void RegisterLevelScreenComponents(eng::ComponentRegistry& registry);
// Points the level controller's HUD and result-screen calls at the World's screens, found
// when first needed (hidden ones too); a World without them gets calls that do nothing.
void InstallLevelScreenHooks(eng::World& world);
// Snapshot sections "hud" and "finish" (each {"open": false} while its screen is absent).
void AddLevelScreenState(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
