#include "game/screens/BackKey.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiClick.h"
#include "game/screens/UIGame.h"

namespace ct {

bool PressBackKey(eng::World& world) {
    UIGame* hud = FindHud(world);
    if (!hud || !hud->node().activeInHierarchy()) return false;
    eng::Node* button = hud->Child("btnPause");
    if (!button) return false;
    // The button's own path, so a second canvas holding a like-named node cannot take the tap.
    return static_cast<bool>(eng::ClickUi(world, button->Path()));
}

}  // namespace ct
