/*
 * Loads a slot's fields, clearing raycastTarget after the base load, whatever that left there.
 */
#include "engine/ui/WorldLayerSlot.h"

#include <nlohmann/json.hpp>

#include "engine/ui/UiJson.h"

namespace eng {

void WorldLayerSlot::Load(const nlohmann::json& f) {
    Graphic::Load(f);
    raycastTarget = false;
    uijson::Read(f, "sortingLayer", sortingLayer);
}

}  // namespace eng
