// How the main screen and its offers find one another and lift a display above an overlay.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace ct {

// The screen of this class under the World's root, shown or hidden; null when there is none.
template <class T>
T* FindScreen(eng::World& world) {
    return world.root()->GetComponentInChildren<T>(true);
}

// Plays a sound effect of the screens: through the sound hook when one is set (tests record
// there), else through the audio manager.
void PlayScreenSound(eng::World& world, const std::string& name);
// The effects and music volumes, through the audio manager when it runs (it keeps the device
// record), else straight in the device record.
float ScreenVolume(eng::World& world, bool music);
void SetScreenVolume(eng::World& world, bool music, float v);

// Draws a display above (lifted) or back among (dropped) the other interface elements.
void LiftDisplay(eng::Node* display, bool lifted);

}  // namespace ct
