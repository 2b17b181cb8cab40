// Interface text: size, colour, alignment, wrapping and best fit. Measuring goes through a
// replaceable measurer; the default guesses widths well enough for headless runs and the
// font-backed front end installs its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// 0 left / 0.5 centre / 1 right and 0 bottom / 0.5 middle / 1 top.
Vec2 AnchorFraction(TextAnchor a);

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width of one line of UTF-8 text at a font size, in the same units as the size.
    virtual float Width(std::string_view text, float fontSize, const std::string& font) = 0;
    virtual float LineHeight(float fontSize, const std::string& font) = 0;
};
// Wide (CJK) characters one em, others about half an em.
class DefaultTextMeasurer : public TextMeasurer {
  public:
    float Width(std::string_view text, float fontSize, const std::string& font) override;
    float LineHeight(float fontSize, const std::string& font) override;
};
void SetTextMeasurer(World& world, std::shared_ptr<TextMeasurer> measurer);
TextMeasurer& GetTextMeasurer(World& world);

struct TextLayout {
    std::vector<std::string> lines;
    int fontSize = 0;  // after best fit
    float lineHeight = 0;
    Vec2 size;  // of the laid-out block
};

class Text : public Graphic {
  public:
    std::string text;
    std::string font;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;               // else lines run past the rect
    bool truncateVertical = false;  // drop lines that do not fit
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    Text() { raycastTarget = false; }
    void Load(const nlohmann::json& fields) override;
    void SetText(std::string t) { text = std::move(t); }

    // Lines as drawn in the current rect.
    TextLayout Layout();
    // Lines for a width (<= 0: no wrapping) at a font size.
    TextLayout LayoutFor(float width, int size);
    float preferredWidth();
    float preferredHeight();  // at the current width
};

// Breaks UTF-8 text into lines no wider than maxWidth (explicit newlines always break; words
// break at spaces, wide characters anywhere). maxWidth <= 0 breaks only at newlines.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, float fontSize,
                                    const std::string& font, TextMeasurer& m);

}  // namespace eng
