#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene/Transform.h"

namespace {

// The matrix as it was always made: through cos and sin whatever the angle.
eng::Affine2 ByTrig(eng::Vec3 t, float deg, eng::Vec3 s) {
    float r = deg * eng::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
}

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

// An unturned node skips the trig; its matrix must stay bit for bit the one the trig gives,
// signed zeros included (they decide the sign of a rotation read back at 180 degrees).
TEST(Transform, AnUnturnedMatrixIsTheSameBitForBit) {
    struct Case {
        float deg;
        eng::Vec3 s;
    } cases[] = {{0, {1, 1, 1}},       {-0.0f, {1, 1, 1}}, {0, {-1, 1, 1}},
                 {-0.0f, {-2, 3, 1}},  {0, {2, -0.5f, 1}}, {0, {0, 0, 1}},
                 {-0.0f, {-1, -1, 1}}, {90, {1, 1, 1}},    {-33.5f, {1.5f, -2, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deg << " " << c.s.x << "," << c.s.y);
        eng::Affine2 got = eng::Affine2::FromTRS({3, -4, 2}, c.deg, c.s);
        eng::Affine2 want = ByTrig({3, -4, 2}, c.deg, c.s);
        const float g[] = {got.a, got.b, got.c, got.d, got.tx, got.ty, got.z};
        const float w[] = {want.a, want.b, want.c, want.d, want.tx, want.ty, want.z};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Bits(g[i]), Bits(w[i])) << "field " << i;
    }
}

}  // namespace
