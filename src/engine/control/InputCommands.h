// The control interface's player actions: taps, presses and swipes on scene objects or world
// points, and clicks on interface elements, all through the real input path (touches queued
// for the next input phase, so the interface's hit testing and the gestures see them).
#pragma once

namespace eng {

class ControlInterface;
class World;

void AddInputCommands(ControlInterface& control, World& world);

}  // namespace eng
