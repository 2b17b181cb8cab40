// Registers the characters by class name for prefabs (strolling guests and their points, the
// ordering guests, their line, the bar counter and its seats, the assistant).
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterStrollComponents(eng::ComponentRegistry& registry);

}  // namespace ct
