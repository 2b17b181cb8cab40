// 2D colliders for point queries (taps, swipes, long presses). Shapes are in the node's local
// space and follow its world transform; the collider's layer is its node's `layer`.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Collider2D : public Behaviour {
  public:
    Vec2 offset;  // local units, the shape's centre relative to the node

    void Load(const nlohmann::json& fields) override;
    // A woken collider is listed for the World's point queries until it is destroyed.
    void Awake() override;
    void OnDestroy() override;
    // Whether the world point lies inside the shape (edges count as inside).
    virtual bool OverlapPoint(Vec2 worldPoint) const;
    // The shape's world-space bounding box.
    virtual Rect bounds() const = 0;

  protected:
    // p is in the node's local space.
    virtual bool ContainsLocal(Vec2 p) const = 0;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    void Load(const nlohmann::json& fields) override;
    Rect bounds() const override;

  protected:
    bool ContainsLocal(Vec2 p) const override;
};

// Stays round under any scale: the radius grows with the larger of the node's two world scales.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    void Load(const nlohmann::json& fields) override;
    bool OverlapPoint(Vec2 worldPoint) const override;
    Rect bounds() const override;
    Vec2 worldCenter() const;
    float worldRadius() const;

  protected:
    bool ContainsLocal(Vec2 p) const override;
};

// A simple polygon (convex or not) given by its corners in order, relative to offset.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;

    void Load(const nlohmann::json& fields) override;
    Rect bounds() const override;

  protected:
    bool ContainsLocal(Vec2 p) const override;
};

// Even-odd test of a point in a polygon; shared with the path finder.
bool PolygonContains(const std::vector<Vec2>& poly, Vec2 p);

}  // namespace eng
