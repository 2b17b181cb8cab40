// Makes components from their class names, for prefab loading. Each World has one; the engine
// registers its own components and the game adds its behaviours at boot.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    void Register(const std::string& typeName) {
        factories_[typeName] = [] { return std::make_shared<T>(); };
    }
    void Register(const std::string& typeName, Factory f) { factories_[typeName] = std::move(f); }
    bool Has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
    // nullptr for an unknown name.
    std::shared_ptr<Component> Create(const std::string& typeName) const;
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, Factory> factories_;
};

}  // namespace eng
