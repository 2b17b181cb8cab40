// The game's state as one short digest, for replays and the end-state check: equal digests,
// equal games.
#pragma once

#include <string>

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

// The control interface's snapshot without what two runs of one game do not share (the
// folders the run reads and writes), as compact JSON with its keys sorted, through CRC-64.
// Time in the snapshot is simulated time, the same in every run.
std::string StateHash(const eng::ControlInterface& control);

// What the run read its content from, as a JSON object: the configuration's and the
// package's versions and the package's checksum; "" until the start-up has loaded them. A
// recording made on other content is refused rather than played to a meaningless difference.
std::string ContentIdentity(eng::World& world);

}  // namespace ct
