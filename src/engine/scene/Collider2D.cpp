/*
 * Decides whether a point hits a box, circle or polygon, and computes each shape's world bounding
 * box. For boxes and polygons, OverlapPoint takes the world point through the inverse of the
 * node's matrix to ContainsLocal, while circles compare distances in world space. Bounds go the
 * other way, carrying local corners out through the matrix. Colliders join the World's list in
 * Awake and leave it in OnDestroy, so disabling one does not unlist it.
 */
#include "engine/scene/Collider2D.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/World.h"

namespace eng {

bool PolygonContains(const std::vector<Vec2>& poly, Vec2 p) {
    size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // A point on an edge counts as inside, so a tap on a shared border hits both shapes.
        Vec2 ab = b - a, ap = p - a;
        float cross = ab.x * ap.y - ab.y * ap.x;
        if (std::fabs(cross) <= 1e-6f * (std::fabs(ab.x) + std::fabs(ab.y) + 1e-6f) &&
            Vec2::Dot(ap, ab) >= 0 && Vec2::Dot(ap, ab) <= ab.SqrLength())
            return true;
        // Each edge that a ray going right from p crosses flips the answer. An end exactly at p.y
        // counts as below, which keeps the parity right at corners and keeps horizontal edges away
        // from the division. For the square (0,0), (2,0), (2,2), (0,2) and p (1,1), only the edge
        // at x = 2 flips it, giving true.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

namespace {
// Takes the extremes after transforming, since a rotation can make any corner the outermost. No
// points give a zero-sized rect at the node's world position.
Rect BoundsOf(const Affine2& m, const Vec2* pts, size_t n) {
    if (n == 0) return {m.tx, m.ty, 0, 0};
    Vec2 lo = m.Apply(pts[0]), hi = lo;
    for (size_t i = 1; i < n; ++i) {
        Vec2 w = m.Apply(pts[i]);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

void Collider2D::Awake() {
    world().Service<Physics2D::Colliders>().Add(this);
}

void Collider2D::OnDestroy() {
    world().Service<Physics2D::Colliders>().Remove(this);
}

void Collider2D::Load(const nlohmann::json& f) {
    json_fields::ReadVec2(f, "offset", offset);
    // The current flag is the fallback, so a missing field leaves it unchanged.
    SetEnabled(json_fields::ReadEnabled(f, enabled()));
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    Affine2 m = node().WorldMatrix();
    // A node scaled to nothing has no area to hit.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    return ContainsLocal(m.Inverse().Apply(worldPoint));
}

void BoxCollider2D::Load(const nlohmann::json& f) {
    Collider2D::Load(f);
    json_fields::ReadVec2(f, "size", size);
}

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
    Vec2 d = p - offset;
    // A negative size covers the same area as its positive twin.
    return std::fabs(d.x) <= std::fabs(size.x) * 0.5f && std::fabs(d.y) <= std::fabs(size.y) * 0.5f;
}

Rect BoxCollider2D::bounds() const {
    Vec2 h = size * 0.5f;
    Vec2 c[4] = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                 offset + Vec2{-h.x, h.y}};
    return BoundsOf(node().WorldMatrix(), c, 4);
}

void CircleCollider2D::Load(const nlohmann::json& f) {
    Collider2D::Load(f);
    json_fields::Read(f, "radius", radius);
}

Vec2 CircleCollider2D::worldCenter() const {
    return node().WorldMatrix().Apply(offset);
}

float CircleCollider2D::worldRadius() const {
    Vec2 s = node().WorldMatrix().Scale();
    // World scales of 2 and 3 turn a radius of 0.5 into 1.5.
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

// Tested in world space, not through the inverse transform, so that a non-uniform scale keeps
// the shape round.
bool CircleCollider2D::OverlapPoint(Vec2 p) const {
    float r = worldRadius();
    return (p - worldCenter()).SqrLength() <= r * r;
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const {
    return OverlapPoint(node().WorldMatrix().Apply(p));
}

Rect CircleCollider2D::bounds() const {
    Vec2 c = worldCenter();
    float r = worldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

void PolygonCollider2D::Load(const nlohmann::json& f) {
    Collider2D::Load(f);
    if (auto it = f.find("points"); it != f.end()) json_fields::ReadPoints(*it, points);
}

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
    // Moving p back by the offset once spares shifting every corner.
    return PolygonContains(points, p - offset);
}

Rect PolygonCollider2D::bounds() const {
    std::vector<Vec2> pts;
    pts.reserve(points.size());
    for (Vec2 p : points) pts.push_back(p + offset);
    return BoundsOf(node().WorldMatrix(), pts.data(), pts.size());
}

}  // namespace eng
