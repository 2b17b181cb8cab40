// The control interface's "guests" section: every guest at the bar, the coins on the counter
// and the guests still in line or held back.
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddGuestState(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
