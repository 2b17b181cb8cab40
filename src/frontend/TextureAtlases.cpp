#include "frontend/TextureAtlases.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "frontend/AtlasImage.h"

namespace fe {

float AtlasLoadScale(float pixelsPerArtPixel) {
    if (!(pixelsPerArtPixel > 0)) return 1;
    // A hair under an eighth step stays on it: 1080 / 1440 is 0.75, not a float above it.
    float eighths = std::ceil(pixelsPerArtPixel * 8 - 1e-3f);
    return std::clamp(eighths, 1.0f, 8.0f) / 8;
}

TextureAtlases::~TextureAtlases() {
    for (auto& a : atlases_) Release(*a);
}

bool TextureAtlases::Load(const std::string& jsonPath) {
    auto meta = eng::SpriteAtlas::Load(jsonPath);
    if (!meta) return false;
    auto a = std::make_unique<Atlas>();
    a->imagePath = eng::File::Join(eng::File::Parent(jsonPath), meta->image);
    a->meta = std::move(*meta);
    for (auto& [name, frame] : a->meta.sprites) index_[name] = Entry{a.get(), &frame};
    atlases_.push_back(std::move(a));
    return true;
}

int TextureAtlases::LoadFolder(const std::string& dir) {
    int n = 0;
    std::vector<std::string> files = eng::File::List(dir);
    std::sort(files.begin(), files.end());  // "a later atlas wins" means the same on every disk
    for (auto& f : files)
        if (f.size() > 5 && f.compare(f.size() - 5, 5, ".json") == 0)
            n += Load(eng::File::Join(dir, f)) ? 1 : 0;
    if (n == 0) eng::Log::Error("no sprite atlases in " + dir);
    return n;
}

bool TextureAtlases::LoadImage(Atlas& a) const {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::string error, sdlError;
    bool ok = ReadAtlasImage(
        a.imagePath, scale_,
        [&](int width, int height) {
            tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    width, height);
            w = width;
            h = height;
            if (!tex) sdlError = SDL_GetError();
            return tex != nullptr;
        },
        [&](int y, int rows, const uint8_t* rgba) {
            SDL_Rect r{0, y, w, rows};
            SDL_UpdateTexture(tex, &r, rgba, w * 4);
        },
        error);
    if (!ok) {
        if (tex) SDL_DestroyTexture(tex);
        eng::Log::Error("atlas image " + error + (sdlError.empty() ? "" : ": " + sdlError));
        return false;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    a.texture = tex;
    a.texW = w;
    a.texH = h;
    eng::Log::Info("atlas " + a.meta.name + " loaded: " + std::to_string(w) + "x" +
                   std::to_string(h));
    return true;
}

void TextureAtlases::Release(Atlas& a) const {
    if (!a.texture) return;
    eng::Log::Info("atlas " + a.meta.name + " released");
    SDL_DestroyTexture(a.texture);
    a.texture = nullptr;
    a.texW = a.texH = 0;
}

SpriteRef TextureAtlases::Find(const std::string& sprite) const {
    auto it = index_.find(sprite);
    if (it == index_.end()) return {};
    Atlas& a = *it->second.atlas;
    if (!a.texture) {
        if (a.failed) return {};
        if (!LoadImage(a)) {
            a.failed = true;
            return {};
        }
    }
    a.lastUsed = clock_.Now();
    return SpriteRef{it->second.frame, a.texture, a.meta.width, a.meta.height,
                     a.meta.pixelsPerUnit};
}

SpriteRef TextureAtlases::FindOrReport(const std::string& sprite) {
    auto r = Find(sprite);
    if (!r && missing_.insert(sprite).second) eng::Log::Error("sprite not found: " + sprite);
    return r;
}

void TextureAtlases::SetScale(float pixelsPerArtPixel) {
    float s = AtlasLoadScale(pixelsPerArtPixel);
    if (s == scale_) return;
    scale_ = s;
    for (auto& a : atlases_) Release(*a);
}

void TextureAtlases::EndFrame(int idleFrames) {
    clock_.EndFrame();
    for (auto& a : atlases_)
        if (a->texture && clock_.Idle(a->lastUsed, idleFrames)) Release(*a);
}

size_t TextureAtlases::loadedCount() const {
    return std::count_if(atlases_.begin(), atlases_.end(),
                         [](const auto& a) { return a->texture != nullptr; });
}

size_t TextureAtlases::loadedBytes() const {
    size_t n = 0;
    for (const auto& a : atlases_) n += size_t(a->texW) * a->texH * 4;
    return n;
}

}  // namespace fe
