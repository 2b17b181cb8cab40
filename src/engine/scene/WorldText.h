// Text drawn in the world (labels over stations and guests), sorted like sprites.
#pragma once

#include <string>

#include "engine/scene/Renderer.h"

namespace eng {

enum class TextAnchor { Left, Center, Right };

class WorldText : public Renderer {
  public:
    std::string text;
    float fontSize = 0.5f;  // line height in world units
    TextAnchor alignment = TextAnchor::Center;

    WorldText() : Renderer(Kind::Text) {}

    void Load(const nlohmann::json& fields) override;
};

}  // namespace eng
