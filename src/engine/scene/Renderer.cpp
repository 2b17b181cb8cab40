/*
 * Loads the fields common to renderers from JSON and turns the sorting layer name into an index,
 * remembering the last lookup.
 */
#include "engine/scene/Renderer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/World.h"

namespace eng {

void Renderer::Load(const nlohmann::json& f) {
    json_fields::ReadColor(f, "color", color);
    json_fields::Read(f, "sortingLayerName", sortingLayerName);
    json_fields::Read(f, "sortingOrder", sortingOrder);
    json_fields::Read(f, "static", isStatic);
    SetEnabled(json_fields::ReadEnabled(f, enabled()));
}

int Renderer::sortingLayerIndex() const {
    return SortingLayerIndexIn(SortingLayers::Of(world()));
}

int Renderer::SortingLayerIndexIn(const SortingLayers& layers) const {
    // The name is a public field that can change without notice, so it is compared on each call.
    // The cached version starts at 0 and a SortingLayers at 1, which forces the first lookup.
    if (cachedVersion_ != layers.version() || cachedName_ != sortingLayerName) {
        cachedName_ = sortingLayerName;
        cachedVersion_ = layers.version();
        cachedIndex_ = layers.SortIndex(sortingLayerName);
    }
    return cachedIndex_;
}

}  // namespace eng
