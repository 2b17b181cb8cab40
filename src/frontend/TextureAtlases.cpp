/*
 * Looks up sprites by name and hands out the texture and coordinate mapping to draw each from,
 * loading an atlas's image at its first lookup. Load fills the name index from metadata alone;
 * Find then goes through LoadImage and, in paged mode, on through Place, which fits the sprite
 * into the current page or has Repack build a new one, with Upload copying texels out of the
 * deflated bands. SetScale and EndFrame can release images, which the next Find loads again, so a
 * SpriteRef must not be kept across either.
 */
#include "frontend/TextureAtlases.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "frontend/AtlasImage.h"

namespace fe {

// Zero, negative and NaN inputs give full size. An input of 0.76 is 6.08 eighths, which goes up to
// 7 and gives 0.875; anything above 1 stops at 1.
float AtlasLoadScale(float pixelsPerArtPixel) {
    if (!(pixelsPerArtPixel > 0)) return 1;
    // A hair under an eighth step stays on it: 1080 / 1440 is 0.75, not a float above it.
    float eighths = std::ceil(pixelsPerArtPixel * 8 - 1e-3f);
    return std::clamp(eighths, 1.0f, 8.0f) / 8;
}

// Release knows nothing of the retired textures, so they are destroyed separately. This has to run
// before the renderer is destroyed, because SDL frees a renderer's textures along with it.
TextureAtlases::~TextureAtlases() {
    for (auto& a : atlases_) Release(*a);
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
}

bool TextureAtlases::Load(const std::string& jsonPath) {
    auto meta = eng::SpriteAtlas::Load(jsonPath);
    if (!meta) return false;
    auto a = std::make_unique<Atlas>();
    a->imagePath = eng::File::Join(eng::File::Parent(jsonPath), meta->image);
    a->meta = std::move(*meta);
    // The index points into this Atlas's own metadata, so it is filled after the move above. The
    // Atlas lives on the heap, so the pointers stay good when atlases_ grows. A name seen before
    // is overwritten.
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
    if (paged_) return LoadBands(a);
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
        // The read can fail after the texture was made, so a partly filled one is dropped here.
        // The Atlas itself is written to only below, once everything has succeeded.
        if (tex) SDL_DestroyTexture(tex);
        eng::Log::Error("atlas image " + error + (sdlError.empty() ? "" : ": " + sdlError));
        return false;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    a.texture = tex;
    a.texW = w;
    a.texH = h;
    a.loaded = true;
    eng::Log::Info("atlas " + a.meta.name + " loaded: " + std::to_string(w) + "x" +
                   std::to_string(h));
    return true;
}

bool TextureAtlases::LoadBands(Atlas& a) const {
    int w = 0, h = 0;
    std::vector<Band> bands;
    std::vector<uint8_t> scratch;
    // The row callback returns nothing and cannot stop the read, so a failed band is noted here
    // and the whole image refused afterwards; otherwise sprites crossing that band would have a
    // hole.
    bool deflated = true;
    std::string error;
    bool ok = ReadAtlasImage(
        a.imagePath, scale_,
        [&](int width, int height) {
            w = width;
            h = height;
            return true;
        },
        [&](int y, int rows, const uint8_t* rgba) {
            // Flat art deflates some twenty times over at the fastest level.
            const uLong n = static_cast<uLong>(size_t(rows) * w * 4);
            // compressBound is the worst case, so compress2 has room even for rows that do not
            // shrink. The scratch buffer only grows and is reused; each band keeps just the bytes
            // actually produced.
            uLongf got = compressBound(n);
            scratch.resize(std::max<size_t>(scratch.size(), got));
            if (compress2(scratch.data(), &got, rgba, n, 1) != Z_OK) {
                deflated = false;
                return;
            }
            bands.push_back(
                Band{y, rows, std::vector<uint8_t>(scratch.begin(), scratch.begin() + got)});
        },
        error);
    if (ok && !deflated) error = a.imagePath + ": cannot deflate its rows";
    if (!ok || !deflated) {
        eng::Log::Error("atlas image " + error);
        return false;
    }
    a.texW = w;
    a.texH = h;
    a.bands = std::move(bands);
    a.loaded = true;
    eng::Log::Info("atlas " + a.meta.name + " loaded: " + std::to_string(w) + "x" +
                   std::to_string(h) + ", sprites copied to its texture as they are drawn");
    return true;
}

bool TextureAtlases::Upload(Atlas& a, const std::vector<const Placed*>& sprites) const {
    std::vector<uint8_t> rows;
    // Going band by band, not sprite by sprite, inflates a band at most once per call however many
    // sprites cross it, and skips bands that none of them touch.
    for (const Band& b : a.bands) {
        bool wanted = false;
        for (const Placed* p : sprites)
            wanted = wanted || (p->imageY < b.y + b.rows && b.y < p->imageY + p->rows);
        if (!wanted) continue;
        uLongf n = static_cast<uLongf>(size_t(b.rows) * a.texW * 4);
        rows.resize(n);
        if (uncompress(rows.data(), &n, b.packed.data(), b.packed.size()) != Z_OK ||
            n != rows.size()) {
            eng::Log::Error("atlas " + a.meta.name + ": its kept image does not inflate");
            return false;
        }
        for (const Placed* p : sprites) {
            // The part of the sprite inside this band. With a band of rows 64 to 127 and a sprite
            // at imageY 100 with 50 rows, rows 100 to 127 go to pageY here, and the next band
            // supplies 128 to 149 at pageY + 28.
            const int from = std::max(b.y, p->imageY);
            const int to = std::min(b.y + b.rows, p->imageY + p->rows);
            if (from >= to) continue;
            SDL_Rect r{p->pageX, p->pageY + (from - p->imageY), p->x1 - p->x0, to - from};
            const uint8_t* src = rows.data() + (size_t(from - b.y) * a.texW + p->x0) * 4;
            SDL_UpdateTexture(a.texture, &r, src, a.texW * 4);
        }
    }
    return true;
}

namespace {

int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// The lowest place a `w` texels wide rect fits over a page's skyline, leftmost among equals;
// false when the page is narrower.
bool Fit(std::vector<int>& skyline, int& x, int& y, int w, int rows) {
    // The skyline is raised on success and left alone on failure. Page height is not checked here,
    // so a caller with a height limit has to test y + rows itself.
    const int width = static_cast<int>(skyline.size());
    if (w > width) return false;
    x = 0;
    y = 0;
    if (w > 0) {
        // The highest skyline under each window of w columns, by a sliding maximum.
        std::deque<int> high;
        y = -1;
        for (int i = 0; i < width; ++i) {
            // The deque holds column indices whose heights fall from front to back, so the front
            // is the window's maximum. Each column enters and leaves at most once, which keeps the
            // scan linear in the page width.
            while (!high.empty() && skyline[size_t(high.back())] <= skyline[size_t(i)])
                high.pop_back();
            high.push_back(i);
            if (high.front() <= i - w) high.pop_front();
            if (i + 1 < w) continue;
            const int top = skyline[size_t(high.front())];
            // Strictly lower wins, which keeps the leftmost of equals. For skyline 3, 1, 1, 2 and
            // w = 2 the window maxima are 3, 1, 2, so the rect lands at x = 1, y = 1; with 4 rows
            // the skyline becomes 3, 5, 5, 2.
            if (y < 0 || top < y) {
                x = i + 1 - w;
                y = top;
            }
        }
    }
    std::fill(skyline.begin() + x, skyline.begin() + x + w, y + rows);
    return true;
}

}  // namespace

bool TextureAtlases::Repack(Atlas& a, const eng::SpriteFrame* f, Placed p) const {
    std::vector<std::pair<const eng::SpriteFrame*, Placed>> all(a.placed.begin(), a.placed.end());
    all.emplace_back(f, p);
    // Tallest first packs tightest; the image's order breaks ties, so a page is the same in
    // every run.
    std::sort(all.begin(), all.end(), [](const auto& l, const auto& r) {
        if (l.second.rows != r.second.rows) return l.second.rows > r.second.rows;
        if (l.second.imageY != r.second.imageY) return l.second.imageY < r.second.imageY;
        return l.second.x0 < r.second.x0;
    });
    // A page a power of two wide (its columns stay exact binary fractions of its width, as the
    // image's are of the atlas's): of the widths the sprites fit, the one packing them into
    // the least area; an eighth taller than they need, for those to come.
    int widest = 1;
    for (const auto& [frame, q] : all) widest = std::max(widest, q.x1 - q.x0);
    int pageW = 0, used = 0;
    std::vector<int> skyline;
    // A widest sprite of 300 texels tries 512, 1024 and 2048; one of 3000 tries 4096 alone. No
    // width tried is below the widest sprite, so Fit cannot fail here.
    for (int w = PowerOfTwoAtLeast(widest); w <= std::max(PowerOfTwoAtLeast(widest), kPageWidth);
         w *= 2) {
        std::vector<int> line(size_t(w), 0);
        for (auto& [frame, q] : all) Fit(line, q.pageX, q.pageY, q.x1 - q.x0, q.rows);
        const int top = *std::max_element(line.begin(), line.end());
        if (pageW == 0 || int64_t(w) * top < int64_t(pageW) * used) {
            pageW = w;
            used = top;
            skyline = std::move(line);
        }
    }
    // The places of the width chosen.
    {
        // Each trial overwrote pageX and pageY, and the last width tried need not be the one
        // chosen, so the packing is run again. The same order and width give the same skyline as
        // the one kept.
        std::vector<int> line(size_t(pageW), 0);
        for (auto& [frame, q] : all) Fit(line, q.pageX, q.pageY, q.x1 - q.x0, q.rows);
    }
    // At least 64 rows, rounded up to a multiple of 8: used = 500 gives 562 with the spare eighth,
    // then 568.
    const int h = (std::max(used + used / 8, 64) + 7) / 8 * 8;
    // The old page goes first (its sprites come again from the kept image), so the window
    // never holds both.
    if (a.texture && beforeTextureGoes_) {
        beforeTextureGoes_();
        SDL_DestroyTexture(a.texture);
        a.texture = nullptr;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageW, h);
    if (!t) {
        eng::Log::Error("atlas " + a.meta.name + ": no texture of " + std::to_string(pageW) + "x" +
                        std::to_string(h) + ": " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Reached with an old texture only when no callback is set. Draws already queued this frame
    // may still read it, so EndFrame destroys it instead.
    if (a.texture) retired_.push_back(a.texture);
    a.texture = t;
    a.pageW = pageW;
    a.pageH = h;
    a.skyline = std::move(skyline);
    a.placed.clear();
    std::vector<const Placed*> sprites;
    // Pointers to unordered_map elements survive later insertions, so they can be gathered while
    // the map is still being filled.
    for (const auto& [frame, q] : all) sprites.push_back(&(a.placed[frame] = q));
    return Upload(a, sprites);
}

const TextureAtlases::Placed* TextureAtlases::Place(Atlas& a, const eng::SpriteFrame& f) const {
    if (auto it = a.placed.find(&f); it != a.placed.end()) return &it->second;
    // The sprite's texels and one more on each side, which filtering at its edge reads.
    const double sx = double(a.texW) / std::max(a.meta.width, 1);
    const double sy = double(a.texH) / std::max(a.meta.height, 1);
    Placed p;
    // At half scale a sprite at x = 101, 30 wide, covers 50.5 to 65.5 and takes columns 49 up to
    // but not including 67. Rounding outwards and then adding one keeps the border texels; the
    // clamp drops them at the image's edge.
    p.x0 = std::clamp(static_cast<int>(std::floor(f.x * sx)) - 1, 0, a.texW);
    p.x1 = std::clamp(static_cast<int>(std::ceil((f.x + f.w) * sx)) + 1, p.x0, a.texW);
    p.imageY = std::clamp(static_cast<int>(std::floor(f.y * sy)) - 1, 0, a.texH);
    p.rows =
        std::clamp(static_cast<int>(std::ceil((f.y + f.h) * sy)) + 1, p.imageY, a.texH) - p.imageY;
    // Fit raises the skyline before the height is known to suffice, so it works on a copy that is
    // kept only if the sprite fits. The first sprite of an atlas has no texture yet and goes
    // straight to Repack.
    std::vector<int> skyline = a.skyline;
    if (a.texture && Fit(skyline, p.pageX, p.pageY, p.x1 - p.x0, p.rows) &&
        p.pageY + p.rows <= a.pageH) {
        a.skyline = std::move(skyline);
        const Placed* in = &(a.placed[&f] = p);
        return Upload(a, {in}) ? in : nullptr;
    }
    if (!Repack(a, &f, p)) return nullptr;
    return &a.placed[&f];
}

// Metadata and index entries stay, so a later Find can load the image again. Textures are
// destroyed at once, so nothing queued may still need them.
void TextureAtlases::Release(Atlas& a) const {
    if (!a.loaded) return;
    eng::Log::Info("atlas " + a.meta.name + " released");
    if (a.texture) SDL_DestroyTexture(a.texture);
    a.texture = nullptr;
    a.texW = a.texH = a.pageW = a.pageH = 0;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Band>().swap(a.bands);
    std::vector<int>().swap(a.skyline);
    a.placed.clear();
    a.loaded = false;
}

SpriteRef TextureAtlases::Find(const std::string& sprite) const {
    auto it = index_.find(sprite);
    if (it == index_.end()) return {};
    Atlas& a = *it->second.atlas;
    if (!a.loaded) {
        // Nothing resets this flag, not even a change of scale, so an image that failed to load is
        // not read again on each lookup.
        if (a.failed) return {};
        if (!LoadImage(a)) {
            a.failed = true;
            return {};
        }
    }
    a.lastUsed = clock_.Now();
    SpriteRef ref{it->second.frame, a.texture, a.meta.width, a.meta.height, a.meta.pixelsPerUnit};
    if (paged_) {
        const Placed* p = Place(a, *it->second.frame);
        if (!p) return {};
        // Place may have replaced the texture since ref was filled, so it is read again, and the
        // page size below is the new one too.
        ref.texture = a.texture;
        // Maps atlas coordinates to page coordinates. With texW 4096, pageW 1024, x0 1000 and
        // pageX 200, the scale is 4 and the offset -800/1024, so image column 1010 comes out at
        // 210/1024, ten columns into the sprite's place.
        ref.uScale = static_cast<float>(a.texW) / static_cast<float>(a.pageW);
        ref.uOffset = static_cast<float>(p->pageX - p->x0) / static_cast<float>(a.pageW);
        ref.vScale = static_cast<float>(a.texH) / static_cast<float>(a.pageH);
        ref.vOffset = static_cast<float>(p->pageY - p->imageY) / static_cast<float>(a.pageH);
    }
    return ref;
}

SpriteRef TextureAtlases::FindOrReport(const std::string& sprite) {
    auto r = Find(sprite);
    // An indexed sprite whose image or page could not be made also comes back empty, so it is
    // reported here as well.
    if (!r && missing_.insert(sprite).second) eng::Log::Error("sprite not found: " + sprite);
    return r;
}

void TextureAtlases::SetScale(float pixelsPerArtPixel) {
    float s = AtlasLoadScale(pixelsPerArtPixel);
    // Scales are whole eighths, which floats hold exactly, so plain equality is enough, and
    // resizing a window within one step reloads nothing.
    if (s == scale_) return;
    scale_ = s;
    for (auto& a : atlases_) Release(*a);
}

void TextureAtlases::EndFrame(int idleFrames) {
    // The frame's batches must have been sent by now, since these textures were kept only for
    // them.
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
    // The clock moves on before the idle test, so the frame just drawn counts towards idleness.
    clock_.EndFrame();
    for (auto& a : atlases_)
        if (a->loaded && clock_.Idle(a->lastUsed, idleFrames)) Release(*a);
}

size_t TextureAtlases::loadedCount() const {
    // A paged atlas counts once its bands are kept, even if it has no texture.
    return std::count_if(atlases_.begin(), atlases_.end(), [](const auto& a) { return a->loaded; });
}

size_t TextureAtlases::loadedBytes() const {
    size_t n = 0;
    // Retired textures are not counted, so the sum can be below what is really held until
    // EndFrame.
    for (const auto& a : atlases_)
        if (a->texture)
            n += paged_ ? size_t(a->pageW) * a->pageH * 4 : size_t(a->texW) * a->texH * 4;
    return n;
}

size_t TextureAtlases::packedBytes() const {
    size_t n = 0;
    for (const auto& a : atlases_)
        for (const Band& b : a->bands) n += b.packed.size();
    return n;
}

}  // namespace fe
