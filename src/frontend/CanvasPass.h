// The interface on top of the world: every canvas item of the engine's UI draw list (images
// simple, sliced or filled; texts line by line as the engine laid them out) in screen pixels,
// with its clip rect and alpha.
#pragma once

namespace eng {
class World;
}

namespace fe {

class Renderer;

class CanvasPass {
  public:
    void Draw(Renderer& renderer, eng::World& world);
};

}  // namespace fe
