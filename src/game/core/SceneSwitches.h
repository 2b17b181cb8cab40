// The switches the scene file sets for the whole game (the game manager reads them as it
// loads): whether the decoration scene is closed, whether every level is open, and what
// closing the decoration scene hides. Kept here, below every subsystem, because the kitchen
// and the screens read them. Per World.
#pragma once

#include <string>
#include <vector>

namespace ct {

struct SceneSwitches {
    static SceneSwitches& inst();  // the current World's

    bool _closeDecorateScene = false;
    bool allUnLock = false;
    // The decoration scene's root: this child of the restaurant in play (the dining hall).
    std::string _decorateScene = "Decorations";
    // What closing the decoration scene hides of the main screen, as paths below it: the
    // decorate button, the decoration progress and coin panels, the start button's star.
    std::vector<std::string> _decorateControls = {
        "basePanel/interactionPanel/interactionBottomModel/decorateBtn",
        "basePanel/interactionPanel/interactionTopModel/decorateProgressPanel",
        "basePanel/basicsTopModel/decorateCoinPanel",
        "basePanel/interactionPanel/interactionBottomModel/baseStartBtn/Image_star"};
};

}  // namespace ct
