// What the front end draws of the interface, in draw order: every visible graphic of every
// canvas as a screen-space quad with its sprite or text, colour and clipping.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {

struct UiDrawItem {
    // WorldLayer: the world's renderers of `worldLayer` are drawn here (a WorldLayerSlot).
    enum class Kind { Image, Text, WorldLayer } kind = Kind::Image;
    Node* node = nullptr;
    Vec2 corners[4];     // screen pixels: lower left, upper left, upper right, lower right
    Rect screenRect;     // bounding box of the corners
    float rotation = 0;  // degrees
    Color color;         // tint and group alpha applied
    Rect clip;           // screen pixels, when clipped
    bool clipped = false;
    int order = 0;         // position in the list
    int sortingOrder = 0;  // of the canvas it is drawn with
    float scale = 1;       // screen pixels per local unit (for text sizes)
    // Image
    std::string sprite;
    // A skeleton part: drawn at the sprite's own atlas size and pivot through partTransform
    // (screen pixels per art pixel); the corners are only its bounds.
    bool atlasSized = false;
    Affine2 partTransform;
    // Keep the sprite's shape inside the corners; set when the World knows no sprite sizes (a
    // headless run), so the front end fits it with its own atlas.
    bool preserveAspect = false;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    std::string worldLayer;
    // Text
    std::string font;
    std::vector<std::string> lines;
    int fontSize = 0;  // canvas units
    float lineHeight = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

std::vector<UiDrawItem> BuildUiDrawList(World& world);

// The visible part of a filled image in the unit square of its rect (0,0 lower left, 1,1 upper
// right; also the texture coordinates of the sprite): a quad for horizontal and vertical
// fills, a fan around the centre (the first point) for radial fills. Empty when nothing shows.
std::vector<Vec2> FillOutline(FillMethod method, int origin, bool clockwise, float amount);
// A point of the unit square on the item's screen quad.
Vec2 UnitToScreen(const UiDrawItem& item, Vec2 unit);

}  // namespace eng
