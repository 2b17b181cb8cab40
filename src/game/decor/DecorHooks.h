// What the scene side of the decoration asks of the screens (filled by the screen wiring, a
// World service): a held point opens the style editor; unset, the hold logs it and does nothing.
#pragma once

#include <functional>

#include "engine/scene/Slot.h"

namespace ct {

struct DecorHooks {
    eng::Slot<void(int point)> openStyleEditor{"DecorHooks.openStyleEditor"};
};

}  // namespace ct
