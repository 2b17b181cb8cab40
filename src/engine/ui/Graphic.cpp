/*
 * Loads the drawn elements' fields from JSON and works out which part of its rect an image covers.
 * Sprite sizes come from a callback kept as a service on the World. DrawRect and SetNativeSize
 * both ask for them through SpriteSize and leave the rect as it is when no size is known.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/UiJson.h"

namespace eng {

namespace {
struct SpriteSizes {
    SpriteSizeSource source;
};
}  // namespace

void SetSpriteSizeSource(World& world, SpriteSizeSource source) {
    world.Service<SpriteSizes>().source = std::move(source);
}

std::optional<Vec2> SpriteSize(World& world, const std::string& sprite) {
    auto* s = world.FindService<SpriteSizes>();
    if (!s || !s->source || sprite.empty()) return std::nullopt;
    return s->source(sprite);
}

void Graphic::Load(const nlohmann::json& f) {
    uijson::Read(f, "color", color);
    // Stays negative unless the data gives an alpha. It is applied after color, so a given value
    // replaces the alpha that came with the colour.
    float a = -1;
    uijson::Read(f, "alpha", a);
    if (a >= 0) color.a = Clamp01(a);
    uijson::Read(f, "raycastTarget", raycastTarget);
    uijson::Read(f, "passThrough", passThrough);
}

void Graphic::Awake() {
    UiBehaviour::Awake();
}

void Image::Load(const nlohmann::json& f) {
    Graphic::Load(f);
    uijson::Read(f, "sprite", sprite);
    // "imageType", since a prefab's "type" may already name the component's class.
    const char* key = f.is_object() && f.contains("imageType") ? "imageType" : "type";
    if (f.is_object() && f.contains(key) && f[key] != "Image")
        type = static_cast<ImageType>(uijson::ReadEnum(f, key, static_cast<int>(type),
                                                       {"Simple", "Sliced", "Tiled", "Filled"}));
    fillMethod = static_cast<FillMethod>(
        uijson::ReadEnum(f, "fillMethod", static_cast<int>(fillMethod),
                         {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}));
    uijson::Read(f, "fillOrigin", fillOrigin);
    uijson::Read(f, "fillClockwise", fillClockwise);
    uijson::Read(f, "fillAmount", fillAmount);
    fillAmount = Clamp01(fillAmount);
    uijson::Read(f, "preserveAspect", preserveAspect);
}

Rect Image::DrawRect() {
    Rect r = rectTransform().rect();
    if (!preserveAspect) return r;
    auto native = SpriteSize(world(), sprite);
    // A zero or negative side has no usable ratio and would upset the divisions below.
    if (!native || native->x <= 0 || native->y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float want = native->x / native->y;
    Vec2 piv = rectTransform().pivot;
    // The rect is wider than the sprite's shape: keep the height and split the spare width by the
    // pivot. A 200x100 rect with a square sprite and pivot 0.5 draws 100 wide, 50 in from the
    // left.
    if (r.w / r.h > want) {
        float w = r.h * want;
        return {r.x + (r.w - w) * piv.x, r.y, w, r.h};
    }
    float h = r.w / want;
    return {r.x, r.y + (r.h - h) * piv.y, r.w, h};
}

void Image::SetNativeSize() {
    if (auto native = SpriteSize(world(), sprite)) rectTransform().SetSize(*native);
}

}  // namespace eng
