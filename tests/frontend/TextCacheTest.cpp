#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/TextCache.h"

namespace {

// A software renderer into a surface: texts need no display.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~SoftwareTarget() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

// A clock or a score makes a new text each time it changes: the old ones go once nothing drew
// them for two seconds, of drawn frames or of the game's steps, and what is drawn stays.
TEST(TextCache, TextsNotDrawnForAWhileGo) {
    SoftwareTarget target;
    ASSERT_TRUE(target.sdl) << SDL_GetError();
    fe::TextCache cache(target.sdl);
    if (!cache.fontFound()) GTEST_SKIP() << "no font on this machine";
    constexpr int kIdle = fe::TextCache::kIdleFrames;
    ASSERT_TRUE(cache.Get("2:47", 40));
    for (int i = 0; i <= kIdle; ++i) {
        ASSERT_TRUE(cache.Get("765", 40));
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u) << "the clock's old text stayed";

    // Two seconds of game in a few drawn frames (a run stepped faster than it draws).
    cache.SetGameStep(kIdle / 2);
    ASSERT_TRUE(cache.Get("2:46", 40));
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 2u);
    cache.SetGameStep(kIdle + 1);
    ASSERT_TRUE(cache.Get("2:45", 40));
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 2u) << "the score not drawn since step 0 stayed";
    cache.SetGameStep(kIdle + 1 + kIdle / 2 + 1);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 1u);  // "2:46" went, "2:45" was drawn a moment ago
    ASSERT_TRUE(cache.Get("2:47", 40)) << "a text that went is made again when drawn";
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace

namespace {

// One face serves every size: a text measured and drawn at one size after another is the
// same as when that size came first.
TEST(TextCache, SizesTakenInTurnMeasureAsEachAlone) {
    SoftwareTarget target;
    ASSERT_TRUE(target.sdl) << SDL_GetError();
    fe::TextCache cache(target.sdl);
    if (!cache.fontFound()) GTEST_SKIP() << "no font on this machine";
    int w40 = 0, h40 = 0, w20 = 0, h20 = 0, again = 0, h = 0;
    cache.Measure("金币 765", 40, 0, w40, h40);
    const int skip40 = cache.LineSkip(40);
    cache.Measure("金币 765", 20, 0, w20, h20);
    EXPECT_LT(w20, w40);
    EXPECT_LT(cache.LineSkip(20), skip40);
    fe::TextTexture t = cache.Get("金币 765", 20);
    EXPECT_EQ(t.w, w20);
    cache.Measure("金币 765", 40, 0, again, h);
    EXPECT_EQ(again, w40);
    EXPECT_EQ(h, h40);
    EXPECT_EQ(cache.LineSkip(40), skip40);
    EXPECT_EQ(cache.Get("金币 765", 40).w, w40);
}

}  // namespace
