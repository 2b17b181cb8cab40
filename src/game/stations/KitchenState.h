// The kitchen's part of the control interface's snapshot: the cook (position, walk, queued
// taps), what each hand holds, and every station of the restaurant with its state and food.
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddKitchenState(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
