#include "frontend/EngineHooks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frontend/TextCache.h"

namespace fe {

namespace {

// Sizes are measured at the nearest whole pixel size and scaled back, so fractional canvas
// sizes measure in proportion.
class FontTextMeasurer : public eng::TextMeasurer {
  public:
    explicit FontTextMeasurer(TextCache& text) : text_(text) {}

    // The layout measures every text each frame, word by word: widths are kept.
    float Width(std::string_view text, float fontSize, const std::string&) override {
        int px = PixelSize(fontSize);
        if (px <= 0 || text.empty()) return 0;
        key_.assign(text);
        key_ += '\0';
        key_ += std::to_string(px);
        auto it = widths_.find(key_);
        if (it == widths_.end()) {
            if (widths_.size() >= kMaxWidths) widths_.clear();
            int w = 0, h = 0;
            text_.Measure(std::string(text), px, 0, w, h);
            it = widths_.emplace(key_, w).first;
        }
        return static_cast<float>(it->second) * fontSize / static_cast<float>(px);
    }
    float LineHeight(float fontSize, const std::string&) override {
        int px = PixelSize(fontSize);
        if (px <= 0) return 0;
        return static_cast<float>(text_.LineSkip(px)) * fontSize / static_cast<float>(px);
    }

  private:
    static int PixelSize(float size) {
        return size > 0 ? std::max(1, static_cast<int>(std::lround(size))) : 0;
    }
    static constexpr size_t kMaxWidths = 8192;
    TextCache& text_;
    std::unordered_map<std::string, int> widths_;
    std::string key_;
};

}  // namespace

void InstallEngineHooks(eng::World& world, TextCache& text) {
    if (text.fontFound()) eng::SetTextMeasurer(world, std::make_shared<FontTextMeasurer>(text));
    // Canvas units are art pixels: a sprite's native size is its size in the atlas image.
    eng::World* w = &world;
    eng::SetSpriteSizeSource(world, [w](const std::string& sprite) -> std::optional<eng::Vec2> {
        const eng::SpriteFrame* f = eng::SpriteAtlases::Of(*w).Find(sprite);
        if (!f) return std::nullopt;
        return eng::Vec2{static_cast<float>(f->w), static_cast<float>(f->h)};
    });
}

void RemoveEngineHooks(eng::World& world) {
    eng::SetTextMeasurer(world, std::make_shared<eng::DefaultTextMeasurer>());
}

}  // namespace fe
