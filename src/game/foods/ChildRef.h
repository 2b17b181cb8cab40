// Prefabs name the scene objects a behaviour works with by their path below its node ("" is
// the node itself); these resolve such a path once the tree is built.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace ct {

inline eng::Node* ChildAt(eng::Node& self, const std::string& path) {
    return path.empty() ? &self : self.Find(path);
}

template <class T>
T* ComponentAt(eng::Node& self, const std::string& path) {
    eng::Node* n = ChildAt(self, path);
    return n ? n->GetComponent<T>() : nullptr;
}

}  // namespace ct
