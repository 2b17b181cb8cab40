// A place in the interface's drawing order where the world's renderers of one sorting layer are
// drawn instead of with the world: marks that belong to the scene but must show over the panels
// drawn before the slot and under the screens drawn after it. Draws nothing itself and takes no
// touches; while it is drawn, the world pass leaves that layer to it.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class WorldLayerSlot : public Graphic {
  public:
    std::string sortingLayer;  // the renderers' sortingLayerName

    WorldLayerSlot() { raycastTarget = false; }
    void Load(const nlohmann::json& fields) override;
};

}  // namespace eng
