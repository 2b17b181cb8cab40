/*
 * Reads a seat's prefab fields, then looks up its coin trail by the child name those fields may
 * have replaced, so Load has to come before Awake.
 */
#include "game/characters/BarSeat.h"

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"

namespace ct {

void BarSeat::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "_seatIndex", _seatIndex);
    eng::json_fields::Read(f, "_spriteLayer", _spriteLayer);
    eng::json_fields::Read(f, "_trailEffect", trailName_);
}

void BarSeat::Awake() {
    if (_trailEffect || trailName_.empty()) return;
    if (eng::Node* n = node().Find(trailName_))
        _trailEffect = n->GetComponent<eng::ParticleSystem>();
}

}  // namespace ct
