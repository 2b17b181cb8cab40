// The start-up steps of the managers that live in the kitchen and the tutorial, in the game
// manager's fixed initialisation order. They are here, with the chain that runs them, so the
// subsystems below know nothing of the game manager.
#pragma once

namespace ct {

class GameManager;

// The input manager, the restaurant controller, the cook and the camera.
void RegisterRestaurantManagerInits(GameManager& gm);
// The guest line and the bar initialise in their places; the assistant is built from
// "characters/Assistant" when the scene has none, then initialised.
void RegisterStrollManagerInits(GameManager& gm);
void RegisterTutorialManagerInit(GameManager& gm);

}  // namespace ct
