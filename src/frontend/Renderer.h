// Draws quads and texts in two passes each frame: the world under an orthographic camera, then
// the canvas on top in screen pixels. Consecutive items on one texture and clip go to the GPU
// as one batch of triangles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "frontend/DrawItems.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {
class Camera;
}

namespace fe {

class TextureAtlases;
class TextCache;

// Pixels read back from the frame: RGBA, rows from the top as SDL stores them.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // The pixel at engine screen coordinates (origin lower left, y up).
    eng::Color At(int x, int y) const;
    // PNG bytes; empty when encoding failed.
    std::string EncodePng() const;
    // Written atomically (temporary file beside it, then renamed over it).
    bool SavePng(const std::string& path) const;
};

class Renderer {
  public:
    Renderer(SDL_Renderer* sdl, TextureAtlases& atlases, TextCache& text);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the frame; the output size is read here (it follows window resizes).
    void BeginFrame(eng::Color clear);
    eng::Color clearColor() const { return clear_; }
    // World pass: world units, the view centred on the camera's node.
    void BeginWorld(const eng::Camera& camera);
    void BeginWorld(eng::Vec2 center, float orthographicSize);
    // Canvas pass: canvas units times scale are engine screen pixels (y up from the lower left).
    void BeginCanvas(float scale = 1, eng::Vec2 offset = {});

    void Draw(const QuadItem& quad);
    void Draw(const TextItem& text);
    // Where an item would land, in engine screen pixels (the box around it); empty when it
    // draws nothing.
    eng::Rect Bounds(const QuadItem& quad);
    eng::Rect Bounds(const TextItem& text);

    // The kept layer: a picture of the frame's size that lasts from frame to frame (the
    // world's static parts). BeginKeptLayer clears it to the frame's clear colour and draws
    // into it until EndKeptLayer; false when the renderer cannot draw into a texture.
    bool BeginKeptLayer();
    void EndKeptLayer();
    // Replaces the whole frame with the kept layer, pixel for pixel; false when there is none.
    bool DrawKeptLayer();
    // Changes whenever the kept layer was made anew (its pixels then are gone).
    uint64_t keptLayerGeneration() const { return keptGeneration_; }
    // The GPU lost what was drawn into textures: the kept layer must be drawn again.
    void ForgetKeptLayer() { ++keptGeneration_; }
    // Sends what is batched; the passes and reads call it themselves.
    void Flush();
    Image ReadPixels();
    void Present();

    const TextureAtlases& atlases() const { return atlases_; }
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // Pass units -> engine screen pixels.
    const eng::Affine2& view() const { return view_; }
    struct Stats {
        int quads = 0, texts = 0, batches = 0;
        double pixels = 0;  // covered by what was drawn, counted while countPixels is on
    };
    const Stats& stats() const { return stats_; }  // of the frame so far
    // Counts the pixels every triangle covers (on screen, inside its clip) into stats().pixels;
    // off by default, as it costs time of its own.
    void SetCountPixels(bool on) { countPixels_ = on; }

  private:
    // A text's pixels per world unit, its font size in pixels and its wrap width in pixels.
    struct TextRaster {
        float pxPerUnit;
        int px;
        int wrap;
    };
    std::optional<TextRaster> RasterOf(const TextItem& t, const eng::Affine2& m);
    void Bind(SDL_Texture* texture, const std::optional<eng::Rect>& clip,
              BlendMode blend = BlendMode::Alpha);
    void Emit(const eng::Affine2& m, const eng::Vec2* local, const eng::Vec2* uv, int count,
              eng::Color color);
    void EmitRect(const eng::Affine2& m, eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 uv0, eng::Vec2 uv1,
                  eng::Color color);
    void DrawMissing(const QuadItem& quad, const eng::Affine2& m, eng::Vec2 size);
    // The quad's matrix to screen pixels, its picture and its rect in the quad's units.
    struct QuadFrame;
    void Frame(const QuadItem& quad, QuadFrame& f);
    void CountPixels(int firstIndex);
    void ClearIfPending();

    SDL_Renderer* sdl_;
    TextureAtlases& atlases_;
    TextCache& text_;
    int outW_ = 0, outH_ = 0;
    eng::Affine2 view_;
    float unitsPerArtPixel_ = 1;
    bool worldPass_ = false;
    bool software_ = false;  // SDL's software renderer: large rects are split (EmitRect)
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    SDL_Texture* boundTexture_ = nullptr;
    eng::Vec2 boundTextureSize_;  // in texels
    // The drawn sprite's place in its texture (SpriteRef).
    float uScale_ = 1, uOffset_ = 0, vScale_ = 1, vOffset_ = 0;
    std::optional<eng::Rect> boundClip_;
    BlendMode boundBlend_ = BlendMode::Alpha;
    Stats stats_;
    bool countPixels_ = false;
    eng::Color clear_;
    bool clearPending_ = false;  // the frame's clear, not yet sent
    SDL_Texture* kept_ = nullptr;
    int keptW_ = 0, keptH_ = 0;
    bool keptDrawing_ = false;
    bool keptFlip_ = false;      // drawing the kept layer upside down (see BeginKeptLayer)
    bool keptMirrored_ = false;  // the kept layer was drawn so
    uint64_t keptGeneration_ = 0;
};

}  // namespace fe
