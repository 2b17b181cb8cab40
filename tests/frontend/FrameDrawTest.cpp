// A World drawn as the window shows it: the world pass under the main camera, the canvas on
// top, input through the real event pump, screenshots from the window and offscreen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/control/ControlInterface.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLayerSlot.h"
#include "frontend/FrameDrawScene.h"
#include "frontend/Frontend.h"
#include "frontend/Screenshot.h"
#include "frontend/Xvfb.h"

namespace {

using eng::Color;
using eng::Vec2;

const Color kBackground{0.1f, 0.1f, 0.2f, 1};
const Color kGold = Color::FromHex("#FFC83D");
const Color kHeart = Color::FromHex("#FF5B6E");
const Color kCream = Color::FromHex("#FFF3DC");
const Color kButtonFace = Color::FromHex("#6DD74F");
const Color kYellow{1, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kMagenta{1, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};

bool Near(Color a, Color b, float tol = 8 / 255.0f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol &&
           std::fabs(a.b - b.b) <= tol;
}

std::string Hex(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return buf;
}

struct Listener : eng::SceneTouchListener {
    std::vector<eng::Touch> heard;
    void OnSceneTouch(const eng::Touch& t) override { heard.push_back(t); }
};

// The scene of FrameDrawScene.h plus a canvas scaled from 1920x1080 to the 1280x720 window
// (2/3 screen pixel per canvas unit).
struct FrameDrawFixture : ::testing::Test {
    eng::World world{eng::WorldOptions{.screenWidth = 1280, .screenHeight = 720, .echoLog = false}};
    test::WorldScene scene;
    std::unique_ptr<fe::Frontend> front;
    eng::Node* canvas = nullptr;
    int clicks = 0;

    // Canvas point (origin at the canvas centre) -> screen pixel.
    static Vec2 Screen(Vec2 cp) { return {(cp.x + 960) * 2 / 3, (cp.y + 540) * 2 / 3}; }

    eng::Node* Element(const char* name, eng::Node* parent, Vec2 centre, Vec2 size) {
        eng::Node* n = world.CreateNode(name, parent ? parent : canvas);
        auto* rt = eng::EnsureRect(n);
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(centre);
        return n;
    }

    void SetUp() override {
        REQUIRE_XVFB();
        scene = test::BuildWorldScene(world);
        canvas = world.CreateNode("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>()->referenceResolution = {1920, 1080};

        // A button of the sample art at its own size, with a label; screen centre (1040, 560).
        eng::Node* start = Element("Start", nullptr, {600, 300}, {320, 130});
        auto* face = start->AddComponent<eng::Image>();
        face->sprite = "btn_green";
        face->type = eng::ImageType::Sliced;
        start->AddComponent<eng::Button>()->onClick.AddListener([this] { ++clicks; });
        eng::Node* label = Element("Label", start, {0, 0}, {320, 130});
        auto* text = label->AddComponent<eng::Text>();
        text->text = "开始";
        text->fontSize = 48;
        text->alignment = eng::TextAnchor::MiddleCenter;

        // A quarter of a radial fill from the top, clockwise; screen centre (240, 560).
        auto* dial = Element("Dial", nullptr, {-600, 300}, {150, 150})->AddComponent<eng::Image>();
        dial->color = kYellow;
        dial->type = eng::ImageType::Filled;
        dial->fillMethod = eng::FillMethod::Radial360;
        dial->fillOrigin = 2;
        dial->fillAmount = 0.25f;

        // A wide red bar under a mask half its width; screen centre (240, 160).
        eng::Node* window = Element("Window", nullptr, {-600, -300}, {150, 150});
        window->AddComponent<eng::Image>();
        window->AddComponent<eng::Mask>()->showMaskGraphic = false;
        Element("Bar", window, {0, 0}, {300, 60})->AddComponent<eng::Image>()->color = kRed;

        // Half-transparent blue over the middle of the world's panel (screen (940, 110)).
        Element("Veil", nullptr, {450, -375}, {30, 30})->AddComponent<eng::Image>()->color = {
            0, 0, 1, 0.5f};

        fe::WindowOptions o;
        o.window.width = 1280;
        o.window.height = 720;
        o.audio = false;
        o.screenshotDir = std::string(CT_BINARY_DIR) + "/test-screenshots/f12";
        front = std::make_unique<fe::Frontend>(world, o);
        ASSERT_TRUE(front->Open());
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        world.Step();
    }

    fe::Image Frame() { return front->Capture(); }
    Color WorldPixel(const fe::Image& img, Vec2 w) {
        Vec2 s = scene.camera->WorldToScreenPoint({w.x, w.y, 0});
        return img.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    void Mouse(Uint32 type, Vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(screen.x);
        e.button.y = 720 - 1 - static_cast<int>(screen.y);
        SDL_PushEvent(&e);
    }
    void Click(Vec2 screen) {
        Mouse(SDL_MOUSEBUTTONDOWN, screen);
        front->events().Pump();
        world.Step();
        Mouse(SDL_MOUSEBUTTONUP, screen);
        front->events().Pump();
        world.Step();
    }
};

// Skeleton parts and particles take their places among the sprites and texts in the engine's
// draw list, the one list the world pass draws (no window needed).
TEST(WorldDrawList, PartsAndParticlesSortWithSpritesAndTexts) {
    eng::World world{eng::WorldOptions{.echoLog = false}};
    test::WorldScene scene = test::BuildWorldScene(world);
    eng::SortingLayers::Of(world).Add("Front");
    scene.sparks->sortingLayer = "Front";
    scene.sparks->sortingOrder = -100;
    using K = eng::DrawItem::Kind;
    auto describe = [&] {
        std::string out;
        for (const eng::DrawItem& d : eng::BuildDrawList(world)) {
            if (!out.empty()) out += ' ';
            if (d.kind == K::Text)
                out += "text";
            else
                out += d.kind == K::Particle ? "particle" : *d.spriteName;
        }
        return out;
    };
    // Order 0 in tree order (heart, panel, label), then the coin at 1; the skeleton's parts
    // in their draw order, at its own order; the particle on the later layer.
    scene.box->sortingOrder = 1;
    EXPECT_EQ(describe(), "heart panel text jinbi box_body_1 box_lid_1 arm particle");
    scene.box->sortingOrder = -1;
    EXPECT_EQ(describe(), "box_body_1 box_lid_1 arm heart panel text jinbi particle");
    scene.box->node().SetActive(false);
    scene.sparks->sortingLayer = "Default";
    EXPECT_EQ(describe(), "particle heart panel text jinbi");
}

TEST_F(FrameDrawFixture, WorldAndCanvasShowWhereTheySay) {
    fe::Image img = Frame();
    ASSERT_EQ(img.w, 1280);
    // World: the coin (order 1) over the heart, both at (-4, 0).
    EXPECT_TRUE(Near(WorldPixel(img, {-4, 0}), kGold)) << Hex(WorldPixel(img, {-4, 0}));
    EXPECT_TRUE(Near(WorldPixel(img, {-4, 1}), kBackground));
    // The sliced panel is 3 x 1 (its own size is 2.4 x 1.8).
    EXPECT_TRUE(Near(WorldPixel(img, {4.3f, -2.5f}), kCream))
        << Hex(WorldPixel(img, {4.3f, -2.5f}));
    EXPECT_TRUE(Near(WorldPixel(img, {3, -1.8f}), kBackground));
    // The skeleton's body part one unit above its node: a missing-sprite checker of 0.64.
    EXPECT_TRUE(Near(WorldPixel(img, {1.84f, -0.16f}), kMagenta))
        << Hex(WorldPixel(img, {1.84f, -0.16f}));
    EXPECT_TRUE(Near(WorldPixel(img, {1.84f, 0.16f}), kBlack));
    EXPECT_TRUE(Near(WorldPixel(img, {1.84f, -0.5f}), kBackground));
    // The particle.
    EXPECT_TRUE(Near(WorldPixel(img, {-2, -2}), kBlue));
    EXPECT_TRUE(Near(WorldPixel(img, {-2, -1.7f}), kBackground));
    // The world text: glyph pixels around (0, 2.5), none far from it.
    int glyphs = 0, stray = 0;
    for (int y = 570; y < 650; ++y)
        for (int x = 540; x < 740; ++x) {
            bool bright = img.At(x, y).g > 0.8f;
            (std::abs(x - 640) < 70 && std::abs(y - 610) < 35 ? glyphs : stray) += bright;
        }
    EXPECT_GT(glyphs, 200);
    EXPECT_EQ(stray, 0);

    // Canvas: the button face beside its label; the label's glyphs at 48 x 2/3 px.
    EXPECT_TRUE(Near(img.At(1040 - 80, 560), kButtonFace)) << Hex(img.At(960, 560));
    int top = -1, bottom = 720, white = 0;
    double sx = 0;
    for (int y = 517; y < 604; ++y)
        for (int x = 934; x < 1146; ++x)
            if (Near(img.At(x, y), Color::White(), 0.1f)) {
                ++white;
                sx += x;
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
    ASSERT_GT(white, 100);
    EXPECT_NEAR(sx / white, 1040, 8);  // centred
    EXPECT_GT(top - bottom, 20);
    EXPECT_LT(top - bottom, 38);  // a 48 px font unscaled would be over 40 tall
    // The mask cuts the bar to its own width.
    EXPECT_TRUE(Near(img.At(280, 160), kRed));
    EXPECT_TRUE(Near(img.At(320, 160), kBackground)) << Hex(img.At(320, 160));
    // Half-transparent blue over the world's cream panel: the canvas is on top.
    Color veil{kCream.r * 0.5f, kCream.g * 0.5f, kCream.b * 0.5f + 0.5f, 1};
    EXPECT_TRUE(Near(img.At(940, 110), veil, 0.03f)) << Hex(img.At(940, 110));
    EXPECT_TRUE(Near(img.At(970, 110), kCream));

    // The layout measured with the font that draws, sized sprites from the atlas.
    int w = 0, h = 0;
    front->text().Measure("开始", 48, 0, w, h);
    EXPECT_FLOAT_EQ(eng::GetTextMeasurer(world).Width("开始", 48, ""), static_cast<float>(w));
    EXPECT_EQ(eng::SpriteSize(world, "btn_green"), (Vec2{320, 130}));
}

TEST_F(FrameDrawFixture, WrappedTextKeepsToItsRectAndAlignment) {
    // Six wide glyphs of 40 in a rect 190 wide: four, then two against the upper right.
    auto* t = Element("Note", nullptr, {-200, -300}, {190, 130})->AddComponent<eng::Text>();
    t->text = "金币金币金币";
    t->fontSize = 40;
    t->alignment = eng::TextAnchor::UpperRight;
    world.Step();
    ASSERT_EQ(t->Layout().lines.size(), 2u);
    fe::Image img = Frame();
    Vec2 lo = Screen({-295, -365}), hi = Screen({-105, -235});  // the rect on the screen
    // Glyph rows from the top, grouped into bands (lines) by empty rows between them.
    struct Band {
        int top = -1, minX = 9999, maxX = -1;
    };
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = int(hi.y) + 10; y >= int(lo.y) - 10; --y) {
        int minX = 9999, maxX = -1;
        for (int x = int(lo.x) - 10; x <= int(hi.x) + 10; ++x)
            if (Near(img.At(x, y), Color::White(), 0.25f)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        if (maxX < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({y});
        inBand = true;
        bands.back().minX = std::min(bands.back().minX, minX);
        bands.back().maxX = std::max(bands.back().maxX, maxX);
    }
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_LE(bands[0].top, hi.y + 1);
    EXPECT_GE(bands[0].top, hi.y - 14);  // against the top
    for (const Band& b : bands) {
        EXPECT_LE(b.maxX, hi.x + 1);
        EXPECT_GE(b.maxX, hi.x - 8);  // right aligned
    }
    EXPECT_GE(bands[0].minX, lo.x - 1);  // wrapped inside the rect
    float glyph = 40 * 2 / 3.0f;
    EXPECT_GT(bands[1].minX, hi.x - 2 * glyph - 8);  // two glyphs at the right
    EXPECT_LT(bands[1].minX, hi.x - 2 * glyph + 8);
}

TEST_F(FrameDrawFixture, RadialQuarterCoversAQuarter) {
    fe::Image img = Frame();
    EXPECT_TRUE(Near(img.At(265, 585), kYellow));  // top right
    for (auto [x, y] : {std::pair{215, 585}, {215, 535}, {265, 535}})
        EXPECT_TRUE(Near(img.At(x, y), kBackground)) << x << "," << y;
    int yellow = 0;
    for (int y = 510; y < 610; ++y)
        for (int x = 190; x < 290; ++x) yellow += Near(img.At(x, y), kYellow, 0.2f);
    EXPECT_NEAR(yellow, 2500, 150);
}

TEST_F(FrameDrawFixture, SortingDecidesWhichSpriteIsOnTop) {
    eng::SortingLayers::Of(world).Add("Front");
    struct Case {
        const char *coinLayer, *heartLayer;
        int coinOrder, heartOrder;
        Color top;
    } cases[] = {
        {"Default", "Default", 1, 0, kGold},
        {"Default", "Default", 0, 1, kHeart},
        {"Default", "Front", 5, -5, kHeart},  // the layer before the order
        {"Front", "Default", -5, 5, kGold},
        {"Default", "Default", 0, 0, kGold},  // equal: the later in the tree
    };
    for (const Case& c : cases) {
        scene.coin->sortingLayerName = c.coinLayer;
        scene.coin->sortingOrder = c.coinOrder;
        scene.heart->sortingLayerName = c.heartLayer;
        scene.heart->sortingOrder = c.heartOrder;
        Color got = WorldPixel(Frame(), {-4, 0});
        EXPECT_TRUE(Near(got, c.top)) << c.coinLayer << c.coinOrder << " vs " << c.heartLayer
                                      << c.heartOrder << ": " << Hex(got);
    }
}

// A world layer the interface has a slot for is drawn at the slot: over the interface drawn
// before it, under what comes after, and with the world again once the slot is gone.
TEST_F(FrameDrawFixture, AWorldLayerSlotDrawsThatLayerBetweenTheInterfacesItems) {
    scene.coin->sortingLayerName = "Marks";
    // Over the coin at (-4, 0), screen (240, 360): a panel, the slot, then a later panel.
    eng::Node* panel = Element("Panel", nullptr, {-600, 0}, {60, 60});
    panel->AddComponent<eng::Image>()->color = kRed;
    eng::Node* slot = Element("Slot", nullptr, {0, 0}, {1920, 1080});
    slot->AddComponent<eng::WorldLayerSlot>()->sortingLayer = "Marks";
    eng::Node* screen = Element("Screen", nullptr, {-600, 0}, {60, 60});
    screen->AddComponent<eng::Image>()->color = kBlue;
    screen->SetActive(false);
    world.Step();
    EXPECT_TRUE(Near(WorldPixel(Frame(), {-4, 0}), kGold)) << "over the panel";
    screen->SetActive(true);
    world.Step();
    EXPECT_TRUE(Near(WorldPixel(Frame(), {-4, 0}), kBlue)) << "under the later screen";
    screen->SetActive(false);
    slot->SetActive(false);
    world.Step();
    EXPECT_TRUE(Near(WorldPixel(Frame(), {-4, 0}), kRed)) << "with the world, under the panel";
}

TEST_F(FrameDrawFixture, ClickOnTheButtonPixelFiresItAndNotTheScene) {
    Listener scene;
    world.System<eng::Input>().AddListener(&scene);
    Frame();
    Click(Screen({600, 300}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scene.heard.empty());
    Click({640, 300});  // nothing of the canvas there
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(scene.heard.size(), 2u);
    EXPECT_EQ(scene.heard[0].phase, eng::TouchPhase::Began);
    EXPECT_EQ(scene.heard[0].position, (Vec2{640.5f, 300.5f}));
    world.System<eng::Input>().RemoveListener(&scene);
}

TEST_F(FrameDrawFixture, ScreenshotCommandWritesADecodablePngFromWindowOrOffscreen) {
    eng::ControlInterface ctl(world);
    fe::Screenshots shots(world);
    std::string dir = std::string(CT_BINARY_DIR) + "/test-screenshots";
    fe::AddScreenshotCommand(ctl, shots, dir);
    for (bool window : {true, false}) {
        shots.SetWindow(window ? front.get() : nullptr);
        const std::string name = window ? "window.png" : "offscreen.png";
        std::string path = dir + "/" + name;
        std::remove(path.c_str());
        auto reply = nlohmann::json::parse(
            ctl.HandleLine(nlohmann::json{{"cmd", "screenshot"}, {"path", name}}.dump()));
        ASSERT_TRUE(reply["ok"].get<bool>()) << reply.dump();
        EXPECT_EQ(reply["width"], 1280);
        EXPECT_FALSE(eng::File::Exists(path + ".tmp"));
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_TRUE(s) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        ASSERT_TRUE(rgba);
        auto px = [&](int x, int y) {
            auto* p = static_cast<uint8_t*>(rgba->pixels) + (720 - 1 - y) * rgba->pitch + x * 4;
            return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
        };
        EXPECT_TRUE(Near(px(240, 360), kGold)) << window << Hex(px(240, 360));
        EXPECT_TRUE(Near(px(960, 560), kButtonFace)) << window << Hex(px(960, 560));
        EXPECT_TRUE(Near(px(265, 585), kYellow)) << window;
        SDL_FreeSurface(rgba);
        if (!std::getenv("CT_KEEP_SCREENSHOT")) std::remove(path.c_str());
    }
    auto bad = nlohmann::json::parse(ctl.HandleLine(R"({"cmd":"screenshot"})"));
    EXPECT_FALSE(bad["ok"].get<bool>());
}

// SDL's software renderer (the offscreen screenshots) crashes on huge textured triangles and
// drops ones that span much of their texture: a screen-sized backdrop (drawn from a large
// stretch of its atlas) still covers every pixel there.
TEST_F(FrameDrawFixture, AScreenFillingSpriteDrawsOffscreen) {
    eng::Node* bg = Element("Backdrop", nullptr, {0, 0}, {1920, 1080});
    bg->AddComponent<eng::Image>()->sprite = "loading_bg";
    eng::ControlInterface ctl(world);
    fe::Screenshots shots(world);
    fe::AddScreenshotCommand(ctl, shots, std::string(CT_BINARY_DIR) + "/test-screenshots");
    std::string path = std::string(CT_BINARY_DIR) + "/test-screenshots/backdrop.png";
    auto reply = nlohmann::json::parse(
        ctl.HandleLine(nlohmann::json{{"cmd", "screenshot"}, {"path", "backdrop.png"}}.dump()));
    ASSERT_TRUE(reply["ok"].get<bool>()) << reply.dump();
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    ASSERT_TRUE(rgba);
    int holes = 0;
    std::string first;
    for (int y = 2; y < rgba->h - 2; y += 9)
        for (int x = 2; x < rgba->w - 2; x += 9) {
            auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            Color c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
            if (!Near(c, kBackground)) continue;
            if (holes++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
    SDL_FreeSurface(rgba);
    std::remove(path.c_str());
    EXPECT_EQ(holes, 0) << "the backdrop leaves the background showing, first at " << first;
}

TEST_F(FrameDrawFixture, F12SavesATimestampedPngAndEscapeGoesToTheGamesHook) {
    std::string dir = std::string(CT_BINARY_DIR) + "/test-screenshots/f12";
    for (const std::string& f : eng::File::List(dir)) eng::File::Remove(eng::File::Join(dir, f));
    int escapes = 0;
    front->hooks().input.escape = [&] { ++escapes; };
    for (SDL_Keycode k : {SDLK_F12, SDLK_ESCAPE}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
    ASSERT_TRUE(front->Frame(0));  // the shot is taken from the frame drawn after the key
    EXPECT_EQ(escapes, 1);
    auto files = eng::File::List(dir);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].rfind("countertop-", 0), 0u) << files[0];
    SDL_Surface* s = IMG_Load(eng::File::Join(dir, files[0]).c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, 1280);
    SDL_FreeSurface(s);
    eng::File::Remove(eng::File::Join(dir, files[0]));
}

}  // namespace
