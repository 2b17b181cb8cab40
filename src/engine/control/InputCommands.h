// The control interface's player actions: taps, presses and swipes on scene objects or world
// points, and clicks on interface elements, all through the real input path (touches queued
// for the next input phase, so the interface's hit testing and the gestures see them).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/input/Touch.h"

namespace eng {

class ControlInterface;
class World;

void AddInputCommands(ControlInterface& control, World& world);

// "began", "moved", ...: the phase as the "touch" command names it.
const char* TouchPhaseName(TouchPhase phase);
// The "touch" command that replays one touch of a window.
nlohmann::json TouchCommand(const Touch& touch);

}  // namespace eng
