// 2D affine transform (translation, rotation about z, scale) with a z value carried along.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct Affine2 {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float z = 0;

    static Affine2 FromTRS(Vec3 t, float rotDeg, Vec3 s) {
        float r = rotDeg * kDeg2Rad;
        // Most nodes are not turned: cos and sin of (signed) zero are known, bit for bit.
        float cs = 1, sn = r;
        if (rotDeg != 0) {
            cs = std::cos(r);
            sn = std::sin(r);
        }
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
    }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b,
                b * o.a + d * o.b,
                a * o.c + c * o.d,
                b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx,
                b * o.tx + d * o.ty + ty,
                z + o.z};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0, -z};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    float RotationDeg() const { return std::atan2(b, a) * kRad2Deg; }
    Vec2 Scale() const {
        float sx = std::sqrt(a * a + b * b);
        float det = a * d - b * c;
        return {sx, sx > 1e-12f ? det / sx : 0.0f};
    }
};

}  // namespace eng
