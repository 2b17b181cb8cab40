// The world draw list: what the front end draws under the camera, in order.
#pragma once

#include <vector>

#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WorldText.h"

namespace eng {

class World;

// One thing to draw, in draw order. Pointers are valid for the frame the list was built in.
struct DrawItem {
    const Renderer* renderer = nullptr;
    const SpriteRenderer* sprite = nullptr;  // set for sprites
    const WorldText* text = nullptr;         // set for world texts
    Affine2 transform;                       // the node's world matrix
    Color color;
    int layer = 0;  // sorting layer index
    int order = 0;
};

// Every enabled renderer on an active node, sorted by (sorting layer index, order in layer,
// tree order). Tree order is depth first, parents before children, components in the order
// they were added. Sprites with an empty name and empty texts are left out.
std::vector<DrawItem> BuildDrawList(World& world);
// The same into a caller's buffer (kept between frames to save allocations).
void BuildDrawList(World& world, std::vector<DrawItem>& out);

}  // namespace eng
