// What a player would see as broken art in a running World: a picture whose sprite no baked
// atlas holds (drawn as a magenta marker) and a blank white rect where a picture was meant (an
// Image left without a sprite in its default white). Shared by every test that walks screens
// or levels and asks "is everything on screen drawn?".
#pragma once

#include <set>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace ct::testing {

class ArtCheck {
  public:
    // The atlases the build baked (build/assets/atlas).
    ArtCheck();
    bool Has(const std::string& sprite) const { return sprites_.count(sprite) > 0; }
    size_t SpriteCount() const { return sprites_.size(); }
    // One line per fault among the active nodes, "<path>: <what>".
    std::vector<std::string> Faults(eng::World& world) const;

  private:
    std::set<std::string> sprites_;
};

}  // namespace ct::testing
