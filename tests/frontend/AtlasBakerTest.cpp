/*
 * Runs the atlas baking script as a child process on small generated SVGs and checks the JSON and
 * PNG it writes. A test fills its own src folder, calls Bake, then reads the result from out, the
 * pivots through eng::SpriteAtlas and the colours through SDL surfaces. SetUp clears the folder
 * first, since a t.json left by an earlier run would upset the check on what a failed bake leaves.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"

namespace {

const std::string kBaker = std::string(CT_SOURCE_DIR) + "/tools/atlas-baker/bake_atlas.py";

struct Baker : ::testing::Test {
    // One folder per test: ctest runs them side by side.
    std::string dir = std::string(CT_BINARY_DIR) + "/test-atlas-baker-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    eng::World world{eng::WorldOptions{.echoLog = false}};

    void SetUp() override {
        std::system(("rm -rf '" + dir + "'").c_str());
        eng::File::CreateDirectories(dir + "/src");
    }
    // The left half takes its colour from a CSS class, the right from a gradient whose two stops
    // are equal, so each half is one flat colour. If the shared names leaked between sprites in a
    // bake, one sprite would show another's colours.
    void Svg(const std::string& name, const std::string& left, const std::string& right) {
        // Both halves use the same class and id names on purpose.
        eng::File::WriteAtomic(
            dir + "/src/" + name + ".svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
            "<style>.c { fill: " +
                left +
                "; }</style>"
                "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"" +
                right + "\"/><stop offset=\"1\" stop-color=\"" + right +
                "\"/></linearGradient></defs>"
                "<rect class=\"c\" width=\"10\" height=\"20\"/>"
                "<rect x=\"10\" width=\"10\" height=\"20\" fill=\"url(#g)\"/></svg>");
    }
    int Bake() {
        return std::system(("python3 '" + kBaker + "' '" + dir + "/src' '" + dir +
                            "/out' --name t >/dev/null 2>&1")
                               .c_str());
    }
};

// Packs a pixel as 0xRRGGBB and drops alpha; y counts rows from the top. The surface must hold
// four bytes per pixel in R, G, B, A order, hence the conversion to RGBA32 before it is used.
uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

TEST_F(Baker, SpritesKeepTheirOwnStylesAndPivots) {
    Svg("tree", "#ff0000", "#0000ff");
    Svg("tent", "#00ff00", "#ffff00");
    Svg("coin", "#ffffff", "#000000");
    eng::File::WriteAtomic(dir + "/src/sprites.json", R"({
        "sprites": {"t*": {"pivot": "bottom"}, "tent": {"pivot": [0.25, 0.75]}}})");
    ASSERT_EQ(Bake(), 0);
    auto atlas = eng::SpriteAtlas::Load(dir + "/out/t.json");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->sprites.size(), 3u);
    EXPECT_EQ(atlas->Find("tree")->pivot, (eng::Vec2{0.5f, 0}));       // by pattern
    EXPECT_EQ(atlas->Find("tent")->pivot, (eng::Vec2{0.25f, 0.75f}));  // the exact name wins
    EXPECT_EQ(atlas->Find("coin")->pivot, (eng::Vec2{0.5f, 0.5f}));    // the default

    SDL_Surface* png = IMG_Load((dir + "/out/t.png").c_str());
    ASSERT_TRUE(png);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    struct Want {
        const char* sprite;
        uint32_t left, right;
    } wants[] = {
        {"tree", 0xff0000, 0x0000ff}, {"tent", 0x00ff00, 0xffff00}, {"coin", 0xffffff, 0x000000}};
    for (auto& w : wants) {
        const auto* f = atlas->Find(w.sprite);
        // Sprites are 20 pixels wide and split at x = 10, so +5 and +15 land mid-half, clear of
        // blended edges.
        EXPECT_EQ(PixelAt(s, f->x + 5, f->y + 10), w.left) << w.sprite;
        EXPECT_EQ(PixelAt(s, f->x + 15, f->y + 10), w.right) << w.sprite;
    }
    SDL_FreeSurface(s);
}

TEST_F(Baker, BadInputFailsTheBuildAndLeavesNoHalfAtlas) {
    Svg("a", "#ff0000", "#0000ff");
    eng::File::WriteAtomic(dir + "/src/sprites.json", R"({"sprites": {"a": {"pivot": "middle"}}})");
    EXPECT_NE(Bake(), 0);
    EXPECT_FALSE(eng::File::Exists(dir + "/out/t.json"));
    // The settings are valid again, so only the broken b.svg can make the second bake fail.
    eng::File::WriteAtomic(dir + "/src/sprites.json", "{}");
    eng::File::WriteAtomic(dir + "/src/b.svg", "<svg><rect");
    EXPECT_NE(Bake(), 0);
}

}  // namespace
