// The "guide" section of the control interface's state: the running guide, its step, what a
// finger should tap to go on (a path for {"cmd":"click"}), the box's text, and the finished
// guides the device record lists; while the weak hint hand shows, its state and target.
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddGuideState(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
