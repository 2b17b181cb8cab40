#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/File.h"
#include "frontend/AtlasImage.h"
#include "frontend/Renderer.h"
#include "frontend/TextureAtlases.h"
#include "support/TempDir.h"

namespace {

// A 16x8 atlas: columns 0..4 opaque red, the rest transparent; one sprite "red" over the
// red block, one "clear" over the transparent part.
struct AtlasFolder : ::testing::Test {
    eng::test::TempDir dir;
    void SetUp() override {
        fe::Image img;
        img.w = 16;
        img.h = 8;
        img.rgba.assign(16 * 8 * 4, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 5; ++x) {
                uint8_t* p = &img.rgba[(y * 16 + x) * 4];
                p[0] = 255;
                p[3] = 255;
            }
        ASSERT_TRUE(img.SavePng(dir.File("t.png")));
        eng::File::WriteAtomic(dir.File("t.json"), R"({"atlas": "t", "image": "t.png",
            "width": 16, "height": 8, "pixelsPerUnit": 100, "sprites": {
            "red": {"x": 0, "y": 0, "w": 5, "h": 8, "pivot": [0.5, 0.5], "size": [0.05, 0.08]},
            "clear": {"x": 8, "y": 0, "w": 8, "h": 8, "pivot": [0.5, 0.5], "size": [0.08, 0.08]}}})");
    }

    // The image at scale, read whole.
    std::vector<uint8_t> Read(float scale, int& w, int& h, std::string& error) {
        std::vector<uint8_t> out;
        bool ok = fe::ReadAtlasImage(
            dir.File("t.png"), scale,
            [&](int width, int height) {
                w = width;
                h = height;
                out.assign(size_t(w) * h * 4, 7);
                return true;
            },
            [&](int y, int rows, const uint8_t* rgba) {
                std::copy(rgba, rgba + size_t(rows) * w * 4, out.begin() + size_t(y) * w * 4);
            },
            error);
        if (!ok) out.clear();
        return out;
    }
};

TEST_F(AtlasFolder, ShrunkImageKeepsItsColourWhereItFadesOut) {
    int w = 0, h = 0;
    std::string error;
    std::vector<uint8_t> full = Read(1, w, h, error);
    ASSERT_EQ(full.size(), 16u * 8 * 4) << error;
    EXPECT_EQ(full[4 * 4 + 0], 255);  // column 4 red, column 5 clear
    EXPECT_EQ(full[5 * 4 + 3], 0);

    std::vector<uint8_t> half = Read(0.5f, w, h, error);
    ASSERT_EQ(w, 8);
    ASSERT_EQ(h, 4);
    ASSERT_EQ(half.size(), 8u * 4 * 4) << error;
    for (int y = 0; y < 4; ++y) {
        const uint8_t* row = &half[size_t(y) * 8 * 4];
        EXPECT_EQ(row[1 * 4 + 0], 255);  // texel 1: columns 2-3, all red
        EXPECT_EQ(row[1 * 4 + 3], 255);
        // Texel 2 covers a red and a clear column: half covered, and still red, not darkened
        // by the clear texel's black.
        EXPECT_EQ(row[2 * 4 + 0], 255);
        EXPECT_NEAR(row[2 * 4 + 3], 128, 1);
        EXPECT_EQ(row[3 * 4 + 3], 0);
    }
    std::vector<uint8_t> odd = Read(0.75f, w, h, error);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(odd.size(), 12u * 6 * 4) << error;
}

TEST_F(AtlasFolder, NotAPngIsAnErrorWithTheReason) {
    eng::File::WriteAtomic(dir.File("t.png"), "not a picture");
    int w = 0, h = 0;
    std::string error;
    EXPECT_TRUE(Read(1, w, h, error).empty());
    EXPECT_NE(error.find("t.png"), std::string::npos) << error;
    EXPECT_TRUE(Read(1, w, h, error = "").empty());
}

TEST(AtlasLoadScale, RoundsUpToEighthsWithinTheArtSize) {
    struct Case {
        float drawn, loaded;
    } cases[] = {
        {1080.0f / 1440, 0.75f}, {0.74f, 0.75f}, {0.76f, 0.875f}, {720.0f / 1440, 0.5f}, {2, 1},
        {0.01f, 0.125f},         {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(fe::AtlasLoadScale(c.drawn), c.loaded) << c.drawn;
}

// Images load on the first look-up, at the window's scale, and go once nothing looked a sprite
// of them up for a while; metadata alone costs no texture.
TEST_F(AtlasFolder, ImagesLoadOnFirstUseAtTheScaleAndGoWhenIdle) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(sdl) << SDL_GetError();
    {
        fe::TextureAtlases atlases(sdl);
        ASSERT_EQ(atlases.LoadFolder(dir.path()), 1);
        EXPECT_EQ(atlases.loadedCount(), 0u);
        EXPECT_FALSE(atlases.Find("nobody"));
        EXPECT_EQ(atlases.loadedCount(), 0u);

        fe::SpriteRef red = atlases.Find("red");
        ASSERT_TRUE(red && red.texture);
        EXPECT_EQ(atlases.loadedCount(), 1u);
        EXPECT_EQ(atlases.loadedBytes(), 16u * 8 * 4);

        atlases.SetScale(0.5f);
        EXPECT_EQ(atlases.loadedCount(), 0u);
        red = atlases.Find("red");
        int w = 0, h = 0;
        SDL_QueryTexture(red.texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 4);
        // The sprite keeps its art-pixel rectangle over the atlas's art size: the same UVs.
        EXPECT_EQ(red.atlasW, 16);
        EXPECT_EQ(red.frame->w, 5);

        for (int i = 0; i < 3 * fe::TextureAtlases::kIdleFrames; ++i) {
            atlases.Find("clear");  // another sprite of the same image keeps it
            atlases.EndFrame();
        }
        EXPECT_EQ(atlases.loadedCount(), 1u);
        for (int i = 0; i <= fe::TextureAtlases::kIdleFrames; ++i) atlases.EndFrame();
        EXPECT_EQ(atlases.loadedCount(), 0u);
        EXPECT_TRUE(atlases.Find("red").texture);
        EXPECT_EQ(atlases.loadedCount(), 1u);

        // Two seconds of game in two drawn frames (a run stepped faster than it draws): the
        // image goes all the same, and comes back when looked up again.
        atlases.SetGameStep(fe::TextureAtlases::kIdleFrames);
        atlases.EndFrame();
        EXPECT_EQ(atlases.loadedCount(), 1u);
        atlases.SetGameStep(fe::TextureAtlases::kIdleFrames + 1);
        atlases.EndFrame();
        EXPECT_EQ(atlases.loadedCount(), 0u);
        atlases.Find("clear");
        atlases.EndFrame();
        EXPECT_EQ(atlases.loadedCount(), 1u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

}  // namespace
