/*
 * Runs the Python atlas baker as a child process over small folders of SVG files and checks the
 * atlases it leaves on disk. The fixture prepares a fresh folder for each test; a test writes
 * pictures and JSON settings into it, starts the baker and judges it first by exit status.
 * Successful output is read back through the engine's own atlas loader, so the script's JSON and
 * the C++ reader are checked together. Sources must be written before the baker runs, since it
 * sees only what is on disk.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"

namespace {

const std::string kBaker = std::string(CT_SOURCE_DIR) + "/tools/atlas-baker/bake_atlas.py";

// SetUp empties the folder before a test and nothing removes it afterwards, so the files of the
// last run stay on disk to look at.
struct Baker : ::testing::Test {
    // One folder per test: ctest runs them side by side.
    std::string dir = std::string(CT_BINARY_DIR) + "/test-atlas-baker-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    eng::World world{eng::WorldOptions{.echoLog = false}};

    void SetUp() override {
        // Leftovers must go first: a t.json from an earlier run would break the check that a
        // failed bake writes none, and old pictures would join the new atlas.
        std::system(("rm -rf '" + dir + "'").c_str());
        eng::File::CreateDirectories(dir + "/src");
    }
    // Writes a 20x20 picture whose left half is coloured through a style class and whose right
    // half through a gradient with two equal stops, so each half is one flat colour. Since every
    // picture reuses the names c and g, a style leaking from one picture into another shows up as
    // a wrong colour.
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
    // Returns the raw result of std::system, so compare it only with 0. The name t decides the
    // output files the tests open, out/t.json and out/t.png.
    int Bake() {
        return std::system(("python3 '" + kBaker + "' '" + dir + "/src' '" + dir +
                            "/out' --name t >/dev/null 2>&1")
                               .c_str());
    }
};

// Expects four bytes per pixel in the order red, green, blue, alpha, and drops the alpha: bytes ff
// 00 00 ff give 0xff0000. Rows are stepped by pitch because a surface may pad them beyond width x
// 4.
uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

TEST_F(Baker, SpritesKeepTheirOwnStylesAndPivots) {
    Svg("tree", "#ff0000", "#0000ff");
    Svg("tent", "#00ff00", "#ffff00");
    Svg("coin", "#ffffff", "#000000");
    // The pattern t* covers tree and tent but not coin, and tent also has its own entry, so the
    // three sprites exercise pattern, exact name and default.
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
    // PixelAt needs this byte order, while IMG_Load may return another format depending on the
    // PNG.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    struct Want {
        const char* sprite;
        uint32_t left, right;
    } wants[] = {
        {"tree", 0xff0000, 0x0000ff}, {"tent", 0x00ff00, 0xffff00}, {"coin", 0xffffff, 0x000000}};
    for (auto& w : wants) {
        const auto* f = atlas->Find(w.sprite);
        // Each half is 10 pixels wide, so offsets 5 and 15 at height 10 hit the middle of a half,
        // away from edges where neighbouring colours could blend.
        EXPECT_EQ(PixelAt(s, f->x + 5, f->y + 10), w.left) << w.sprite;
        EXPECT_EQ(PixelAt(s, f->x + 15, f->y + 10), w.right) << w.sprite;
    }
    SDL_FreeSurface(s);
}

// One atlas per screen family: a sprite drawn by one family's prefabs (directly or through a
// skeleton's skin) goes to that family, one drawn by two families or by a prefab outside them to
// the shared atlas, one no prefab names to the other atlas; an empty family still gets its file.
TEST_F(Baker, SplitByFamilyFollowsThePrefabs) {
    for (const char* s : {"hud", "wheel", "panel", "icon", "ring", "picked"})
        Svg(s, "#ff0000", "#0000ff");
    eng::File::CreateDirectories(dir + "/prefabs/ui");
    eng::File::CreateDirectories(dir + "/anim");
    // Game names hud on its root, panel on a child, and the skeleton spin, whose skin below names
    // wheel; that makes wheel a sprite of Game at second hand.
    eng::File::WriteAtomic(dir + "/prefabs/ui/Game.json",
                           R"({"name": "Game", "components": [{"type": "Image", "sprite": "hud"}],
        "children": [{"name": "p", "components": [{"type": "Image", "sprite": "panel"}]},
                     {"name": "s", "components": [{"type": "SkeletonAnimation",
                                                   "skeletonDataName": "spin"}]}]})");
    eng::File::WriteAtomic(
        dir + "/prefabs/ui/Shop.json",
        R"({"name": "Shop", "components": [{"type": "Image", "sprite": "panel"}]})");
    // Room belongs to no family in families.json, which sends its sprite ring to the shared atlas.
    eng::File::WriteAtomic(
        dir + "/prefabs/Room.json",
        R"({"name": "Room", "components": [{"type": "Image", "sprite": "ring"}]})");
    eng::File::WriteAtomic(dir + "/anim/spin.json",
                           R"({"skins": {"default": {"w": {"a": "wheel"}}}})");
    eng::File::WriteAtomic(dir + "/src/families.json",
                           R"({"families": {"level": ["Game"], "store": ["Shop"], "lists": []}})");
    ASSERT_EQ(std::system(("python3 '" + kBaker + "' '" + dir + "/src' '" + dir +
                           "/out' --split '" + dir + "/src/families.json' --prefabs '" + dir +
                           "/prefabs' --anim '" + dir + "/anim' >/dev/null 2>&1")
                              .c_str()),
              0);
    // Both Game and Shop use panel, so it moves to the shared atlas and leaves the store atlas
    // empty. No prefab names icon or picked.
    struct Want {
        const char* atlas;
        std::vector<std::string> sprites;
    } wants[] = {{"src_level", {"hud", "wheel"}},
                 {"src_store", {}},
                 {"src_lists", {}},
                 {"src_shared", {"panel", "ring"}},
                 {"src_other", {"icon", "picked"}}};
    for (const Want& w : wants) {
        auto atlas = eng::SpriteAtlas::Load(dir + "/out/" + w.atlas + ".json");
        ASSERT_TRUE(atlas) << w.atlas;
        std::vector<std::string> got;
        // The names are compared in the iteration order of the sprites container, so the lists
        // above have to be written in that same order.
        for (auto& [name, f] : atlas->sprites) got.push_back(name);
        EXPECT_EQ(got, w.sprites) << w.atlas;
        EXPECT_TRUE(eng::File::Exists(dir + "/out/" + w.atlas + ".png")) << w.atlas;
        // Heights in eighths: the window loads atlases at eighths of their size.
        EXPECT_EQ(atlas->height % 8, 0) << w.atlas;
    }
}

// Covers two kinds of bad input in turn: a pivot word the baker does not accept, then an SVG that
// is cut off.
TEST_F(Baker, BadInputFailsTheBuildAndLeavesNoHalfAtlas) {
    Svg("a", "#ff0000", "#0000ff");
    eng::File::WriteAtomic(dir + "/src/sprites.json", R"({"sprites": {"a": {"pivot": "middle"}}})");
    EXPECT_NE(Bake(), 0);
    EXPECT_FALSE(eng::File::Exists(dir + "/out/t.json"));
    // Valid settings again, so the second failure can come only from the broken b.svg.
    eng::File::WriteAtomic(dir + "/src/sprites.json", "{}");
    eng::File::WriteAtomic(dir + "/src/b.svg", "<svg><rect");
    EXPECT_NE(Bake(), 0);
}

}  // namespace
