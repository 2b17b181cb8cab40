// Rasterised texts as textures, through SDL_ttf with a CJK-capable font found by fontconfig.
// Glyphs are rendered white and tinted when drawn, so a text fading or changing colour reuses
// one texture; the cache key is (text, pixel size, wrap width, alignment). A text not drawn for
// a while goes (a clock or a score makes a new one every time it changes).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "frontend/IdleClock.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace fe {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    explicit operator bool() const { return texture != nullptr; }
};

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The font file fontconfig gives for the game's Chinese-capable faces; empty when none.
    static std::string FindFontFile();
    bool fontFound() const { return !fontPath_.empty(); }
    const std::string& fontPath() const { return fontPath_; }

    // align: 0 left, 1 centre, 2 right (lines of a wrapped or multi-line text). outline > 0
    // gives the glyphs' outline ring of that many pixels instead (2 * outline wider and taller).
    TextTexture Get(const std::string& text, int pixelSize, int wrapWidth = 0, int align = 1,
                    int outline = 0);
    // The pixel size the text takes (what Get's texture would measure), without rendering
    // it when it is not cached. {0, 0} without a font.
    void Measure(const std::string& text, int pixelSize, int wrapWidth, int& w, int& h);
    // The font's distance between lines at a pixel size; 0 without a font.
    int LineSkip(int pixelSize);
    // Before a frame is drawn: the game's step count, the other clock idleness runs on.
    void SetGameStep(int64_t step) { clock_.SetStep(step); }
    // Once per drawn frame: drops the textures not used for kIdleFrames drawn frames or game
    // steps, and the least recently used ones over the capacity.
    void EndFrame();
    static constexpr int kIdleFrames = 120;
    size_t size() const { return entries_.size(); }
    size_t capacity = 1024;

  private:
    TTF_Font* Font(int pixelSize);
    struct Entry {
        TextTexture tex;
        UseStamp lastUsed;
    };
    SDL_Renderer* renderer_;
    std::string fontPath_;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;         // the size font_ is set to
    bool fontFailed_ = false;  // reported once
    std::unordered_map<std::string, Entry> entries_;
    IdleClock clock_;
};

}  // namespace fe
