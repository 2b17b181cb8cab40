// The control interface's kitchen section: the state snapshot gains "kitchen" with every
// station of the current restaurant (name, path to tap, state, the food it holds, dial), the
// milky-tea cups, the cook (position, queued taps) and what each hand holds.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace eng {
class ControlInterface;
class World;
}  // namespace eng

namespace ct {

void AddKitchenState(eng::ControlInterface& control, eng::World& world);
// The section itself ({} before the restaurant is built).
void FillKitchenState(eng::World& world, nlohmann::json& out);

}  // namespace ct
