// The tutorial overlay's components for prefabs, and the tutorial manager's start-up step.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

class GameManager;

void RegisterTutorialComponents(eng::ComponentRegistry& registry);
void RegisterTutorialManagerInit(GameManager& gm);

}  // namespace ct
