/*
 * Reads baked atlases into SDL textures and keeps one name index across them. Load adds an atlas's
 * sprites to the index and LoadFolder repeats that for a folder. Lookups hand out small references
 * into the loaded data, so a reference is usable only while this object lives.
 */
#include "frontend/TextureAtlases.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/io/File.h"

namespace fe {

// Has to run while the renderer still exists, because SDL frees a renderer's textures along with
// it.
TextureAtlases::~TextureAtlases() {
    for (auto& a : atlases_)
        if (a->texture) SDL_DestroyTexture(a->texture);
}

bool TextureAtlases::Load(const std::string& jsonPath) {
    auto meta = eng::SpriteAtlas::Load(jsonPath);
    if (!meta) return false;
    std::string image = eng::File::Join(eng::File::Parent(jsonPath), meta->image);
    SDL_Surface* s = IMG_Load(image.c_str());
    if (!s) {
        eng::Log::Error("atlas image " + image + ": " + IMG_GetError());
        return false;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) {
        eng::Log::Error("atlas image " + image + ": " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto loaded = std::make_unique<Loaded>();
    // The index points into this metadata, so it moves to its final heap place before frame
    // addresses are taken; growing atlases_ moves only the owning pointers.
    loaded->meta = std::move(*meta);
    loaded->texture = t;
    for (auto& [name, frame] : loaded->meta.sprites)
        index_[name] = SpriteRef{&frame, t, w, h, loaded->meta.pixelsPerUnit};
    atlases_.push_back(std::move(loaded));
    return true;
}

int TextureAtlases::LoadFolder(const std::string& dir) {
    int n = 0;
    for (auto& f : eng::File::List(dir))
        if (f.size() > 5 && f.compare(f.size() - 5, 5, ".json") == 0)
            n += Load(eng::File::Join(dir, f)) ? 1 : 0;
    if (n == 0) eng::Log::Error("no sprite atlases in " + dir);
    return n;
}

SpriteRef TextureAtlases::Find(const std::string& sprite) const {
    auto it = index_.find(sprite);
    return it == index_.end() ? SpriteRef{} : it->second;
}

SpriteRef TextureAtlases::FindOrReport(const std::string& sprite) {
    auto r = Find(sprite);
    // insert gives true only for a new name, so repeats stay out of the log.
    if (!r && missing_.insert(sprite).second) eng::Log::Error("sprite not found: " + sprite);
    return r;
}

}  // namespace fe
