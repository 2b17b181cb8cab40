// The static parts of the world (everything drawn under a node marked static: floors, walls,
// counter fronts) kept as one picture at the frame's pixels and drawn as one quad, so a frame
// does not fill the floor tile by tile. The picture is made anew whenever what it shows would
// differ: the view, the frame's size, any of its items (a decoration placed, a restaurant
// switched).
//
// Only what the picture can show exactly goes in: a static item joins it unless something
// that sorts before it (and so draws under it) and is not in the picture overlaps it on
// screen; that item is then drawn in its place as usual. The picture starts from the frame's
// clear colour and replaces the whole frame, so the world pass must be the frame's first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DrawList.h"
#include "frontend/DrawItems.h"

namespace fe {

class Renderer;

class StaticLayer {
  public:
    // Decides which items of this frame's list the picture holds (`skipped` ones are drawn
    // elsewhere and left out) and brings the picture up to date. The renderer must be in the
    // world pass under the camera. False when nothing is kept this frame.
    bool Prepare(Renderer& r, const std::vector<eng::DrawItem>& items,
                 const std::vector<uint8_t>& skipped);
    // Item i is drawn by the picture (or draws nothing on screen): the pass leaves it out.
    bool Holds(size_t i) const { return i < held_.size() && held_[i]; }
    // How many times the picture was made (for tests and benchmarks).
    int builds() const { return builds_; }
    int itemsHeld() const { return itemsHeld_; }

  private:
    void Note(const eng::DrawItem& d, const QuadItem* q, const TextItem* t);
    void Build(Renderer& r, const std::vector<eng::DrawItem>& items);

    std::vector<uint8_t> held_;      // per item of the current list
    std::vector<uint8_t> drawn_;     // held and on screen: drawn into the picture
    std::vector<eng::Rect> under_;   // boxes of what is drawn in place before a static item
    std::string print_, lastPrint_;  // everything the picture depends on, byte for byte
    uint64_t generation_ = 0;
    int builds_ = 0, itemsHeld_ = 0;
    QuadItem quad_;
    TextItem text_;
};

}  // namespace fe
