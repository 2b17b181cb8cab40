// The world as the main camera sees it: the engine's draw list (sprites, world texts, skeleton
// parts and particles in their one order) turned into the renderer's quads and texts, the
// static parts from one kept picture (StaticLayer).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/DrawList.h"
#include "frontend/DrawItems.h"
#include "frontend/StaticLayer.h"

namespace eng {
class World;
}  // namespace eng

namespace fe {

class Renderer;

class WorldPass {
  public:
    // Starts the world pass under eng::Camera::Main and draws; nothing without a camera. The
    // sorting layers in leftToSlots are left out: the interface draws them at its slots.
    void Draw(Renderer& renderer, eng::World& world,
              const std::vector<std::string>& leftToSlots = {});
    // The items of one sorting layer from the last Draw, under the same camera.
    void DrawLayer(Renderer& renderer, eng::World& world, const std::string& layer);

    // The draw list of the last Draw.
    const std::vector<eng::DrawItem>& items() const { return items_; }
    // Off: every item is drawn one by one each frame (to compare, or to measure).
    void SetKeepStatic(bool on) { keepStatic_ = on; }
    const StaticLayer& staticLayer() const { return static_; }

    // What the renderer is given for one item of the list.
    static void ToQuad(const eng::DrawItem& d, QuadItem& q);
    static void ToText(const eng::DrawItem& d, TextItem& t);

  private:
    void DrawItem(Renderer& r, const eng::DrawItem& d);

    std::vector<eng::DrawItem> items_;
    std::vector<uint8_t> skipped_;  // per item: drawn at an interface slot instead
    StaticLayer static_;
    bool keepStatic_ = true;
    QuadItem quad_;  // reused: its sprite string keeps its buffer
    TextItem text_;
};

}  // namespace fe
