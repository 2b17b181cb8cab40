/*
 * Keeps layer names in a vector whose positions are the sort indices, and raises a version on each
 * change so that cached indices can be recognised as stale.
 */
#include "engine/scene/SortingLayers.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace eng {

SortingLayers& SortingLayers::Of(World& world) {
    return world.Service<SortingLayers>();
}

int SortingLayers::Add(std::string_view name) {
    int i = IndexOf(name);
    if (i >= 0) return i;
    names_.emplace_back(name);
    ++version_;
    return static_cast<int>(names_.size()) - 1;
}

int SortingLayers::IndexOf(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

int SortingLayers::SortIndex(std::string_view name) const {
    int i = IndexOf(name);
    return i >= 0 ? i : std::max(IndexOf("Default"), 0);
}

void SortingLayers::Set(std::vector<std::string> names) {
    names_.clear();
    // The first of any duplicates wins: {"A", "B", "A"} gives A, B, and then "Default" goes in
    // front, shifting A to 1.
    for (auto& n : names)
        if (IndexOf(n) < 0) names_.push_back(std::move(n));
    if (IndexOf("Default") < 0) names_.insert(names_.begin(), "Default");
    ++version_;
}

}  // namespace eng
