// Text drawn in the world (labels over stations and guests), sorted like sprites.
#pragma once

#include <string>

#include "engine/scene/Renderer.h"

namespace eng {

enum class WorldTextAlign { Left, Center, Right };

class WorldText : public Renderer {
  public:
    std::string text;
    float fontSize = 0.5f;  // line height in world units
    WorldTextAlign alignment = WorldTextAlign::Center;

    WorldText() : Renderer(Kind::Text) {}

    void Load(const nlohmann::json& fields) override;
};

}  // namespace eng
