/*
 * Ties a seat to the decoration point that provides it and tells whether the seat can be used
 * right now. Load only records the path; Awake looks the node up once, so the node must already
 * exist in the tree by then.
 */
#include "game/characters/StrollPoints.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/StrollGuest.h"
#include "game/level/Restaurant.h"

namespace ct {

void SitAiPoint::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "_isLeft", _isLeft);
    eng::json_fields::Read(f, "_bindPoint", bindPath_);
}

void SitAiPoint::Awake() {
    if (bindPath_.empty() || _bindPoint) return;
    Restaurant* r = node().GetComponentInParent<Restaurant>();
    eng::Node* base = r ? &r->node() : world().root();
    _bindPoint = base->Find(bindPath_);
    if (!_bindPoint)
        eng::Log::Error("SitAiPoint " + node().name + ": no point \"" + bindPath_ + "\"");
}

bool SitAiPoint::IsUsable() const {
    // A path that did not resolve still counts as a bind point, so such a seat stays unusable
    // instead of passing for a plain one.
    if (!HasBindPoint()) return true;
    eng::Node* p = _bindPoint.get();
    if (!p) return false;
    auto* sprite = p->GetComponentInChildren<eng::SpriteRenderer>(true);
    return sprite && !sprite->sprite.empty();
}

}  // namespace ct
