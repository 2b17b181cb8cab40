// The ad services at the automation door: an "ads" section in the state snapshot (is a video
// playing, seconds left, the pending reward type, is a video available) and an "ads" command
// that sets the desktop host's video availability ({"cmd":"ads","available":false} for no fill)
// and the stand-in's length ({"seconds":2}).
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddServicesControl(eng::ControlInterface& control, eng::World& world);

}  // namespace ct
