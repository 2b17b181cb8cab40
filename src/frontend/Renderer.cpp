#include "frontend/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/io/File.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "frontend/TextCache.h"
#include "frontend/TextureAtlases.h"

namespace fe {

namespace {

SDL_Color ToSdl(eng::Color c) {
    // Clamping comes before the scaling, so a channel above 1 saturates at 255 and does not wrap
    // around in the byte; 0.5 becomes 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(eng::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The filled sector of a radial fill as a fan around the centre, in the quad's 0..1 square.
int RadialFan(const Fill& fill, eng::Vec2* out) {
    // Angles are in degrees, counterclockwise from the right with y up. The caller's array needs
    // room for 7 points: the centre, the start, up to 4 corners and the end. Example: origin 0,
    // amount 0.25, counterclockwise starts at -90 and sweeps 90, which gives (0.5, 0.5), (0.5, 0),
    // the corner (1, 0) and (1, 0.5).
    static const float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(fill.origin, 0, 3)];
    float sweep = eng::Clamp01(fill.amount) * 360.0f;
    float dir = fill.clockwise ? -1.0f : 1.0f;
    auto ray = [](float deg) {
        float r = deg * eng::kDeg2Rad, c = std::cos(r), s = std::sin(r);
        // Stretches the unit direction until its longer component is 0.5, so the point lands on
        // the square's edge and not on a circle: at 45 degrees it is exactly the corner (1, 1).
        float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
        return eng::Vec2{0.5f + c * t, 0.5f + s * t};
    };
    int n = 0;
    out[n++] = {0.5f, 0.5f};
    out[n++] = ray(start);
    // Corners inside the sweep, in sweep order.
    std::vector<float> corners;
    corners.reserve(4);
    for (float ca : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Distance from the start to this corner, measured in the sweep's direction. Adding 720
        // keeps the value positive for fmod whatever the start and direction: from -90
        // counterclockwise, the corner at 315 gives 1125, which is 45. Corners exactly at the
        // start or the end are left out, since those rays are added anyway.
        float d = std::fmod((ca - start) * dir + 720.0f, 360.0f);
        if (d > 0 && d < sweep) corners.push_back(d);
    }
    // The loop visits corners by absolute angle, but the fan needs them by distance from the
    // start, or its triangles would overlap.
    std::sort(corners.begin(), corners.end());
    for (float d : corners) out[n++] = ray(start + dir * d);
    out[n++] = ray(start + dir * sweep);
    return n;
}

}  // namespace

eng::Color Image::At(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom: with h = 100, y = 0 reads row
    // 99. Coordinates outside the image give a clear pixel, so callers need no bounds check of
    // their own.
    int row = h - 1 - y;
    if (x < 0 || x >= w || row < 0 || row >= h) return eng::Color::Clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(row) * w + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {
// An SDL stream that appends to a string: the PNG is encoded in memory, then written whole.
SDL_RWops* StringWriter(std::string& out) {
    // The stream keeps only a pointer to the string, so the string must outlive it. Closing the
    // stream frees the SDL_RWops and leaves the string alone.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {  // only "where am I" is asked
        return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)
            ->append(static_cast<const char*>(p), size * n);
        // SDL expects the number of objects written, not bytes; returning n reports complete
        // success.
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}
}  // namespace

std::string Image::EncodePng() const {
    std::string out;
    if (w <= 0 || h <= 0) return out;
    // The surface borrows the pixels of rgba without copying them, so freeing it leaves the vector
    // intact. The const_cast is there because SDL takes a non-const pointer; encoding only reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32,
                                                        w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return out;
    SDL_RWops* rw = StringWriter(out);
    // The final 1 makes SDL_image close the stream, so it is not freed here. A failed encode may
    // have appended some bytes already; clearing them keeps the rule that an empty string means
    // failure.
    if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
    SDL_FreeSurface(s);
    return out;
}

bool Image::SavePng(const std::string& path) const {
    std::string png = EncodePng();
    return !png.empty() && eng::File::WriteAtomic(path, png);
}

Renderer::Renderer(SDL_Renderer* sdl, TextureAtlases& atlases, TextCache& text)
    : sdl_(sdl), atlases_(atlases), text_(text) {
    verts_.reserve(4096);
    indices_.reserve(6144);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
    // A page that grows mid-frame replaces its texture at once, after what is drawn from it.
    atlases_.SetBeforeTextureGoes([this] { Flush(); });
}

Renderer::~Renderer() {
    atlases_.SetBeforeTextureGoes(nullptr);
    if (kept_) SDL_DestroyTexture(kept_);
}

void Renderer::BeginFrame(eng::Color clear) {
    verts_.clear();
    indices_.clear();
    boundTexture_ = nullptr;
    boundClip_.reset();
    stats_ = {};
    SDL_GetRendererOutputSize(sdl_, &outW_, &outH_);
    SDL_RenderSetClipRect(sdl_, nullptr);
    clear_ = clear;
    // Cleared before the first thing drawn, unless that is the kept layer, which covers every
    // pixel itself (a whole screen less to fill).
    clearPending_ = true;
    BeginCanvas();
}

void Renderer::ClearIfPending() {
    if (!clearPending_ || keptDrawing_) return;
    clearPending_ = false;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_Color c = ToSdl(clear_);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

void Renderer::BeginWorld(const eng::Camera& camera) {
    BeginWorld(camera.node().position().xy(), camera.orthographicSize);
}

void Renderer::BeginWorld(eng::Vec2 center, float orthographicSize) {
    Flush();
    // orthographicSize is half the visible height. With an output height of 1080 and a size of 5.4
    // this gives 100 pixels per unit; a size of zero or less falls back to 1 and avoids the
    // division.
    float ppu = orthographicSize > 0 ? outH_ / (2 * orthographicSize) : 1.0f;
    // The translation puts the centre in the middle of the output: at 100 pixels per unit on
    // 1920x1080, centre (1, 2) gives offsets 860 and 340, so that point lands on (960, 540).
    view_ = {ppu, 0, 0, ppu, outW_ * 0.5f - center.x * ppu, outH_ * 0.5f - center.y * ppu, 0};
    unitsPerArtPixel_ = 0.01f;  // 100 art px per world unit (atlases may say otherwise)
    worldPass_ = true;
}

void Renderer::BeginCanvas(float scale, eng::Vec2 offset) {
    Flush();
    // Vertices are transformed when they are emitted, so a new view affects only items drawn after
    // it.
    view_ = {scale, 0, 0, scale, offset.x, offset.y, 0};
    unitsPerArtPixel_ = 1;
    worldPass_ = false;
}

void Renderer::Bind(SDL_Texture* texture, const std::optional<eng::Rect>& clip, BlendMode blend) {
    if (texture == boundTexture_ && clip == boundClip_ && blend == boundBlend_) return;
    // Must run before the bound fields change, because Flush reads them to draw the geometry
    // collected under the old state.
    Flush();
    if (texture != boundTexture_) {
        int w = 0, h = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        boundTextureSize_ = {float(w), float(h)};
    }
    boundTexture_ = texture;
    boundClip_ = clip;
    boundBlend_ = blend;
}

void Renderer::Flush() {
    if (indices_.empty()) return;
    ClearIfPending();
    if (boundClip_) {
        const eng::Rect& r = *boundClip_;
        SDL_Rect c{static_cast<int>(std::floor(r.x)),
                   static_cast<int>(std::floor(keptFlip_ ? r.y : outH_ - r.yMax())),
                   static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
        SDL_RenderSetClipRect(sdl_, &c);
    } else {
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
    // A texture is shared by many batches: its blend mode is set for each.
    SDL_BlendMode mode =
        boundBlend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (boundTexture_)
        SDL_SetTextureBlendMode(boundTexture_, mode);
    else
        SDL_SetRenderDrawBlendMode(sdl_, mode);
    SDL_RenderGeometry(sdl_, boundTexture_, verts_.data(), static_cast<int>(verts_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    if (countPixels_) CountPixels(0);
    ++stats_.batches;
    verts_.clear();
    indices_.clear();
}

void Renderer::Emit(const eng::Affine2& m, const eng::Vec2* local, const eng::Vec2* uv, int count,
                    eng::Color color) {
    SDL_Color c = ToSdl(color);
    int base = static_cast<int>(verts_.size());
    for (int i = 0; i < count; ++i) {
        eng::Vec2 p = m.Apply(local[i]);
        verts_.push_back(SDL_Vertex{{p.x, keptFlip_ ? p.y : outH_ - p.y},
                                    c,
                                    {uv[i].x * uScale_ + uOffset_, uv[i].y * vScale_ + vOffset_}});
    }
    for (int i = 1; i + 1 < count; ++i) {  // a fan from the first point
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void Renderer::EmitRect(const eng::Affine2& m, eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 uv0,
                        eng::Vec2 uv1, eng::Color color) {
    // SDL's software renderer (offscreen screenshots) crashes on textured triangles much over
    // half a million pixels, and drops whole triangles that span a large stretch of their
    // texture: a large rect goes to it as a grid of smaller ones.
    constexpr float kSoftwareMaxArea = 250000;
    constexpr float kSoftwareMaxTexels = 256;
    eng::Vec2 ex = m.ApplyVector({p1.x - p0.x, 0}), ey = m.ApplyVector({0, p1.y - p0.y});
    float area = std::fabs(ex.x * ey.y - ex.y * ey.x);
    float texels = std::max(std::fabs(uv1.x - uv0.x) * boundTextureSize_.x,
                            std::fabs(uv1.y - uv0.y) * boundTextureSize_.y);
    if (software_ && (area > kSoftwareMaxArea || texels > kSoftwareMaxTexels)) {
        int k = static_cast<int>(
            std::ceil(std::max(std::sqrt(area / kSoftwareMaxArea), texels / kSoftwareMaxTexels)));
        // The software rasteriser loses a hairline between cells that only share an edge (it
        // draws an upright textured quad as a blit of whole pixels). Inner edges go to whole
        // output pixels, and a cell of an opaque quad reaches one pixel into the next: the
        // same texels, so nothing shows; a see-through one would darken the overlap instead.
        bool upright = std::fabs(ex.y) < 1e-4f && std::fabs(ey.x) < 1e-4f;
        eng::Vec2 s0 = m.Apply(p0);
        auto cut = [&](int i, float extent, float start) {
            float a = float(i) / k;
            if (!upright || i == 0 || i == k || std::fabs(extent) < 1) return a;
            return (std::round(start + extent * a) - start) / extent;
        };
        float lx = std::hypot(ex.x, ex.y), ly = std::hypot(ey.x, ey.y);
        bool opaque = color.a >= 0.999f;
        float ox = opaque && lx > 0 ? 1.0f / lx : 0, oy = opaque && ly > 0 ? 1.0f / ly : 0;
        for (int j = 0; j < k; ++j) {
            for (int i = 0; i < k; ++i) {
                float a0 = cut(i, ex.x, s0.x), a1 = cut(i + 1, ex.x, s0.x);
                float b0 = cut(j, ey.y, s0.y), b1 = cut(j + 1, ey.y, s0.y);
                if (i + 1 < k) a1 = std::min(1.0f, a1 + ox);
                if (j + 1 < k) b1 = std::min(1.0f, b1 + oy);
                eng::Vec2 q0{p0.x + (p1.x - p0.x) * a0, p0.y + (p1.y - p0.y) * b0};
                eng::Vec2 q1{p0.x + (p1.x - p0.x) * a1, p0.y + (p1.y - p0.y) * b1};
                eng::Vec2 t0{uv0.x + (uv1.x - uv0.x) * a0, uv0.y + (uv1.y - uv0.y) * b0};
                eng::Vec2 t1{uv0.x + (uv1.x - uv0.x) * a1, uv0.y + (uv1.y - uv0.y) * b1};
                eng::Vec2 local[4] = {{q0.x, q0.y}, {q1.x, q0.y}, {q1.x, q1.y}, {q0.x, q1.y}};
                eng::Vec2 uv[4] = {{t0.x, t0.y}, {t1.x, t0.y}, {t1.x, t1.y}, {t0.x, t1.y}};
                Emit(m, local, uv, 4, color);
            }
        }
        return;
    }
    eng::Vec2 local[4] = {{p0.x, p0.y}, {p1.x, p0.y}, {p1.x, p1.y}, {p0.x, p1.y}};
    eng::Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    Emit(m, local, uv, 4, color);
}

void Renderer::DrawMissing(const QuadItem& q, const eng::Affine2& m, eng::Vec2 size) {
    // A magenta and black checker nobody takes for art.
    Bind(nullptr, q.clip, q.blend);
    eng::Vec2 piv = q.pivot.value_or(eng::Vec2{0.5f, 0.5f});
    // Same pivot rule as for a found sprite, so the checker covers the place the art would take.
    eng::Vec2 o{-piv.x * size.x, -piv.y * size.y};
    eng::Vec2 half = size * 0.5f;
    const eng::Color magenta{1, 0, 1, 1}, black{0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row, so pieces 0 and 3 lie on one diagonal.
        eng::Vec2 a{o.x + (i % 2) * half.x, o.y + (i / 2) * half.y};
        EmitRect(m, a, a + half, {}, {}, (i == 0 || i == 3) ? magenta : black);
    }
}

struct Renderer::QuadFrame {
    eng::Affine2 m;
    SpriteRef sp;
    float artPx = 1;
    eng::Vec2 size, p0, p1;
    bool missing = false;  // a named sprite the atlases lack
};

void Renderer::Frame(const QuadItem& q, QuadFrame& f) {
    f.m = view_ * q.transform;
    if (q.flipX || q.flipY)
        f.m = f.m * eng::Affine2{q.flipX ? -1.0f : 1.0f, 0, 0, q.flipY ? -1.0f : 1.0f, 0, 0, 0};
    SpriteRef& sp = f.sp;
    if (!q.sprite.empty()) {
        sp = atlases_.FindOrReport(q.sprite);
        if (!sp) {
            f.missing = true;
            f.size =
                q.size.x != 0 || q.size.y != 0 ? q.size : eng::Vec2{64, 64} * unitsPerArtPixel_;
            eng::Vec2 piv = q.pivot.value_or(eng::Vec2{0.5f, 0.5f});
            f.p0 = {-piv.x * f.size.x, -piv.y * f.size.y};
            f.p1 = f.p0 + f.size;
            return;
        }
    }
    // Art pixels in pass units: the atlas's own pixels per world unit in the world.
    f.artPx =
        sp && worldPass_ && sp.pixelsPerUnit > 0 ? 1.0f / sp.pixelsPerUnit : unitsPerArtPixel_;
    eng::Vec2 size = q.size;
    if (size.x == 0 && size.y == 0) {
        if (!sp)
            size = {1, 1};
        else if (worldPass_ && (sp.frame->size.x > 0 || sp.frame->size.y > 0))
            size = sp.frame->size;
        else
            size = eng::Vec2{float(sp.frame->w), float(sp.frame->h)} * f.artPx;
    }
    f.size = size;
    eng::Vec2 piv = q.pivot.value_or(sp ? sp.frame->pivot : eng::Vec2{0.5f, 0.5f});
    f.p0 = {-piv.x * size.x, -piv.y * size.y};
    f.p1 = f.p0 + size;
}

namespace {
eng::Rect BoxOf(const eng::Affine2& m, eng::Vec2 p0, eng::Vec2 p1) {
    eng::Vec2 c[4] = {m.Apply(p0), m.Apply({p1.x, p0.y}), m.Apply(p1), m.Apply({p0.x, p1.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const eng::Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

eng::Rect Clip(const eng::Rect& r, const eng::Rect& c) {
    float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
    float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

eng::Rect Renderer::Bounds(const QuadItem& q) {
    QuadFrame f;
    Frame(q, f);
    if (f.size.x == 0 || f.size.y == 0) return {};
    eng::Rect r = BoxOf(f.m, f.p0, f.p1);
    if (q.clip) r = Clip(r, *q.clip);
    return r;
}

void Renderer::Draw(const QuadItem& q) {
    ++stats_.quads;
    QuadFrame qf;
    Frame(q, qf);
    const eng::Affine2& m = qf.m;
    if (qf.missing) {
        DrawMissing(q, m, qf.size);
        return;
    }
    const SpriteRef& sp = qf.sp;
    const float artPx = qf.artPx;
    const eng::Vec2 size = qf.size;
    eng::Vec2 p0 = qf.p0, p1 = qf.p1;
    // uv0 at the sprite's lower-left corner: the image counts rows from the top.
    eng::Vec2 uv0, uv1;
    if (sp) {
        const auto& f = *sp.frame;
        uv0 = {float(f.x) / sp.atlasW, float(f.y + f.h) / sp.atlasH};
        uv1 = {float(f.x + f.w) / sp.atlasW, float(f.y) / sp.atlasH};
    }
    Bind(sp.texture, q.clip, q.blend);
    // The sprite's place in its atlas's texture, for this quad's vertices only.
    struct InTexture {
        Renderer& r;
        InTexture(Renderer& r, const SpriteRef& sp) : r(r) {
            r.uScale_ = sp ? sp.uScale : 1;
            r.uOffset_ = sp ? sp.uOffset : 0;
            r.vScale_ = sp ? sp.vScale : 1;
            r.vOffset_ = sp ? sp.vOffset : 0;
        }
        ~InTexture() {
            r.uScale_ = 1;
            r.uOffset_ = 0;
            r.vScale_ = 1;
            r.vOffset_ = 0;
        }
    } inTexture(*this, sp);

    if (q.sliced && sp && sp.frame->sliced() && q.fill.method == FillMethod::None) {
        const auto& f = *sp.frame;
        float bl = f.border[0] * artPx, bb = f.border[1] * artPx;
        float br = f.border[2] * artPx, bt = f.border[3] * artPx;
        // Borders wider than the quad shrink together, like a squeezed panel.
        float sx = bl + br > size.x ? size.x / (bl + br) : 1.0f;
        float sy = bb + bt > size.y ? size.y / (bb + bt) : 1.0f;
        float xs[4] = {p0.x, p0.x + bl * sx, p1.x - br * sx, p1.x};
        float ys[4] = {p0.y, p0.y + bb * sy, p1.y - bt * sy, p1.y};
        float us[4] = {uv0.x, uv0.x + f.border[0] / sp.atlasW, uv1.x - f.border[2] / sp.atlasW,
                       uv1.x};
        float vs[4] = {uv0.y, uv0.y - f.border[1] / sp.atlasH, uv1.y + f.border[3] / sp.atlasH,
                       uv1.y};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    EmitRect(m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                             {us[i + 1], vs[j + 1]}, q.color);
        return;
    }

    float a = eng::Clamp01(q.fill.amount);
    switch (q.fill.method) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            if (a <= 0) return;
            if (q.fill.origin == 1) {
                p0.x = p1.x - size.x * a;
                uv0.x = uv1.x - (uv1.x - uv0.x) * a;
            } else {
                p1.x = p0.x + size.x * a;
                uv1.x = uv0.x + (uv1.x - uv0.x) * a;
            }
            break;
        case FillMethod::Vertical:
            if (a <= 0) return;
            if (q.fill.origin == 1) {
                p0.y = p1.y - size.y * a;
                uv0.y = uv1.y - (uv1.y - uv0.y) * a;
            } else {
                p1.y = p0.y + size.y * a;
                uv1.y = uv0.y + (uv1.y - uv0.y) * a;
            }
            break;
        case FillMethod::Radial360: {
            if (a <= 0) return;
            if (a < 1) {
                eng::Vec2 n[8], local[8], uv[8];
                int count = RadialFan(q.fill, n);
                for (int i = 0; i < count; ++i) {
                    local[i] = {eng::Lerp(p0.x, p1.x, n[i].x), eng::Lerp(p0.y, p1.y, n[i].y)};
                    uv[i] = {eng::Lerp(uv0.x, uv1.x, n[i].x), eng::Lerp(uv0.y, uv1.y, n[i].y)};
                }
                Emit(m, local, uv, count, q.color);
                return;
            }
            break;
        }
    }
    EmitRect(m, p0, p1, uv0, uv1, q.color);
}

std::optional<Renderer::TextRaster> Renderer::RasterOf(const TextItem& t, const eng::Affine2& m) {
    // Rasterise at the size the text has on screen so it stays sharp under any scale.
    float pxPerUnit = std::sqrt(m.c * m.c + m.d * m.d);
    if (pxPerUnit <= 0) return std::nullopt;
    int px = static_cast<int>(std::lround(t.fontSize * pxPerUnit));
    if (t.sizeIsLineHeight && px > 0) {
        // The font size whose line skip is the asked height (line skip grows in proportion).
        int skip = text_.LineSkip(px);
        if (skip > 0) px = static_cast<int>(std::lround(float(px) * px / skip));
    }
    int wrap = t.wrapWidth > 0 ? static_cast<int>(std::lround(t.wrapWidth * pxPerUnit)) : 0;
    return TextRaster{pxPerUnit, px, wrap};
}

void Renderer::Draw(const TextItem& t) {
    ++stats_.texts;
    eng::Affine2 m = view_ * t.transform;
    auto raster = RasterOf(t, m);
    if (!raster) return;
    auto [pxPerUnit, px, wrap] = *raster;
    TextTexture tex = text_.Get(t.text, px, wrap, static_cast<int>(t.align));
    if (!tex) return;
    eng::Vec2 size{tex.w / pxPerUnit, tex.h / pxPerUnit};
    eng::Vec2 p0{-t.anchor.x * size.x, -t.anchor.y * size.y};
    int ring =
        t.outline > 0 ? std::max(1, static_cast<int>(std::lround(t.outline * pxPerUnit))) : 0;
    if (ring > 0) {
        // The ring is the text grown by ring pixels on every side; it goes under the glyphs.
        TextTexture o = text_.Get(t.text, px, wrap, static_cast<int>(t.align), ring);
        if (o) {
            float r = ring / pxPerUnit;
            Bind(o.texture, t.clip);
            EmitRect(m, p0 - eng::Vec2{r, r},
                     p0 - eng::Vec2{r, r} + eng::Vec2{o.w / pxPerUnit, o.h / pxPerUnit}, {0, 1},
                     {1, 0}, t.outlineColor);
        }
    }
    Bind(tex.texture, t.clip);
    EmitRect(m, p0, p0 + size, {0, 1}, {1, 0}, t.color);
}

eng::Rect Renderer::Bounds(const TextItem& t) {
    eng::Affine2 m = view_ * t.transform;
    auto raster = RasterOf(t, m);
    if (!raster) return {};
    auto [pxPerUnit, px, wrap] = *raster;
    TextTexture tex = text_.Get(t.text, px, wrap, static_cast<int>(t.align));
    if (!tex) return {};
    eng::Vec2 size{tex.w / pxPerUnit, tex.h / pxPerUnit};
    eng::Vec2 p0{-t.anchor.x * size.x, -t.anchor.y * size.y};
    // The outline ring reaches a little past the glyphs; a whole unit of margin covers it.
    float r = t.outline > 0 ? t.outline + 1 / pxPerUnit : 0;
    eng::Rect box = BoxOf(m, p0 - eng::Vec2{r, r}, p0 + size + eng::Vec2{r, r});
    if (t.clip) box = Clip(box, *t.clip);
    return box;
}

bool Renderer::BeginKeptLayer() {
    Flush();
    if (!kept_ || keptW_ != outW_ || keptH_ != outH_) {
        if (kept_) SDL_DestroyTexture(kept_);
        // The format of the frame it stands in for, so that blending rounds the same way.
        SDL_Window* window = SDL_RenderGetWindow(sdl_);
        Uint32 format =
            window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        kept_ = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
        keptW_ = outW_;
        keptH_ = outH_;
        ++keptGeneration_;
        if (!kept_) return false;
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(sdl_, kept_) != 0) return false;
    keptDrawing_ = true;
    // OpenGL draws into a texture upside down from the way it draws the frame, and a pixel on
    // an edge then falls to the other side: the layer is drawn mirrored, and mirrored back
    // when it is shown, so that each pixel comes out as the frame would have it.
    keptFlip_ = !software_;
    keptMirrored_ = keptFlip_;
    boundTexture_ = nullptr;
    boundClip_.reset();
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_Color c = ToSdl(clear_);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
    return true;
}

void Renderer::EndKeptLayer() {
    Flush();
    if (!keptDrawing_) return;
    SDL_SetRenderTarget(sdl_, nullptr);
    keptDrawing_ = false;
    keptFlip_ = false;
    boundTexture_ = nullptr;
    boundClip_.reset();
}

bool Renderer::DrawKeptLayer() {
    if (!kept_ || keptW_ != outW_ || keptH_ != outH_) return false;
    Flush();
    ++stats_.quads;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    if (SDL_RenderCopyEx(sdl_, kept_, nullptr, nullptr, 0, nullptr,
                         keptMirrored_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) != 0) {
        ClearIfPending();
        return false;
    }
    clearPending_ = false;
    ++stats_.batches;
    if (countPixels_) stats_.pixels += double(outW_) * outH_;
    return true;
}

void Renderer::CountPixels(int firstIndex) {
    // Each triangle cut to the clip (or the frame) by the four edges; the area is what the
    // rasteriser fills.
    float cx0 = 0, cy0 = 0, cx1 = float(outW_), cy1 = float(outH_);
    if (boundClip_) {
        cx0 = std::max(cx0, boundClip_->x);
        cx1 = std::min(cx1, boundClip_->xMax());
        cy0 = std::max(cy0, outH_ - boundClip_->yMax());
        cy1 = std::min(cy1, outH_ - boundClip_->y);
    }
    if (cx1 <= cx0 || cy1 <= cy0) return;
    for (size_t i = static_cast<size_t>(firstIndex); i + 2 < indices_.size(); i += 3) {
        eng::Vec2 poly[9], next[9];
        int n = 3;
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint& p = verts_[indices_[i + k]].position;
            poly[k] = {p.x, p.y};
        }
        // Sutherland-Hodgman against x >= cx0, x <= cx1, y >= cy0, y <= cy1.
        for (int edge = 0; edge < 4 && n > 0; ++edge) {
            auto inside = [&](eng::Vec2 p) {
                return edge == 0   ? p.x >= cx0
                       : edge == 1 ? p.x <= cx1
                       : edge == 2 ? p.y >= cy0
                                   : p.y <= cy1;
            };
            auto cut = [&](eng::Vec2 a, eng::Vec2 b) {
                float t = edge == 0   ? (cx0 - a.x) / (b.x - a.x)
                          : edge == 1 ? (cx1 - a.x) / (b.x - a.x)
                          : edge == 2 ? (cy0 - a.y) / (b.y - a.y)
                                      : (cy1 - a.y) / (b.y - a.y);
                return eng::Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            };
            int m = 0;
            for (int k = 0; k < n; ++k) {
                eng::Vec2 a = poly[k], b = poly[(k + 1) % n];
                bool ia = inside(a), ib = inside(b);
                if (ia) next[m++] = a;
                if (ia != ib && m < 9) next[m++] = cut(a, b);
            }
            n = m;
            std::copy(next, next + n, poly);
        }
        double area = 0;
        for (int k = 0; k < n; ++k) {
            const eng::Vec2& a = poly[k];
            const eng::Vec2& b = poly[(k + 1) % n];
            area += double(a.x) * b.y - double(b.x) * a.y;
        }
        stats_.pixels += std::fabs(area) * 0.5;
    }
}

Image Renderer::ReadPixels() {
    Flush();
    ClearIfPending();
    Image img;
    img.w = outW_;
    img.h = outH_;
    img.rgba.resize(static_cast<size_t>(outW_) * outH_ * 4);
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), outW_ * 4) !=
        0)
        return {};
    return img;
}

void Renderer::Present() {
    Flush();
    ClearIfPending();
    text_.EndFrame();
    SDL_RenderPresent(sdl_);
}

}  // namespace fe
