// Base of world renderers (sprites, world texts, animations): a colour, a sorting layer and an
// order in that layer. The front end draws them in the order BuildDrawList gives.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer : public Behaviour {
public:
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Load(const nlohmann::json& fields) override;
    // The layer's place in the World's sorting layers (unknown names sort as "Default").
    int sortingLayerIndex() const;
};

}  // namespace eng
