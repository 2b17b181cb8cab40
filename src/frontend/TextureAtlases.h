// The atlases of the window: each baked atlas's metadata with its image as an SDL texture,
// looked up by sprite name. A sprite name missing from every atlas is logged once.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/SpriteAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fe {

struct SpriteRef {
    const eng::SpriteFrame* frame = nullptr;
    SDL_Texture* texture = nullptr;
    int atlasW = 0, atlasH = 0;
    float pixelsPerUnit = 100;
    explicit operator bool() const { return frame != nullptr; }
};

class TextureAtlases {
  public:
    explicit TextureAtlases(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureAtlases();
    TextureAtlases(const TextureAtlases&) = delete;
    TextureAtlases& operator=(const TextureAtlases&) = delete;

    // Loads every <atlas>.json + image of the folder. Returns how many atlases loaded.
    int LoadFolder(const std::string& dir);
    bool Load(const std::string& jsonPath);
    // A later atlas with the same sprite name wins.
    SpriteRef Find(const std::string& sprite) const;
    // Find, and a log line the first time a name is missing.
    SpriteRef FindOrReport(const std::string& sprite);
    const std::set<std::string>& missing() const { return missing_; }
    size_t atlasCount() const { return atlases_.size(); }

  private:
    struct Loaded {
        eng::SpriteAtlas meta;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::vector<std::unique_ptr<Loaded>> atlases_;
    std::unordered_map<std::string, SpriteRef> index_;
    std::set<std::string> missing_;
};

}  // namespace fe
