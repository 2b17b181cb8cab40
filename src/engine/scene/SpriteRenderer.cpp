/*
 * Reads a sprite renderer's own fields from JSON after the base class has read the common ones.
 */
#include "engine/scene/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"

namespace eng {

void SpriteRenderer::Load(const nlohmann::json& f) {
    Renderer::Load(f);
    json_fields::Read(f, "sprite", sprite);
    json_fields::Read(f, "flipX", flipX);
    json_fields::Read(f, "flipY", flipY);
    std::string mode;
    json_fields::Read(f, "drawMode", mode);
    // A name that matches neither mode leaves drawMode as it was; fillMethod below works the same
    // way.
    if (mode == "Simple")
        drawMode = SpriteDrawMode::Simple;
    else if (mode == "Sliced")
        drawMode = SpriteDrawMode::Sliced;
    json_fields::ReadVec2(f, "size", size);
    std::string fill;
    json_fields::Read(f, "fillMethod", fill);
    if (fill == "Horizontal")
        fillMethod = SpriteFillMethod::Horizontal;
    else if (fill == "Vertical")
        fillMethod = SpriteFillMethod::Vertical;
    else if (fill == "Radial360")
        fillMethod = SpriteFillMethod::Radial360;
    else if (fill == "None")
        fillMethod = SpriteFillMethod::None;
    json_fields::Read(f, "fillOrigin", fillOrigin);
    json_fields::Read(f, "fillClockwise", fillClockwise);
    // Read into a local so the value passes through SetFillAmount's clamp: 1.5 is stored as 1 and
    // -0.2 as 0.
    float amount = fillAmount;
    json_fields::Read(f, "fillAmount", amount);
    SetFillAmount(amount);
}

}  // namespace eng
