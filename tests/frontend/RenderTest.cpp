#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/Xvfb.h"

namespace {

using eng::Color;
using eng::Vec2;

// Colours from the art direction the sample sprites are painted with.
const Color kGold = Color::FromHex("#FFC83D");
const Color kChrome = Color::FromHex("#A5AEB4");
const Color kBackground{0.1f, 0.1f, 0.2f, 1};

bool Near(Color a, Color b, float tol = 6 / 255.0f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol &&
           std::fabs(a.b - b.b) <= tol;
}

std::string Hex(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return buf;
}

eng::Affine2 At(Vec2 p, float rot = 0) {
    return eng::Affine2::FromTRS({p.x, p.y, 0}, rot, eng::Vec3::One());
}

struct RenderFixture : ::testing::Test {
    eng::World world{eng::WorldOptions{.screenWidth = 1280, .screenHeight = 720, .echoLog = false}};
    eng::Camera* camera = nullptr;
    std::unique_ptr<fe::Frontend> front;

    void SetUp() override {
        REQUIRE_XVFB();
        auto* n = world.CreateNode("Main Camera");
        n->tag = "MainCamera";
        n->localPosition = {2, 1, 0};
        camera = n->AddComponent<eng::Camera>();
        camera->orthographicSize = 3.6f;  // 100 px per unit on 720 rows
        camera->backgroundColor = kBackground;
        fe::WindowOptions o;
        o.window.width = 1280;
        o.window.height = 720;
        o.audio = false;
        front = std::make_unique<fe::Frontend>(world, o);
        ASSERT_TRUE(front->Open())
            << (world.Logs().Since(0).empty() ? "" : world.Logs().Since(0).back().text);
        int w, h;
        front->window().OutputSize(w, h);
        ASSERT_EQ(w, 1280);
        ASSERT_EQ(h, 720);
    }

    // The test scene: world sprites under the camera, then canvas items.
    void DrawScene(fe::Renderer& r) {
        r.BeginWorld(*camera);
        fe::QuadItem coin;
        coin.sprite = "jinbi";
        coin.transform = At({0, 0});
        r.Draw(coin);
        fe::QuadItem stool;  // pivot at the bottom centre
        stool.sprite = "dengzi";
        stool.transform = At({3, -1});
        r.Draw(stool);
        fe::QuadItem hanging = stool;  // flipped about its pivot: it hangs from its position
        hanging.flipY = true;
        hanging.transform = At({5, 2});
        r.Draw(hanging);
        fe::QuadItem tinted;
        tinted.sprite = "panel";
        tinted.color = {0.5f, 1, 1, 1};
        tinted.transform = At({-3, -1.5f});
        r.Draw(tinted);
        fe::QuadItem bar;  // a plain 1 x 0.5 quad turned upright
        bar.size = {1, 0.5f};
        bar.color = {0, 0, 1, 1};
        bar.transform = At({-2, 2}, 90);
        r.Draw(bar);

        r.BeginCanvas();
        fe::QuadItem half;  // horizontal fill from the left, half full
        half.size = {200, 40};
        half.pivot = Vec2{0, 0};
        half.color = {0, 1, 0, 1};
        half.transform = At({100, 600});
        half.fill = {fe::FillMethod::Horizontal, 0, 0.5f, true};
        r.Draw(half);
        fe::QuadItem quarter;  // radial fill from the top, a quarter clockwise
        quarter.size = {100, 100};
        quarter.color = {1, 1, 0, 1};
        quarter.transform = At({1100, 600});
        quarter.fill = {fe::FillMethod::Radial360, 2, 0.25f, true};
        r.Draw(quarter);
        fe::QuadItem ccw = quarter;  // a quarter counter-clockwise from the bottom
        ccw.size = {80, 80};
        ccw.transform = At({1200, 400});
        ccw.fill = {fe::FillMethod::Radial360, 0, 0.25f, false};
        r.Draw(ccw);
        fe::QuadItem most = ccw;  // 60 % clockwise from the top: past the bottom-left corner
        most.transform = At({1200, 500});
        most.fill = {fe::FillMethod::Radial360, 2, 0.6f, true};
        r.Draw(most);
        fe::QuadItem clipped;
        clipped.size = {100, 100};
        clipped.color = {1, 0, 0, 1};
        clipped.transform = At({1100, 200});
        clipped.clip = eng::Rect{1100, 0, 200, 720};
        r.Draw(clipped);
        fe::QuadItem glow;
        glow.size = {20, 20};
        glow.color = {0.5f, 0, 0.5f, 1};
        glow.blend = fe::BlendMode::Additive;
        glow.transform = At({1000, 300});
        r.Draw(glow);
        r.Draw(glow);  // twice: light adds up
        fe::QuadItem missing;
        missing.sprite = "no_such_sprite";
        missing.transform = At({60, 60});
        r.Draw(missing);
        r.Draw(missing);
        fe::TextItem label;
        label.text = "金币 123";
        label.fontSize = 48;
        label.transform = At({640, 80});
        r.Draw(label);
        fe::TextItem outlined;
        outlined.text = "一二三";
        outlined.fontSize = 64;
        outlined.outline = 4;
        outlined.outlineColor = {1, 0, 0, 1};
        outlined.transform = At({640, 400});
        r.Draw(outlined);
    }

