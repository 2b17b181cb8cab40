// A sprite from the atlases drawn at its node, with flips, an optional sliced size and an
// optional fill (only part of it drawn: a ring that fills round, a bar that grows).
#pragma once

#include <string>

#include "engine/scene/Renderer.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };
// None draws the whole sprite. Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the filled sector starts).
enum class SpriteFillMethod { None, Horizontal, Vertical, Radial360 };

class SpriteRenderer : public Renderer {
  public:
    std::string sprite;  // sprite name in the atlases; empty draws nothing
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, used by Sliced (Simple uses the sprite's own size)
    SpriteFillMethod fillMethod = SpriteFillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0..1

    void SetFillAmount(float f) { fillAmount = f < 0 ? 0 : f > 1 ? 1 : f; }

    SpriteRenderer() : Renderer(Kind::Sprite) {}

    void Load(const nlohmann::json& fields) override;
};

}  // namespace eng
