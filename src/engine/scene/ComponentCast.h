// dynamic_cast of a component, remembered per class of the object. A failed cast compares class
// names as texts at each level of the object's hierarchy, and a search through a tree of nodes
// makes thousands of them. Whether the cast succeeds, and where the base sits inside the object,
// depend only on the object's own class: one look-up of its type_info's address replaces the
// walk. The game runs its scenes on one thread.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace eng {

class Component;

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
        static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        const std::type_info* type = &typeid(*c);
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            T* t = dynamic_cast<T*>(c);
            std::ptrdiff_t off =
                t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNoCast;
            it = offsets.emplace(type, off).first;
        }
        if (it->second == kNoCast) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
    }
}

}  // namespace eng
