// What the scene side of the decoration asks of the screens (filled by the screen wiring, a
// World service): a held point opens the style editor; unset, the hold does nothing.
#pragma once

#include <functional>

namespace ct {

struct DecorHooks {
    std::function<void(int point)> openStyleEditor;
};

}  // namespace ct
