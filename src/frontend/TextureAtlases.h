// The atlases of the window: each baked atlas's metadata, and its image as an SDL texture once
// a sprite of it is looked up, at the scale the window draws at. An atlas no sprite was looked
// up from for a while (of drawn frames or of the game's steps) is released, so the window holds the
// pictures of the screens it shows (the interface atlas is baked one per screen family for that). A
// sprite name missing from every atlas is logged once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "frontend/IdleClock.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fe {

// Good until the end of the drawn frame: the texture may be released after it (or, paged, be
// replaced when its page grows, after the Renderer has sent what it drew from it).
struct SpriteRef {
    const eng::SpriteFrame* frame = nullptr;
    SDL_Texture* texture = nullptr;
    int atlasW = 0, atlasH = 0;  // the atlas in art px (the texture may be smaller)
    float pixelsPerUnit = 100;
    // Where the sprite lies in the texture: a texture coordinate (u, v) over the whole atlas
    // (0 at its left and top, 1 at its right and bottom) is (u * uScale + uOffset, v * vScale +
    // vOffset) in the texture.
    float uScale = 1, uOffset = 0, vScale = 1, vOffset = 0;
    explicit operator bool() const { return frame != nullptr; }
};

class TextureAtlases {
  public:
    // Whole images, or (paged) only the sprites looked up: a paged atlas keeps its image
    // compressed in memory, band by band as it was read, and copies each sprite into its
    // texture the first time the sprite is looked up, packed with the others drawn, so the
    // texture is as large as the sprites drawn need.
    explicit TextureAtlases(SDL_Renderer* renderer, bool paged = false)
        : renderer_(renderer), paged_(paged) {}
    ~TextureAtlases();
    TextureAtlases(const TextureAtlases&) = delete;
    TextureAtlases& operator=(const TextureAtlases&) = delete;

    // Reads every <atlas>.json of the folder; the images load on first use. Returns how many.
    int LoadFolder(const std::string& dir);
    bool Load(const std::string& jsonPath);
    // The sprite, its atlas's image loaded if it was not. A later atlas with the same sprite
    // name wins.
    SpriteRef Find(const std::string& sprite) const;
    // Find, and a log line the first time a name is missing.
    SpriteRef FindOrReport(const std::string& sprite);

    // Screen pixels per art pixel the window draws at. Images load at it rounded up to an
    // eighth (at most 1: the art's own size); a change drops the loaded images, which load
    // again at the new scale when next looked up.
    void SetScale(float pixelsPerArtPixel);
    float scale() const { return scale_; }
    // Before a frame is drawn: the game's step count, the other clock idleness runs on.
    void SetGameStep(int64_t step) { clock_.SetStep(step); }
    // After a drawn frame: images nothing was looked up from for `idleFrames` drawn frames, or
    // as many game steps, go (two seconds either way at 60 frames a second).
    void EndFrame(int idleFrames = kIdleFrames);
    static constexpr int kIdleFrames = 120;

    // Called before a paged atlas's texture is replaced while a frame is drawn (its page grew),
    // so a batch still to be sent from it goes first and the old texture can go at once.
    // Without it the old texture stays until EndFrame.
    void SetBeforeTextureGoes(std::function<void()> f) { beforeTextureGoes_ = std::move(f); }

    const std::set<std::string>& missing() const { return missing_; }
    size_t atlasCount() const { return atlases_.size(); }
    // Atlases whose image is in memory now, and their textures' bytes (RGBA texels).
    size_t loadedCount() const;
    size_t loadedBytes() const;
    // A paged atlas's image as it is kept compressed, in bytes (0 for whole images).
    size_t packedBytes() const;

  private:
    // Rows of a paged atlas's image at the load scale, deflated.
    struct Band {
        int y = 0, rows = 0;
        std::vector<uint8_t> packed;
    };
    // A sprite's texels in a paged atlas's texture: columns [x0, x1) and `rows` rows from
    // `imageY` of the scaled image, at column `pageX` and row `pageY` of the texture.
    struct Placed {
        int x0 = 0, x1 = 0, imageY = 0, rows = 0, pageX = 0, pageY = 0;
    };
    struct Atlas {
        eng::SpriteAtlas meta;
        std::string imagePath;
        SDL_Texture* texture = nullptr;
        int texW = 0, texH = 0;    // the image at the load scale
        int pageW = 0, pageH = 0;  // a paged atlas's texture
        std::vector<Band> bands;
        std::vector<int> skyline;  // per column of the texture: its first free row
        std::unordered_map<const eng::SpriteFrame*, Placed> placed;
        bool loaded = false;
        bool failed = false;  // logged once; its sprites draw as missing
        UseStamp lastUsed;
    };
    struct Entry {
        Atlas* atlas = nullptr;
        const eng::SpriteFrame* frame = nullptr;
    };
    bool LoadImage(Atlas& a) const;
    bool LoadBands(Atlas& a) const;
    // The sprite's place in a paged atlas's texture, copied there the first time.
    const Placed* Place(Atlas& a, const eng::SpriteFrame& f) const;
    // Copies the sprites' texels from the kept image into the texture.
    bool Upload(Atlas& a, const std::vector<const Placed*>& sprites) const;
    // A new texture for the sprites placed and one more, all packed afresh.
    bool Repack(Atlas& a, const eng::SpriteFrame* f, Placed p) const;
    static constexpr int kPageWidth = 2048;  // the widest page tried
    void Release(Atlas& a) const;

    SDL_Renderer* renderer_;
    bool paged_ = false;
    std::function<void()> beforeTextureGoes_;
    // Textures a page outgrew in this frame: batches not yet sent may still draw from them.
    mutable std::vector<SDL_Texture*> retired_;
    std::vector<std::unique_ptr<Atlas>> atlases_;
    std::unordered_map<std::string, Entry> index_;
    std::set<std::string> missing_;
    float scale_ = 1;
    IdleClock clock_;
};

// The scale images load at for a window drawing at pixelsPerArtPixel: rounded up to an
// eighth, between 1/8 and 1.
float AtlasLoadScale(float pixelsPerArtPixel);

}  // namespace fe
