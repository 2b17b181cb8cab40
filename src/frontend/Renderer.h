// Draws quads and texts in two passes each frame: the world under an orthographic camera, then
// the canvas on top in screen pixels. Consecutive items on one texture and clip go to the GPU
// as one batch of triangles.
#pragma once

#include <cstdint>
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
    // World pass: world units, the view centred on the camera's node.
    void BeginWorld(const eng::Camera& camera);
    void BeginWorld(eng::Vec2 center, float orthographicSize);
    // Canvas pass: canvas units times scale are engine screen pixels (y up from the lower left).
    void BeginCanvas(float scale = 1, eng::Vec2 offset = {});

    void Draw(const QuadItem& quad);
    void Draw(const TextItem& text);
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
    };
    const Stats& stats() const { return stats_; }  // of the frame so far

  private:
    void Bind(SDL_Texture* texture, const std::optional<eng::Rect>& clip,
              BlendMode blend = BlendMode::Alpha);
    void Emit(const eng::Affine2& m, const eng::Vec2* local, const eng::Vec2* uv, int count,
              eng::Color color);
    void EmitRect(const eng::Affine2& m, eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 uv0, eng::Vec2 uv1,
                  eng::Color color);
    void DrawMissing(const QuadItem& quad, const eng::Affine2& m, eng::Vec2 size);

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
    std::optional<eng::Rect> boundClip_;
    BlendMode boundBlend_ = BlendMode::Alpha;
    Stats stats_;
};

}  // namespace fe
