/*
 * Decodes a PNG row by row and passes RGBA rows on in strips, either copied or shrunk by an area
 * filter. ReadAtlasImage opens the file, has libpng convert the rows, reports the final size and
 * then feeds the rows in order. Below scale 1 they pass through Shrinker, which works out
 * beforehand where source texels land on both axes and holds sums for just two output rows. Once
 * decoding starts, failures jump back to a single exit, and PngFile releases the handles on
 * return.
 */
#include "frontend/AtlasImage.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace fe {

namespace {

constexpr int kStripRows = 64;

// Where source texel i of an axis lands in the scaled axis: the scaled texel it starts in, the
// part of it that falls there, and the rest, which falls in the next texel (a texel covers
// `scale` scaled texels, never more than two).
struct Span {
    int first = 0;
    float w0 = 0, w1 = 0;
};

// At scale 0.4, texel 2 covers 0.8 to 1.2, so it starts in scaled texel 0 and gives 0.2 to it and
// 0.2 to texel 1.
std::vector<Span> Spans(int source, int scaled, float scale) {
    std::vector<Span> spans(source);
    for (int i = 0; i < source; ++i) {
        const double a = i * double(scale), b = (i + 1) * double(scale);
        Span& s = spans[i];
        // The scaled size is rounded, so the last source texels may lie beyond it: 6 texels at 0.4
        // reach 2.4 but the size is 2. They are folded into the last scaled texel with their full
        // weight.
        s.first = std::min(static_cast<int>(std::floor(a)), scaled - 1);
        const double edge = s.first + 1.0;
        if (b > edge && s.first + 1 < scaled) {
            s.w0 = static_cast<float>(edge - a);
            s.w1 = static_cast<float>(b - edge);
        } else {
            s.w0 = static_cast<float>(b - a);
        }
    }
    return spans;
}

// Rows of the scaled image as they fill up: two rows of premultiplied sums (the row being
// finished and the next), turned into straight-alpha bytes and sent in strips.
class Shrinker {
  public:
    // The strip callback is held by reference and must outlive this object. Rows have to come in
    // order from 0, followed by one End.
    Shrinker(int srcW, int srcH, int outW, int outH, float scale, const AtlasStrip& strip)
        : outW_(outW),
          outH_(outH),
          xs_(Spans(srcW, outW, scale)),
          ys_(Spans(srcH, outH, scale)),
          strip_(strip) {
        acc_[0].assign(size_t(outW) * 4, 0);
        acc_[1].assign(size_t(outW) * 4, 0);
        out_.reserve(size_t(outW) * 4 * kStripRows);
    }

    void Row(int y, const uint8_t* rgba) {
        const Span& sy = ys_[y];
        while (done_ < sy.first) Finish();  // rows no source row reached (never at scale <= 1)
        for (size_t x = 0; x < xs_.size(); ++x) {
            const uint8_t* p = rgba + x * 4;
            if (p[3] == 0) continue;
            const float a = p[3];
            // Colour is weighted by alpha, so a texel counts towards the average as much as it is
            // visible.
            const float c[4] = {p[0] * a, p[1] * a, p[2] * a, a};
            const Span& sx = xs_[x];
            // A source texel touches at most two columns and two rows; its share in each is the
            // product of the two axis weights.
            Add(0, sx.first, sx.w0 * sy.w0, c);
            if (sx.w1 > 0) Add(0, sx.first + 1, sx.w1 * sy.w0, c);
            if (sy.w1 > 0) {
                Add(1, sx.first, sx.w0 * sy.w1, c);
                if (sx.w1 > 0) Add(1, sx.first + 1, sx.w1 * sy.w1, c);
            }
        }
        // The scaled row is whole once a source row reaches past it.
        const bool last = y + 1 == static_cast<int>(ys_.size());
        // The third test catches a source row that ends exactly on the edge and so has no second
        // part. The test for the last row must come before it, or ys_ would be read past its end.
        if (sy.w1 > 0 || last || ys_[y + 1].first > sy.first) Finish();
    }

    void End() {
        while (done_ < outH_) Finish();
        Flush();
    }

  private:
    void Add(int row, int x, float w, const float* c) {
        float* a = &acc_[row][size_t(x) * 4];
        a[0] += c[0] * w;
        a[1] += c[1] * w;
        a[2] += c[2] * w;
        a[3] += c[3] * w;
    }

