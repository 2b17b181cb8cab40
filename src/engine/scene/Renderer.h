// Base of world renderers (sprites, world texts, animations): a colour, a sorting layer and an
// order in that layer. The front end draws them in the order BuildDrawList gives; renderers of
// other kinds (skeletal animations) derive from it and appear there with only `renderer` set.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class SortingLayers;

class Renderer : public Behaviour {
  public:
    enum class Kind { Other, Sprite, Text };

    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // This picture alone never moves or changes while a level is played (a station's own
    // picture, whose node carries moving things): like a node marked static, for one renderer.
    bool isStatic = false;

    void Load(const nlohmann::json& fields) override;
    // The layer's place in the World's sorting layers (unknown names sort as "Default").
    int sortingLayerIndex() const;
    int SortingLayerIndexIn(const SortingLayers& layers) const;
    Kind kind() const { return kind_; }

  protected:
    explicit Renderer(Kind kind = Kind::Other) : kind_(kind) {}

  private:
    Kind kind_;
    // The layer index for (name, layers version): the draw list asks for it every frame.
    mutable std::string cachedName_;
    mutable uint64_t cachedVersion_ = 0;
    mutable int cachedIndex_ = 0;
};

}  // namespace eng
