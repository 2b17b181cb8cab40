// The world draw list: everything the front end draws under the camera, in order. Sprites and
// world texts come from renderers; a DrawSource (a skeleton's posed parts, a particle system's
// particles) adds several pieces at its one sorting place. One sort orders them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WorldText.h"

namespace eng {

class Component;
class World;

// One thing to draw, in draw order. Pointers are valid for the frame the list was built in.
struct DrawItem {
    enum class Kind : uint8_t {
        Sprite,    // a SpriteRenderer: `sprite` is set
        Text,      // a WorldText: `text` is set
        Part,      // a posed part of a skeleton: its picture at its own size and pivot
        Particle,  // a particle: its picture as a square of `size`, centred
    };
    Kind kind = Kind::Sprite;
    // Under a node marked static: it never moves or changes while a level is played, so the
    // front end may keep its pixels from one frame to the next.
    bool isStatic = false;
    const Renderer* renderer = nullptr;       // sprites and texts
    const SpriteRenderer* sprite = nullptr;   // set for sprites
    const WorldText* text = nullptr;          // set for world texts
    const Component* source = nullptr;        // the component that draws it (any kind)
    const std::string* spriteName = nullptr;  // the picture: sprites, parts, particles
    const std::string* layerName = nullptr;   // the sorting layer as the component names it
    Affine2 transform;                        // world matrix (a particle: its place and turn)
    Color color;
    float size = 0;  // particles: the side of the square, world units
    int layer = 0;   // sorting layer index
    int order = 0;
};

// A component that draws several pieces at one sorting place.
class DrawSource {
  public:
    virtual const std::string& drawLayerName() const = 0;
    virtual int drawOrder() const = 0;
    // Appends the pieces back to front with kind, spriteName, transform, colour and size; the
    // list fills in the rest.
    virtual void AppendDrawItems(std::vector<DrawItem>& out) const = 0;

  protected:
    ~DrawSource() = default;
};

// Every enabled renderer and draw source on an active node, sorted by (sorting layer index,
// order in layer, tree order). Tree order is depth first, parents before children, components
// in the order they were added, a source's pieces in the order it gives. Sprites with an
// empty name and empty texts are left out.
std::vector<DrawItem> BuildDrawList(World& world);
// The same into a caller's buffer (kept between frames to save allocations).
void BuildDrawList(World& world, std::vector<DrawItem>& out);

}  // namespace eng
