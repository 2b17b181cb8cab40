// The orthographic 2D camera: its node's position is the view centre, orthographicSize is half
// the view height in world units, and the aspect follows the World's screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera : public Behaviour {
  public:
    float orthographicSize = 7.2f;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    int depth = 0;  // cameras with a higher depth draw later

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;

    float aspect() const;
    float viewHeight() const { return orthographicSize * 2; }
    float viewWidth() const { return viewHeight() * aspect(); }
    Rect ViewRect() const;  // world units
    // Screen pixels (origin lower left, y up) <-> world units.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    float PixelsPerUnit() const;

    // The main camera of a World: the last enabled camera on a node tagged "MainCamera", else
    // the first enabled camera. nullptr when there is none.
    static Camera* Main(World& world);
};

}  // namespace eng
