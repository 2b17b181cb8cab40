// Drawn interface elements. A Graphic with raycastTarget is what touches hit; one that is not
// passThrough keeps the touches that begin on it from the scene's gestures.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class World;

class Graphic : public UiBehaviour {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    bool passThrough = false;  // a touch beginning here also reaches the scene
    // Multiplies color when drawn; selectables tint their target graphic with it.
    Color tint = Color::White();

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
  public:
    std::string sprite;  // atlas sprite name; empty draws a plain coloured rect
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;

    void Load(const nlohmann::json& fields) override;
    void SetFillAmount(float f) { fillAmount = Clamp01(f); }
    // The rect drawn, in local space: the whole rect, or with preserveAspect the largest
    // centred part with the sprite's shape.
    Rect DrawRect();
    // Sizes the rect to the sprite's native size (when the sprite's size is known).
    void SetNativeSize();
};

// Sprite sizes come from the atlas metadata once it is loaded; until then nothing is known.
using SpriteSizeSource = std::function<std::optional<Vec2>(const std::string& sprite)>;
void SetSpriteSizeSource(World& world, SpriteSizeSource source);
std::optional<Vec2> SpriteSize(World& world, const std::string& sprite);

}  // namespace eng
