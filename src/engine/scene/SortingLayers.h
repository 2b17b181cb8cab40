// The ordered sorting layers of one World: earlier layers draw first. "Default" is always there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

class SortingLayers {
  public:
    SortingLayers() : names_{"Default"} {}

    static SortingLayers& Of(World& world);

    // Appends a layer (on top of the others) and returns its index; an existing name keeps its
    // place and index.
    int Add(std::string_view name);
    // -1 when there is no such layer.
    int IndexOf(std::string_view name) const;
    // The index a renderer on this layer sorts with: unknown names sort as "Default".
    int SortIndex(std::string_view name) const;
    const std::vector<std::string>& names() const { return names_; }
    // Changes whenever the order does, so renderers can cache their index.
    uint64_t version() const { return version_; }
    // Replaces the whole order (a restaurant's settings); "Default" is kept if missing.
    void Set(std::vector<std::string> names);

  private:
    std::vector<std::string> names_;
    uint64_t version_ = 1;
};

}  // namespace eng
