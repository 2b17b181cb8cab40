// The world half of the drawing tests: a camera (100 px per unit on 720 rows, centred on the
// origin), sprites, a world text, a skeleton and a particle.
#pragma once

namespace eng {
class Camera;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class World;
}  // namespace eng

namespace test {

struct WorldScene {
    eng::Camera* camera = nullptr;
    eng::SpriteRenderer* coin = nullptr;   // "jinbi" at (-4, 0), order 1
    eng::SpriteRenderer* heart = nullptr;  // "heart" at (-4, 0), order 0
    eng::SpriteRenderer* panel = nullptr;  // "panel" sliced to 3 x 1 at (3, -2.5)
    eng::SkeletonAnimation* box = nullptr;
    eng::ParticleSystem* sparks = nullptr;
    // "金币" in white at (0, 2.5), 0.6 high; the skeleton tests/data/anim/box.json at
    // (2, -1) (its sprites are not in the atlases: missing markers); one blue particle of
    // 0.3 at (-2, -2).
};

WorldScene BuildWorldScene(eng::World& world);

}  // namespace test
