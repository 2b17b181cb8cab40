/*
 * Fills a text label from its JSON fields on top of what the Renderer base loads.
 */
#include "engine/scene/WorldText.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"

namespace eng {

void WorldText::Load(const nlohmann::json& f) {
    Renderer::Load(f);
    json_fields::Read(f, "text", text);
    json_fields::Read(f, "fontSize", fontSize);
    std::string a;
    json_fields::Read(f, "alignment", a);
    // Any name other than these three leaves the alignment as it was.
    if (a == "Left")
        alignment = WorldTextAlign::Left;
    else if (a == "Center")
        alignment = WorldTextAlign::Center;
    else if (a == "Right")
        alignment = WorldTextAlign::Right;
}

}  // namespace eng
