// How the main screen and its offers find one another and lift a display above an overlay.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace ct {

// The screen of this class under the World's root, shown or hidden; null when there is none.
template <class T>
T* FindScreen(eng::World& world) {
    return world.root()->GetComponentInChildren<T>(true);
}

// Draws a display above (lifted) or back among (dropped) the other interface elements.
void LiftDisplay(eng::Node* display, bool lifted);

}  // namespace ct
