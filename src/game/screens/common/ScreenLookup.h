// How a screen finds another (by class, or by class name across families), plays the
// screens' sounds and lifts a display above an overlay.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace ct {

class UIBase;

// The screen of this class under the World's root, shown or hidden; null when there is none.
template <class T>
T* FindScreen(eng::World& world) {
    return world.root()->GetComponentInChildren<T>(true);
}

// A screen's class name without its namespace ("UINotEnoughGold").
std::string ScreenClassName(const UIBase& screen);
// The screen of this class name under the World's root, shown or hidden, for a screen of
// another family whose class the caller does not know; null when there is none.
UIBase* FindScreenNamed(eng::World& world, std::string_view className);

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
