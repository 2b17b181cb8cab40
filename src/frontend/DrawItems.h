// What the renderer draws: textured quads from atlas sprites (tinted, rotated, scaled, flipped,
// filled, nine-sliced, clipped) and texts. Units are the pass's: world units under the world
// camera, engine screen pixels (origin lower left, y up) on the canvas. The scene's sorted
// sprite list and the interface's canvas items map onto these one to one.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace fe {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Alpha: the usual "over". Additive: light adds up (glows, sparkles, fire).
enum class BlendMode { Alpha, Additive };

// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top,
// 3 left (where the filled sector starts).
struct Fill {
    FillMethod method = FillMethod::None;
    int origin = 0;
    float amount = 1;  // 0..1
    bool clockwise = true;
};

struct QuadItem {
    std::string sprite;                 // atlas sprite name; empty: a plain quad of the colour
    eng::Affine2 transform;             // places the pivot; rotation, scale and z come along
    eng::Vec2 size;                     // in pass units; {0, 0}: the sprite's own size
    std::optional<eng::Vec2> pivot;     // 0..1 from the lower left; default: the sprite's pivot
    bool flipX = false, flipY = false;  // mirrored about the pivot
    bool sliced = false;                // nine-slice with the sprite's border (size then stretches)
    eng::Color color = eng::Color::White();
    Fill fill;
    BlendMode blend = BlendMode::Alpha;
    std::optional<eng::Rect> clip;  // engine screen pixels
};

enum class TextAlign { Left, Center, Right };

struct TextItem {
    std::string text;               // UTF-8; '\n' breaks lines
    float fontSize = 32;            // pass units (canvas: pixels)
    bool sizeIsLineHeight = false;  // fontSize is the distance between lines (world texts)
    eng::Color color = eng::Color::White();
    eng::Affine2 transform;        // places the anchor point
    eng::Vec2 anchor{0.5f, 0.5f};  // which point of the text's box sits at the transform
    float wrapWidth = 0;           // pass units; 0: no wrapping
    TextAlign align = TextAlign::Center;
    float outline = 0;  // pass units; > 0 draws an outline ring of outlineColor under the text
    eng::Color outlineColor = eng::Color::Black();
    std::optional<eng::Rect> clip;
};

}  // namespace fe
