// The decoration's scene components, by the names prefabs use.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace ct {

void RegisterDecorComponents(eng::ComponentRegistry& r);

}  // namespace ct
