// One frame of a World as the front end draws it: the world pass, then the canvas on top,
// with the world layers the interface has slots for drawn at those slots.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "frontend/CanvasPass.h"
#include "frontend/WorldPass.h"

namespace fe {

struct FrameDraw {
    WorldPass world;
    CanvasPass canvas;
    void Draw(Renderer& r, eng::World& w) {
        std::vector<eng::UiDrawItem> items = eng::BuildUiDrawList(w);
        slots_.clear();
        for (const eng::UiDrawItem& d : items)
            if (d.kind == eng::UiDrawItem::Kind::WorldLayer &&
                std::find(slots_.begin(), slots_.end(), d.worldLayer) == slots_.end())
                slots_.push_back(d.worldLayer);
        world.Draw(r, w, slots_);
        canvas.Draw(r, items, [&](const std::string& layer) { world.DrawLayer(r, w, layer); });
    }

  private:
    std::vector<std::string> slots_;
};

}  // namespace fe