    void Finish() {
        const std::vector<float>& a = acc_[0];
        for (int x = 0; x < outW_; ++x) {
            const float* t = &a[size_t(x) * 4];
            uint8_t px[4] = {0, 0, 0, 0};
            if (t[3] > 0) {
                // Dividing by the alpha sum undoes the weighting. Half an opaque texel of red 200
                // and half a transparent one sum to 25500 and 127.5, which gives red 200 and alpha
                // 128.
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<uint8_t>(std::clamp(t[c] / t[3], 0.0f, 255.0f) + 0.5f);
                // Texels folded in at the far edge can push the weights past 1, so the alpha sum
                // is capped before it becomes a byte.
                px[3] = static_cast<uint8_t>(std::min(t[3], 255.0f) + 0.5f);
            }
            out_.insert(out_.end(), px, px + 4);
        }
        // The part already gathered for the next row becomes the current row, and the other buffer
        // starts again from zero.
        std::swap(acc_[0], acc_[1]);
        std::fill(acc_[1].begin(), acc_[1].end(), 0.0f);
        ++done_;
        if (out_.size() >= size_t(outW_) * 4 * kStripRows) Flush();
    }

    void Flush() {
        if (out_.empty()) return;
        const int rows = static_cast<int>(out_.size() / (size_t(outW_) * 4));
        // The callback gets a pointer into out_, which is cleared and refilled afterwards, so the
        // bytes must be used or copied during the call.
        strip_(sent_, rows, out_.data());
        sent_ += rows;
        out_.clear();
    }

    int outW_, outH_;
    std::vector<Span> xs_, ys_;
    const AtlasStrip& strip_;
    std::vector<float> acc_[2];
    std::vector<uint8_t> out_;
    int done_ = 0, sent_ = 0;
};

struct PngFile {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngFile() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

// libpng requires that an error handler does not return. The message is copied out first, then the
// jump leads to the setjmp in ReadAtlasImage.
void OnPngError(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

int ScaledExtent(int extent, float scale) {
    // Halves round up, so 5 at 0.5 gives 3, while 1 at 0.25 would round to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(extent * double(scale))));
}

bool ReadAtlasImage(const std::string& path, float scale,
                    const std::function<bool(int width, int height)>& size, const AtlasStrip& strip,
                    std::string& error) {
    PngFile f;
    f.file = std::fopen(path.c_str(), "rb");
    if (!f.file) {
        error = "cannot open " + path;
        return false;
    }
    std::string why = "not a PNG";
    f.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, OnPngError, OnPngWarning);
    if (f.png) f.info = png_create_info_struct(f.png);
    if (!f.png || !f.info) {
        error = path + ": out of memory";
        return false;
    }
    // Everything the jump can skip lives above it; below it only libpng calls can fail.
    std::vector<uint8_t> row, rows;
    std::unique_ptr<Shrinker> shrink;
    // setjmp returns 0 at first and decoding goes on; a later png_longjmp comes back here with 1,
    // and the reason is in why.
    if (setjmp(png_jmpbuf(f.png))) {
        error = path + ": " + why;
        return false;
    }
    png_init_io(f.png, f.file);
    png_read_info(f.png, f.info);
    const int w = static_cast<int>(png_get_image_width(f.png, f.info));
    const int h = static_cast<int>(png_get_image_height(f.png, f.info));
    if (png_get_interlace_type(f.png, f.info) != PNG_INTERLACE_NONE) {
        why = "interlaced (the atlas baker writes plain rows)";
        png_longjmp(f.png, 1);
    }
    // Whatever the file's colour type, rows arrive as 8-bit RGBA.
    png_set_expand(f.png);
    png_set_strip_16(f.png);
    png_set_gray_to_rgb(f.png);
    png_set_add_alpha(f.png, 0xff, PNG_FILLER_AFTER);
    // Must follow the conversions above, so that libpng's row layout matches the four bytes per
    // texel that row is sized for.
    png_read_update_info(f.png, f.info);
    const bool copy = scale >= 1.0f;
    const int outW = copy ? w : ScaledExtent(w, scale);
    const int outH = copy ? h : ScaledExtent(h, scale);
    if (!size(outW, outH)) {
        why = "no room for a " + std::to_string(outW) + "x" + std::to_string(outH) + " image";
        png_longjmp(f.png, 1);
    }
    row.resize(size_t(w) * 4);
    if (copy) {
        rows.reserve(size_t(w) * 4 * kStripRows);
        int sent = 0;
        for (int y = 0; y < h; ++y) {
            png_read_row(f.png, row.data(), nullptr);
            rows.insert(rows.end(), row.begin(), row.end());
            // The last strip may be short: 100 rows go out as 64 and 36.
            if (rows.size() == size_t(w) * 4 * kStripRows || y + 1 == h) {
                const int n = static_cast<int>(rows.size() / (size_t(w) * 4));
                strip(sent, n, rows.data());
                sent += n;
                rows.clear();
            }
        }
    } else {
        shrink = std::make_unique<Shrinker>(w, h, outW, outH, scale, strip);
        for (int y = 0; y < h; ++y) {
            png_read_row(f.png, row.data(), nullptr);
            shrink->Row(y, row.data());
        }
        shrink->End();
    }
    // Reads what follows the pixels, so an error here still returns false after all strips were
    // delivered; the caller cannot treat received strips as success.
    png_read_end(f.png, nullptr);
    return true;
}

}  // namespace fe
