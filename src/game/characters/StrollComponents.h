// Registers the characters by class name for prefabs (strolling guests and their points, the
// ordering guests, their line, the bar counter and its seats, the assistant), and the start-up
// steps of the guest line, the bar and the assistant.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

class GameManager;

void RegisterStrollComponents(eng::ComponentRegistry& registry);
// The guest line and the bar initialise in their places; the assistant is built from
// "characters/Assistant" when the scene has none, then initialised.
void RegisterStrollManagerInits(GameManager& gm);

}  // namespace ct
