/*
 * Fills a world with a fixed scene whose positions and colours the drawing tests probe pixel by
 * pixel. Creation order matters: sprites and texts with equal sorting keys are drawn in tree
 * order, so moving a block here changes what those tests see. The returned pointers refer to
 * components living in the world and must not outlive it.
 */
#include "frontend/FrameDrawScene.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/File.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldText.h"

namespace test {

namespace {
eng::SpriteRenderer* Sprite(eng::World& w, const char* name, eng::Vec2 at, int order) {
    auto* n = w.CreateNode(name);
    n->localPosition = {at.x, at.y, 0};
    auto* s = n->AddComponent<eng::SpriteRenderer>();
    s->sprite = name;
    s->sortingOrder = order;
    return s;
}
}  // namespace

WorldScene BuildWorldScene(eng::World& w) {
    WorldScene s;
    auto* cam = w.CreateNode("Main Camera");
    cam->tag = "MainCamera";
    s.camera = cam->AddComponent<eng::Camera>();
    s.camera->orthographicSize = 3.6f;
    s.camera->backgroundColor = {0.1f, 0.1f, 0.2f, 1};

    s.heart = Sprite(w, "heart", {-4, 0}, 0);
    s.coin = Sprite(w, "jinbi", {-4, 0}, 1);
    s.panel = Sprite(w, "panel", {3, -2.5f}, 0);
    s.panel->drawMode = eng::SpriteDrawMode::Sliced;
    s.panel->size = {3, 1};

    auto* label = w.CreateNode("Label");
    label->localPosition = {0, 2.5f, 0};
    auto* text = label->AddComponent<eng::WorldText>();
    text->text = "金币";
    text->fontSize = 0.6f;

    auto* box = w.CreateNode("Box");
    box->localPosition = {2, -1, 0};
    auto* anim = s.box = box->AddComponent<eng::SkeletonAnimation>();
    auto json = eng::File::ReadAll(std::string(CT_SOURCE_DIR) + "/tests/data/anim/box.json");
    // An unreadable file passes null on instead of dereferencing an empty optional.
    anim->SetSkeletonData(json ? eng::ParseSkeletonData(*json, "box") : nullptr);

    auto* sparks = w.CreateNode("Sparks");
    sparks->localPosition = {-2, -2, 0};
    auto* ps = s.sparks = sparks->AddComponent<eng::ParticleSystem>();
    // With no automatic play or emission, no speed and a long lifetime, the one particle from Emit
    // stays at its node while the tests step the world.
    ps->playOnAwake = false;
    ps->emissionEnabled = false;
    ps->shape.type = eng::ParticleShape::Point;
    ps->startSpeed = 0;
    ps->startSize = 0.3f;
    ps->startLifetime = 100;
    ps->startColor = eng::Color{0, 0, 1, 1};
    ps->Emit(1);
    return s;
}

}  // namespace test
