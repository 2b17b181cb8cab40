// Connects the screens to one another in a running game: the calls the HUD, the result screen,
// the upgrade screen and the lists make into other screens resolve, at the time of the call, to
// the screens the World holds. Only calls still unset are filled, so a test's recorder stays.
#pragma once

namespace eng {
class World;
}

namespace ct {

class UIMain;

// The screen-opening calls of the level screens and the loading screen.
void InstallLevelScreenWiring(eng::World& world);
// What the gold and diamond offers ask of the upgrade screen and the HUD (at start-up, once
// every screen is made).
void InstallOfferWiring(eng::World& world);
// What the upgrade screen, the level list and the restaurant list ask of the main screen.
void InstallMainScreenWiring(eng::World& world);
// The main screen's calls into a screen of another family it only knows by name otherwise (the
// upgrade screen's red points), when it first opens.
void InstallMainScreenLinks(UIMain& main);

}  // namespace ct