    fe::Image Render() {
        auto& r = front->renderer();
        r.BeginFrame(kBackground);
        DrawScene(r);
        fe::Image img = r.ReadPixels();
        r.Present();
        return img;
    }
};

TEST_F(RenderFixture, SpritesLandWhereTheCameraMapsThem) {
    fe::Image img = Render();
    ASSERT_EQ(img.w, 1280);
    auto px = [&](Vec2 world) {
        Vec2 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return img.At(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The coin's centre is plain gold; a unit away is background.
    EXPECT_TRUE(Near(px({0, 0}), kGold)) << Hex(px({0, 0}));
    EXPECT_TRUE(Near(px({1, 0}), kBackground)) << Hex(px({1, 0}));
    // The stool stands on its position: its foot is 10 art px above it, nothing below it.
    EXPECT_TRUE(Near(px({3, -1 + 0.1f}), kChrome)) << Hex(px({3, -0.9f}));
    EXPECT_TRUE(Near(px({3, -1 - 0.1f}), kBackground));
    EXPECT_TRUE(Near(px({5, 2 - 0.1f}), kChrome)) << Hex(px({5, 1.9f}));
    EXPECT_TRUE(Near(px({5, 2 + 0.1f}), kBackground));
    // The tint multiplies the panel's cream face.
    Color cream = Color::FromHex("#FFF3DC");
    EXPECT_TRUE(Near(px({-3, -1.5f}), {cream.r * 0.5f, cream.g, cream.b, 1}))
        << Hex(px({-3, -1.5f}));
    // Turned by 90 degrees the bar is 0.5 wide and 1 tall.
    EXPECT_TRUE(Near(px({-2, 2.4f}), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(px({-2.4f, 2}), kBackground));
}

TEST_F(RenderFixture, FillsClipsMissingSpritesAndText) {
    fe::Image img = Render();
    auto at = [&](int x, int y) { return img.At(x, y); };
    EXPECT_TRUE(Near(at(150, 620), {0, 1, 0, 1}));  // the filled half
    EXPECT_TRUE(Near(at(250, 620), kBackground));   // the empty half
    const Color yellow{1, 1, 0, 1};
    EXPECT_TRUE(Near(at(1125, 625), yellow));  // top-right quarter
    EXPECT_TRUE(Near(at(1075, 625), kBackground));
    EXPECT_TRUE(Near(at(1125, 575), kBackground));
    EXPECT_TRUE(Near(at(1220, 380), yellow));  // bottom-right
    EXPECT_TRUE(Near(at(1180, 380), kBackground));
    EXPECT_TRUE(Near(at(1220, 420), kBackground));
    // 216 degrees from the top clockwise: both right quarters and the bottom-left's lower part.
    for (Vec2 p : {Vec2{20, 20}, Vec2{20, -20}, Vec2{-10, -30}})
        EXPECT_TRUE(Near(at(1200 + int(p.x), 500 + int(p.y)), yellow)) << p.x << "," << p.y;
    for (Vec2 p : {Vec2{-30, -10}, Vec2{-20, 20}})
        EXPECT_TRUE(Near(at(1200 + int(p.x), 500 + int(p.y)), kBackground)) << p.x << "," << p.y;
    // Two additive quads on the background add up (clamped at full).
    EXPECT_TRUE(Near(at(1000, 300), {std::min(1.0f, kBackground.r + 1), kBackground.g,
                                     std::min(1.0f, kBackground.b + 1), 1}))
        << Hex(at(1000, 300));
    EXPECT_TRUE(Near(at(1125, 200), {1, 0, 0, 1}));  // inside the clip
    EXPECT_TRUE(Near(at(1075, 200), kBackground));   // cut away
    // The missing sprite is a magenta checker, reported once.
    EXPECT_TRUE(Near(at(45, 45), {1, 0, 1, 1})) << Hex(at(45, 45));
    auto logs = world.Logs().Since(0);
    int reports = 0;
    for (auto& l : logs) reports += l.text == "sprite not found: no_such_sprite";
    EXPECT_EQ(reports, 1);
    // The text is drawn (Chinese glyphs included) and cached once across frames.
    ASSERT_TRUE(front->text().fontFound());
    int bright = 0;
    for (int y = 50; y < 110; ++y)
        for (int x = 540; x < 620; ++x) bright += at(x, y).g > 0.8f;
    EXPECT_GT(bright, 100) << "no glyph pixels where the Chinese text is";
    // The outlined text: white glyphs with a red ring around them.
    int white = 0, red = 0;
    for (int y = 340; y < 460; ++y) {
        for (int x = 520; x < 760; ++x) {
            Color c = at(x, y);
            white += Near(c, Color::White(), 0.1f);
            red += Near(c, {1, 0, 0, 1}, 0.1f);
        }
    }
    EXPECT_GT(white, 200);
    EXPECT_GT(red, 200);
    // Each text is rasterised once however many frames draw it (outline ring included).
    Render();
    EXPECT_EQ(front->text().size(), 3u);
}

TEST_F(RenderFixture, TextMeasuresMatchWhatIsDrawn) {
    auto& text = front->text();
    int w1, h1, w2, h2, ww, wh;
    text.Measure("金币", 40, 0, w1, h1);
    text.Measure("金币金币", 40, 0, w2, h2);
    EXPECT_GT(w1, 60);  // two wide glyphs at 40 px
    EXPECT_NEAR(w2, 2 * w1, 2);
    EXPECT_EQ(h1, h2);
    fe::TextTexture t = text.Get("金币金币", 40);
    EXPECT_EQ(t.w, w2);
    EXPECT_EQ(t.h, h2);
    text.Measure("金币金币", 40, w2 / 2 + 4, ww, wh);  // wrapped onto two lines
    EXPECT_LE(ww, w2 / 2 + 4);
    EXPECT_GT(wh, h2 * 3 / 2);
}

TEST_F(RenderFixture, NineSliceKeepsBordersAtArtSize) {
    // The panel stretched five times as wide: sliced, its 4 px outline stays 4 px.
    auto frame = [&](bool sliced) {
        auto& r = front->renderer();
        r.BeginFrame(kBackground);
        fe::QuadItem panel;
        panel.sprite = "panel";
        panel.size = {1200, 180};
        panel.sliced = sliced;
        panel.transform = At({640, 360});
        r.Draw(panel);
        fe::Image img = r.ReadPixels();
        r.Present();
        return img;
    };
    const Color brown = Color::FromHex("#4A2E21"), cream = Color::FromHex("#FFF3DC");
    fe::Image sliced = frame(true), stretched = frame(false);
    EXPECT_TRUE(Near(sliced.At(40 + 4, 360), brown, 0.1f)) << Hex(sliced.At(44, 360));
    EXPECT_TRUE(Near(sliced.At(40 + 12, 360), cream)) << Hex(sliced.At(52, 360));
    EXPECT_TRUE(Near(stretched.At(40 + 12, 360), brown, 0.1f)) << Hex(stretched.At(52, 360));
    EXPECT_TRUE(Near(sliced.At(640, 360), cream));
}

TEST_F(RenderFixture, ScreenshotIsSavedAsPng) {
    std::string path = std::string(CT_BINARY_DIR) + "/test-screenshot.png";
    std::remove(path.c_str());
    front->hooks().draw = [&](fe::Renderer& r) { DrawScene(r); };
    front->RequestScreenshot(path);
    front->Draw();
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 1280);
    // The coin's centre: screen (440, 260), row 720 - 1 - 260 from the top.
    auto* p = static_cast<uint8_t*>(rgba->pixels) + (720 - 1 - 260) * rgba->pitch + 440 * 4;
    EXPECT_TRUE(Near({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, kGold));
    SDL_FreeSurface(rgba);
    if (!std::getenv("CT_KEEP_SCREENSHOT"))
        std::remove(path.c_str());  // set it to look at the scene
}

}  // namespace
