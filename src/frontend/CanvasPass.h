// The interface on top of the world: every canvas item of the engine's UI draw list (images
// simple, sliced or filled; texts line by line as the engine laid them out) in screen pixels,
// with its clip rect and alpha. Where the interface has a slot for a world layer, the world's
// renderers of that layer are drawn there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class World;
struct UiDrawItem;
}  // namespace eng

namespace fe {

class Renderer;

class CanvasPass {
  public:
    using WorldLayerDraw = std::function<void(const std::string& layer)>;
    void Draw(Renderer& renderer, eng::World& world);
    // A list built this frame; drawLayer draws a world layer at its slot.
    void Draw(Renderer& renderer, const std::vector<eng::UiDrawItem>& items,
              const WorldLayerDraw& drawLayer);
};

}  // namespace fe
