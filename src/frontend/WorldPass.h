// The world as the main camera sees it: the scene's sprites and texts, the skeletons' posed
// parts and the particles, sorted together by (sorting layer, order in layer, tree order) and
// drawn through the renderer's world pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "frontend/DrawItems.h"

namespace eng {
class Node;
class SortingLayers;
class World;
}  // namespace eng

namespace fe {

class Renderer;

class WorldPass {
  public:
    // Starts the world pass under eng::Camera::Main and draws; nothing without a camera. The
    // sorting layers in leftToSlots are left out: the interface draws them at its slots.
    void Draw(Renderer& renderer, eng::World& world,
              const std::vector<std::string>& leftToSlots = {});
    // The entries of one sorting layer from the last Draw, under the same camera.
    void DrawLayer(Renderer& renderer, eng::World& world, const std::string& layer);

    struct Entry {
        enum class Kind : uint8_t { Sprite, Text, Part, Particle } kind = Kind::Sprite;
        const void* source = nullptr;         // the SpriteRenderer or WorldText
        const std::string* sprite = nullptr;  // parts and particles
        eng::Affine2 transform;
        eng::Color color;
        eng::Vec2 size;                      // particles
        const std::string* layer = nullptr;  // the sorting layer's name
    };
    // The sorted list of the last Draw (or Collect), for tests.
    const std::vector<Entry>& entries() const { return sorted_; }
    // Builds the sorted list without drawing.
    void Collect(eng::World& world);

  private:
    void Walk(const eng::Node& node, const eng::Affine2& parentWorld,
              const eng::SortingLayers& layers);
    void Add(const Entry& e, int layer, int order);
    void DrawEntry(Renderer& r, const Entry& e);

    std::vector<Entry> entries_, sorted_;
    QuadItem quad_;
    TextItem text_;
    std::vector<uint64_t> keys_;
};

}  // namespace fe
