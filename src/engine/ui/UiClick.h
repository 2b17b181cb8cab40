// Clicking an interface element by its path through the real input path: used by the control
// interface and by tests, so a click that a player could not make fails with the reason.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class World;
class Node;

struct UiClickResult {
    bool ok = false;
    std::string reason;  // why not, when !ok
    Vec2 screenPoint;    // where the tap goes
    explicit operator bool() const { return ok; }
};

// Finds the element (a path from the root, or below any root canvas), checks that a tap at
// its visible centre would reach its click handler, and queues a tap there (down and up, seen
// at the next frame's input phase).
UiClickResult ClickUi(World& world, std::string_view path);
// The same checks without tapping.
UiClickResult CanClickUi(World& world, std::string_view path);
Node* FindUi(World& world, std::string_view path);

}  // namespace eng
