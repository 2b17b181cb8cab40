/*
 * Renders texts into white textures with a single font face and caches them by text, size, wrap
 * width, alignment and outline. The constructor looks for a font file; the face is opened at first
 * need and resized for each request. Textures returned by Get stay owned by the cache and live
 * until EndFrame evicts them or the cache is destroyed. EndFrame belongs after a frame's drawing,
 * as it also advances the clock by which entries age.
 */
#include "frontend/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/File.h"

namespace fe {

namespace {
#ifndef __EMSCRIPTEN__
// Returns the path fontconfig prints, or an empty string when the command cannot run. family goes
// into a single-quoted shell argument, so it must not contain a single quote.
[[maybe_unused]] std::string FcMatch(const char* family) {
    std::string cmd = std::string("fc-match -f '%{file}' '") + family + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}
#endif
}  // namespace

std::string TextCache::FindFontFile() {
#ifdef __ANDROID__
    // No fontconfig on phones: the system's CJK face.
    for (const char* f :
         {"/system/fonts/NotoSansCJK-Regular.ttc", "/system/fonts/DroidSansFallback.ttf"})
        if (eng::File::Exists(f)) return f;
    return {};
#elif defined(__EMSCRIPTEN__)
    // No fontconfig in a browser: the page bundles its face.
    return eng::File::Exists(CT_WEB_FONT_PATH) ? CT_WEB_FONT_PATH : std::string();
#else
    // fc-match always answers with something; keep it only when the face can write Chinese.
    for (const char* family : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback"}) {
        std::string f = FcMatch((std::string(family) + ":lang=zh-cn").c_str());
        if (!f.empty() && eng::File::Exists(f)) return f;
    }
    std::string any = FcMatch("sans");
    return eng::File::Exists(any) ? any : std::string();
#endif
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf is started only if it is not running yet. A failure here or a missing font does not
    // stop construction; without a font, Get returns an empty texture.
    if (!TTF_WasInit() && TTF_Init() != 0)
        eng::Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
    fontPath_ = FindFontFile();
    if (fontPath_.empty()) eng::Log::Error("no font found through fontconfig: texts are not drawn");
}

// The SDL renderer must still exist here, since destroying it frees its textures too.
TextCache::~TextCache() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.tex.texture);
    if (font_) TTF_CloseFont(font_);
}

// The returned face is shared: a call with another size changes it for everyone, so use it before
// asking again. A failed open is remembered, so it is logged once and not retried.
TTF_Font* TextCache::Font(int pixelSize) {
    if (fontPath_.empty() || fontFailed_) return nullptr;
    // One face set to each size in turn: a face of a Chinese font holds a megabyte of its
    // tables, and a size is set far more cheaply than a face is opened.
    if (!font_) {
        font_ = TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, 0);
        if (!font_) {
            fontFailed_ = true;
            eng::Log::Error("font " + fontPath_ + ": " + TTF_GetError());
            return nullptr;
        }
        fontSize_ = pixelSize;
    }
    if (pixelSize != fontSize_) {
        // On failure fontSize_ keeps its old value, so the next request sets the size again.
        if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
        fontSize_ = pixelSize;
    }
    return font_;
}

TextTexture TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, int align,
                           int outline) {
    if (text.empty() || pixelSize <= 0) return {};
    // Clamped before the key is built, so sizes 600 and 900 share the entry for 512.
    pixelSize = std::min(pixelSize, 512);
    std::string key = text;
    // The zero byte parts the text from the numbers. Without it, "Hi" at size 24 and "Hi2" at size
    // 4 would both start "Hi24," and could share one entry.
    key += '\0';
    key += std::to_string(pixelSize) + ',' + std::to_string(wrapWidth) + ',' +
           std::to_string(align) + ',' + std::to_string(outline);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = clock_.Now();
        return it->second.tex;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Color white{255, 255, 255, 255};
    // A line break needs the wrapped call even with no wrap width; SDL_ttf then breaks only at the
    // newlines.
    bool multi = wrapWidth > 0 || text.find('\n') != std::string::npos;
    TTF_SetFontOutline(font, std::max(outline, 0));
    SDL_Surface* s =
        multi ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                               static_cast<Uint32>(std::max(wrapWidth, 0)))
              : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    // The face is shared, and a leftover outline would enlarge the sizes Measure reads from it.
    TTF_SetFontOutline(font, 0);
    if (!s) return {};
    TextTexture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (!t.texture) return {};
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    entries_[key] = Entry{t, clock_.Now()};
    return t;
}

// Single lines are measured from the font without making a texture. Both sizes stay 0 for empty
// text, a size of 0 or less, or a missing font.
void TextCache::Measure(const std::string& text, int pixelSize, int wrapWidth, int& w, int& h) {
    w = h = 0;
    if (text.empty() || pixelSize <= 0) return;
    pixelSize = std::min(pixelSize, 512);
    if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
        // Wrapped layout is SDL_ttf's own: ask it through the texture (cached for the draw).
        TextTexture t = Get(text, pixelSize, wrapWidth);
        w = t.w;
        h = t.h;
        return;
    }
    if (TTF_Font* f = Font(pixelSize)) TTF_SizeUTF8(f, text.c_str(), &w, &h);
}

int TextCache::LineSkip(int pixelSize) {
    if (pixelSize <= 0) return 0;
    TTF_Font* f = Font(std::min(pixelSize, 512));
    return f ? TTF_FontLineSkip(f) : 0;
}

void TextCache::EndFrame() {
    clock_.EndFrame();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (clock_.Idle(it->second.lastUsed, kIdleFrames)) {
            SDL_DestroyTexture(it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (entries_.size() <= capacity) return;
    // Drop the least recently used half of what is over a frame old.
    const int64_t frame = clock_.Now().frame;
    std::vector<std::pair<int64_t, const std::string*>> ages;
    // Recently used entries are spared: at frame 100 one last used in 98 may go, one from 99
    // stays. The cache can therefore remain above capacity.
    for (auto& [k, e] : entries_)
        if (e.lastUsed.frame + 1 < frame) ages.emplace_back(e.lastUsed.frame, &k);
    std::sort(ages.begin(), ages.end());
    // Aims for half the capacity, so that eviction does not recur every frame. With a capacity of
    // 400 and 500 entries, up to 300 go, oldest first, fewer if not enough are old.
    size_t drop = std::min(ages.size(), entries_.size() - capacity / 2);
    // ages points at keys inside the map, which die with their entries, so the erasing works from
    // copies.
    std::vector<std::string> keys;
    for (size_t i = 0; i < drop; ++i) keys.push_back(*ages[i].second);
    for (auto& k : keys) {
        SDL_DestroyTexture(entries_[k].tex.texture);
        entries_.erase(k);
    }
}

}  // namespace fe
