// Registers the strolling guests, their points, the bar seats and the assistant by class name
// for prefabs, and the assistant's place in the start-up order.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

class GameManager;

void RegisterStrollComponents(eng::ComponentRegistry& registry);
// The assistant's start-up step: builds it from "characters/Assistant" when the scene has
// none, then initialises it.
void RegisterStrollManagerInits(GameManager& gm);

}  // namespace ct
