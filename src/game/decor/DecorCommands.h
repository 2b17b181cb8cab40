// The control interface's view of the decoration: the snapshot gains a "decoration" section
// (the restaurant's group, the decoration coins and every point's style, owned styles and
// sprite, and the path of its picture for a tap or press), and {"cmd":"decorate","coins":N} hands
// the player N decoration coins, as N won levels would.
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddDecorCommands(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
