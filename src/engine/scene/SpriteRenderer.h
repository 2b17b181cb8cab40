// A sprite from the atlases drawn at its node, with flips and an optional sliced size.
#pragma once

#include <string>

#include "engine/scene/Renderer.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
  public:
    std::string sprite;  // sprite name in the atlases; empty draws nothing
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};        // world units, used by Sliced (Simple uses the sprite's own size)
    bool additive = false;  // the picture adds its light to what is below (a glow, a flash)

    SpriteRenderer() : Renderer(Kind::Sprite) {}

    void Load(const nlohmann::json& fields) override;
};

}  // namespace eng
