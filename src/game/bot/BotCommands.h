// The control interface's bot switch {"cmd":"autoplay","on":true}, its advice {"cmd":"advise"}
// (what it would do now, for a player's own pointer) and the snapshot's "bot" section (on, taps
// made, the last reason, taps by reason).
#pragma once

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct::bot {

void AddBotCommands(eng::ControlInterface& control, eng::World& world);

}  // namespace ct::bot
