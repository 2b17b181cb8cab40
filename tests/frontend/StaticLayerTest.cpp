// The static parts of a world drawn from one kept picture look as when every piece is drawn
// each frame (exactly on the software renderer; under OpenGL but for a shade on a few rims), the
// picture is made again only when what it shows changes, and a static piece that something under it
// covers is drawn in place.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/Xvfb.h"

namespace {

eng::SpriteRenderer* Sprite(eng::World& w, eng::Node* parent, const char* sprite, eng::Vec2 at,
                            int order) {
    eng::Node* n = w.CreateNode(sprite, parent);
    n->localPosition = {at.x, at.y, 0};
    auto* s = n->AddComponent<eng::SpriteRenderer>();
    s->sprite = sprite;
    s->sortingOrder = order;
    return s;
}

// A floor of overlapping, slightly turned tiles and a row of seats in front (static), a coin
// that walks between them (it sorts after the floor and before the seats) and a heart over all.
struct StaticLayerScene : ::testing::TestWithParam<bool> {
    eng::World world{eng::WorldOptions{.screenWidth = 1280, .screenHeight = 720, .echoLog = false}};
    std::unique_ptr<fe::Frontend> front;
    eng::Camera* camera = nullptr;
    eng::SpriteRenderer* coin = nullptr;
    eng::SpriteRenderer* firstSeat = nullptr;
    eng::SpriteRenderer* tile = nullptr;

    void SetUp() override {
        REQUIRE_XVFB();
        eng::WorldScope scope(world);
        auto* cam = world.CreateNode("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 3.6f;
        camera->backgroundColor = {0.1f, 0.1f, 0.2f, 1};
        eng::Node* floor = world.CreateNode("Floor");
        floor->isStatic = true;
        for (int y = -4; y <= 4; ++y)
            for (int x = -8; x <= 8; ++x) {
                auto* s = Sprite(world, floor, "panel", {x * 0.9f + 0.05f * y, y * 0.85f}, 0);
                s->node().localRotation = 3.0f * ((x + y) % 3);
                s->color = {1, 1, 1, x % 2 ? 0.8f : 1.0f};
                if (!tile) tile = s;
            }
        eng::Node* seats = world.CreateNode("Seats");
        seats->isStatic = true;
        for (int x = -3; x <= 3; ++x) {
            auto* s = Sprite(world, seats, "dengzi", {x * 1.7f, -2.5f}, 800);
            if (!firstSeat) firstSeat = s;
        }
        coin = Sprite(world, nullptr, "jinbi", {0, 1}, 500);
        Sprite(world, nullptr, "heart", {1, 0}, 900);
        fe::WindowOptions o;
        o.window.width = 1280;
        o.window.height = 720;
        o.window.software = GetParam();
        o.audio = false;
        front = std::make_unique<fe::Frontend>(world, o);
        ASSERT_TRUE(front->Open());
        world.Step();
    }

    // The frame with the picture kept, and every piece drawn one by one.
    void ExpectSameFrame(const char* what) {
        SCOPED_TRACE(what);
        fe::WorldPass& pass = front->frameDraw().world;
        pass.SetKeepStatic(true);
        fe::Image kept = front->Capture();
        pass.SetKeepStatic(false);
        fe::Image plain = front->Capture();
        pass.SetKeepStatic(true);
        ASSERT_GT(kept.w, 0);
        ASSERT_EQ(kept.w, plain.w);
        ASSERT_EQ(kept.h, plain.h);
        size_t differ = 0;
        int most = 0;
        for (size_t i = 0; i < kept.rgba.size(); i += 4)
            for (size_t c = i; c < i + 3; ++c) {
                int d = std::abs(int(kept.rgba[c]) - int(plain.rgba[c]));
                most = std::max(most, d);
                if (d > 0 && c == i) ++differ;
            }
        if (GetParam()) {  // the software renderer: pixel for pixel
            EXPECT_EQ(differ, 0u);
            EXPECT_EQ(most, 0);
        } else {
            // OpenGL snaps a mirrored edge a 256th of a pixel apart now and then: a turned
            // tile's rim may round differently, by a shade or two.
            EXPECT_LT(differ, kept.rgba.size() / 4 / 1000);
            EXPECT_LE(most, 2);
        }
    }
    const fe::StaticLayer& layer() { return front->frameDraw().world.staticLayer(); }
    bool Held(const eng::SpriteRenderer* s) {
        const auto& items = front->frameDraw().world.items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].sprite == s) return layer().Holds(i);
        return false;
    }
};

TEST_P(StaticLayerScene, LooksAsEveryPieceDrawnAndIsMadeOnlyWhenWhatItShowsChanges) {
    eng::WorldScope scope(world);
    ExpectSameFrame("at rest");
    const int built = layer().builds();
    front->Draw();
    front->Draw();
    EXPECT_EQ(layer().builds(), built) << "nothing static changed";
    EXPECT_TRUE(Held(firstSeat));
    EXPECT_TRUE(Held(tile));
    EXPECT_FALSE(Held(coin));

    // The coin walks onto the first seat: the seat is drawn over it, in its place.
    coin->node().localPosition = firstSeat->node().localPosition;
    ExpectSameFrame("the coin under a seat");
    EXPECT_FALSE(Held(firstSeat));
    EXPECT_TRUE(Held(tile));
    coin->node().localPosition = {0, 1, 0};
    ExpectSameFrame("the coin away again");
    EXPECT_TRUE(Held(firstSeat));

    // A tile changes its picture; the camera pans and zooms: the picture follows each.
    int before = layer().builds();
    tile->sprite = "heart";
    ExpectSameFrame("a tile changed");
    EXPECT_GT(layer().builds(), before);
    before = layer().builds();
    camera->node().localPosition = {0.37f, -0.21f, -10};
    camera->orthographicSize = 3.1f;
    ExpectSameFrame("the view moved");
    EXPECT_GT(layer().builds(), before);
}

INSTANTIATE_TEST_SUITE_P(Renderers, StaticLayerScene, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Accelerated"; });

}  // namespace
