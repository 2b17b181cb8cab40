/*
 * Breaks UTF-8 text into lines and measures the block they form. Layout takes the box from the
 * rect and picks a font size, LayoutFor lays the text out at one size, and BreakLines does the
 * wrapping by asking the World's TextMeasurer for widths. The measurer is a per-World service
 * shared by the texts of that World, so replacing it changes later layouts. Nothing is cached
 * here: each call measures again.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "engine/ui/UiJson.h"

namespace eng {

namespace {

// Decodes one UTF-8 code point at i and moves i past it; bad bytes count as one char each.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the number of continuation bytes, -1 for an invalid lead.
    // For 0xE4, c >> 5 is 7 but c >> 4 is 14, so two more bytes follow.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the string takes this path too, which keeps the loop below
    // from reading past s. The added 1 lets a single byte pass at the last index.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return c;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // Moves past the lead byte alone, so the byte that broke the sequence is decoded afresh by
        // the next call.
        if ((cc >> 6) != 2) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// Starts with the default measurer, and SetTextMeasurer ignores null, so GetTextMeasurer has an
// object to dereference.
struct Measurers {
    std::shared_ptr<TextMeasurer> measurer = std::make_shared<DefaultTextMeasurer>();
};

}  // namespace

Vec2 AnchorFraction(TextAnchor a) {
    // Relies on the enum running row by row from the top, three per row: MiddleRight is 5, so 5 %
    // 3 = 2 gives x = 1 and 5 / 3 = 1 gives y = 0.5.
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

float DefaultTextMeasurer::Width(std::string_view text, float size, const std::string&) {
    float w = 0;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = NextCodePoint(text, i);
        // At size 20, "a b" measures 11 + 6 + 11 = 28.
        w += size * (IsWide(cp) ? 1.0f : cp == ' ' ? 0.3f : 0.55f);
    }
    return w;
}

float DefaultTextMeasurer::LineHeight(float size, const std::string&) {
    return size * 1.2f;
}

void SetTextMeasurer(World& world, std::shared_ptr<TextMeasurer> m) {
    if (m) world.Service<Measurers>().measurer = std::move(m);
}

TextMeasurer& GetTextMeasurer(World& world) {
    return *world.Service<Measurers>().measurer;
}

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, float size,
                                    const std::string& font, TextMeasurer& m) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (maxWidth <= 0) {
            lines.emplace_back(para);
        } else {
            // Spaces wait here until another token joins the same line. They are dropped at a wrap
            // and at the paragraph's end, so they never push a line over the width.
            std::string line, spaces;
            auto fits = [&](const std::string& s) { return m.Width(s, size, font) <= maxWidth; };
            auto add = [&](std::string_view token) {
                std::string candidate =
                    line.empty() ? std::string(token) : line + spaces + std::string(token);
                spaces.clear();
                // An empty line takes its token even when too wide; the loop below then splits it.
                if (line.empty() || fits(candidate)) {
                    line = std::move(candidate);
                } else {
                    lines.push_back(std::move(line));
                    line = std::string(token);
                }
                // A word wider than the line breaks between its characters.
                while (!fits(line)) {
                    size_t i = 0, lastFit = 0;
                    while (i < line.size()) {
                        size_t j = i;
                        NextCodePoint(line, j);
                        // The first character is accepted even if it does not fit, so each pass
                        // makes progress. At size 20 and width 25 with the default measurer,
                        // "abcd" splits after "ab" (22), since "abc" needs 33.
                        if (!fits(line.substr(0, j)) && lastFit > 0) break;
                        lastFit = j;
                        i = j;
                    }
                    // One character wider than the line stays whole; without this exit the loop
                    // would not end.
                    if (lastFit == 0 || lastFit >= line.size()) break;
                    lines.push_back(line.substr(0, lastFit));
                    line = line.substr(lastFit);
                }
            };
            size_t i = 0, wordStart = std::string_view::npos;
            while (i < para.size()) {
                size_t at = i;
                uint32_t cp = NextCodePoint(para, i);
                bool space = cp == ' ' || cp == '\t';
                bool wide = IsWide(cp);
                if ((space || wide) && wordStart != std::string_view::npos) {
                    add(para.substr(wordStart, at - wordStart));
                    wordStart = std::string_view::npos;
                }
                if (space) {
                    if (!line.empty()) spaces += ' ';
                } else if (wide) {
                    add(para.substr(at, i - at));
                } else if (wordStart == std::string_view::npos) {
                    wordStart = at;
                }
            }
            if (wordStart != std::string_view::npos) add(para.substr(wordStart));
            // Pushed even when empty, so a blank line keeps its height and a trailing newline adds
            // one more line.
            lines.push_back(std::move(line));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

void Text::Load(const nlohmann::json& f) {
    Graphic::Load(f);
    uijson::Read(f, "text", text);
    uijson::Read(f, "font", font);
    uijson::Read(f, "fontSize", fontSize);
    alignment = static_cast<TextAnchor>(
        uijson::ReadEnum(f, "alignment", static_cast<int>(alignment),
                         {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"}));
    uijson::Read(f, "lineSpacing", lineSpacing);
    uijson::Read(f, "wrap", wrap);
    uijson::Read(f, "truncateVertical", truncateVertical);
    uijson::Read(f, "bestFit", bestFit);
    uijson::Read(f, "minSize", minSize);
    uijson::Read(f, "maxSize", maxSize);
}

TextLayout Text::LayoutFor(float width, int size) {
    TextMeasurer& m = GetTextMeasurer(world());
    TextLayout out;
    out.fontSize = size;
    out.lineHeight = m.LineHeight(static_cast<float>(size), font) * lineSpacing;
    out.lines = BreakLines(text, width, static_cast<float>(size), font, m);
    float w = 0;
    for (auto& l : out.lines) w = std::max(w, m.Width(l, static_cast<float>(size), font));
    out.size = {w, out.lineHeight * out.lines.size()};
    return out;
}

TextLayout Text::Layout() {
    Vec2 box = rectTransform().size();
    float width = wrap ? box.x : 0;
    TextLayout out;
    if (bestFit && maxSize >= minSize) {
        // The largest size whose lines fit the rect; the smallest when none does.
        int lo = std::max(1, minSize), hi = std::max(lo, maxSize);
        // Laid out before the search, so out matches lo from the start and there is a result when
        // no size fits.
        out = LayoutFor(width, lo);
        while (lo < hi) {
            // Rounds up so that lo = mid always advances: for 24 and 25 it tries 25, where
            // rounding down would retry 24 forever. The search assumes that a size above one that
            // fails fails too.
            int mid = (lo + hi + 1) / 2;
            TextLayout t = LayoutFor(width, mid);
            if (t.size.y <= box.y + 0.01f && t.size.x <= box.x + 0.01f) {
                lo = mid;
                out = std::move(t);
            } else {
                hi = mid - 1;
            }
        }
    } else {
        out = LayoutFor(width, fontSize);
    }
    if (truncateVertical && out.lineHeight > 0) {
        // Counts whole lines: a box 50 high with lines of 24 keeps two. The block's width still
        // reflects the dropped lines.
        size_t fit = static_cast<size_t>((box.y + 0.01f) / out.lineHeight);
        if (out.lines.size() > fit) {
            out.lines.resize(fit);
            out.size.y = out.lineHeight * fit;
        }
    }
    return out;
}

// Measures at fontSize even when bestFit is on; breaking just at newlines gives the longest
// paragraph's width.
float Text::preferredWidth() {
    return LayoutFor(0, fontSize).size.x;
}
float Text::preferredHeight() {
    return LayoutFor(wrap ? rectTransform().size().x : 0, fontSize).size.y;
}

}  // namespace eng
