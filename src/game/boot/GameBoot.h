// Assembles a World into the game: registers every component, points the asset libraries at
// the streaming-assets folder and opens the splash scene, whose start-up chain does the rest.
#pragma once

#include "game/boot/GameManager.h"

namespace eng {
class ComponentRegistry;
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void RegisterGameComponents(eng::ComponentRegistry& registry);
// False with a log line when the splash scene cannot be built.
bool BootGame(eng::World& world, const StartupSettings& settings);
// Puts every manager the game has into the start-up chain's fixed initialisation order.
void AssembleManagers(GameManager& gm);
// The game's control-interface commands and state sections.
void AddGameCommands(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
