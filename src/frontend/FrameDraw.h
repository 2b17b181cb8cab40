// One frame of a World as the front end draws it: the world pass, then the canvas on top.
#pragma once

#include "frontend/CanvasPass.h"
#include "frontend/WorldPass.h"

namespace fe {

struct FrameDraw {
    WorldPass world;
    CanvasPass canvas;
    void Draw(Renderer& r, eng::World& w) {
        world.Draw(r, w);
        canvas.Draw(r, w);
    }
};

}  // namespace fe
