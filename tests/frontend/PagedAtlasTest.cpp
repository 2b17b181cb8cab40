#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/Xvfb.h"

namespace {

// The shipped characters atlas: sprites of two sizes in two rows, so a page that grows as
// sprites are looked up has to move them to other columns and rows.
const std::string kAtlas = std::string(CT_BINARY_DIR) + "/assets/atlas/characters.json";

// Every sprite of the atlas in a grid, at the scale a 1920x1080 window loads atlases at.
fe::Image DrawAll(fe::Frontend& front, fe::TextureAtlases& atlases,
                  const std::vector<std::string>& sprites) {
    fe::Renderer r(front.window().sdlRenderer(), atlases, front.text());
    r.BeginFrame({0.1f, 0.1f, 0.2f, 1});
    r.BeginCanvas(1);
    for (size_t i = 0; i < sprites.size(); ++i) {
        fe::QuadItem q;
        q.sprite = sprites[i];
        q.size = {100, 130};
        q.transform = eng::Affine2::FromTRS(
            {60.0f + 120.0f * float(i % 10), 80.0f + 150.0f * float(i / 10), 0}, 0,
            eng::Vec3::One());
        r.Draw(q);
    }
    fe::Image img = r.ReadPixels();
    r.Present();
    atlases.EndFrame();
    return img;
}

// A paged atlas holds only the sprites looked up, and draws each of them as the whole image
// does, also when its texture grows under a frame being drawn.
TEST(PagedAtlas, DrawsEachSpriteAsTheWholeImageDoesAndHoldsOnlyThoseLookedUp) {
    REQUIRE_XVFB();
    if (!eng::File::Exists(kAtlas)) GTEST_SKIP() << "build the atlases first";
    eng::World world{eng::WorldOptions{.screenWidth = 1280, .screenHeight = 720, .echoLog = false}};
    fe::WindowOptions o;
    o.window.width = 1280;
    o.window.height = 720;
    o.audio = false;
    fe::Frontend front(world, o);
    ASSERT_TRUE(front.Open());
    auto meta = eng::SpriteAtlas::Load(kAtlas);
    ASSERT_TRUE(meta);
    std::vector<std::string> sprites;
    for (const auto& [name, f] : meta->sprites) sprites.push_back(name);
    std::sort(sprites.begin(), sprites.end());

    fe::TextureAtlases whole(front.window().sdlRenderer());
    fe::TextureAtlases paged(front.window().sdlRenderer(), true);
    for (fe::TextureAtlases* a : {&whole, &paged}) {
        ASSERT_TRUE(a->Load(kAtlas));
        a->SetScale(0.75f);
    }
    ASSERT_TRUE(paged.Find(sprites.front()));
    EXPECT_LT(paged.loadedBytes() * 2, size_t(3072) * 480 * 4) << "one sprite, half the image";
    EXPECT_LT(paged.packedBytes() * 10, size_t(3072) * 480 * 4) << "the kept image is deflated";

    const fe::Image expected = DrawAll(front, whole, sprites);
    const fe::Image got = DrawAll(front, paged, sprites);
    ASSERT_EQ(got.w, expected.w);
    ASSERT_EQ(got.h, expected.h);
    size_t differ = 0;
    for (size_t i = 0; i < got.rgba.size(); ++i) differ += got.rgba[i] != expected.rgba[i];
    EXPECT_EQ(differ, 0u);
    // Drawn again from the grown page, the same.
    // Drawn again from the grown page: a sprite that moved in it is sampled at coordinates
    // a float's last bit away from the whole image's, which may turn a pixel's filtering by
    // one level, and no more.
    const fe::Image again = DrawAll(front, paged, sprites);
    ASSERT_EQ(again.rgba.size(), expected.rgba.size());
    size_t off = 0;
    int most = 0;
    for (size_t i = 0; i < again.rgba.size(); ++i) {
        const int d = std::abs(int(again.rgba[i]) - int(expected.rgba[i]));
        off += d != 0;
        most = std::max(most, d);
    }
    EXPECT_LE(most, 1);
    EXPECT_LE(off, again.rgba.size() / 10000);
    EXPECT_LE(paged.loadedBytes(), whole.loadedBytes() * 5 / 4) << "packed near the image's size";

    // Idle, the page and the kept image go; drawn again, the atlas loads afresh (no place of
    // the last page left over) and looks the same.
    for (int i = 0; i <= fe::TextureAtlases::kIdleFrames; ++i) paged.EndFrame();
    EXPECT_EQ(paged.loadedCount(), 0u);
    EXPECT_EQ(paged.loadedBytes(), 0u);
    EXPECT_EQ(paged.packedBytes(), 0u);
    const std::vector<std::string> last(sprites.end() - 3, sprites.end());
    const fe::Image few = DrawAll(front, paged, last);
    EXPECT_LT(paged.loadedBytes() * 4, whole.loadedBytes());
    for (int i = 0; i <= fe::TextureAtlases::kIdleFrames; ++i) whole.EndFrame();
    const fe::Image fewWhole = DrawAll(front, whole, last);
    size_t offFew = 0;
    for (size_t i = 0; i < few.rgba.size() && i < fewWhole.rgba.size(); ++i)
        offFew += std::abs(int(few.rgba[i]) - int(fewWhole.rgba[i])) > 1;
    EXPECT_EQ(offFew, 0u);
}

}  // namespace
