/*
 * Gives snacks a picture chosen by level and lets assembled dishes play a one-shot animation,
 * leaving the record, level and price to the base class.
 */
#include "game/foods/StreetFoods.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/foods/ChildRef.h"

namespace ct {

void StreetFoods::Load(const nlohmann::json& f) {
    FoodsBase::Load(f);
    eng::json_fields::Read(f, "spriteName", spriteName);
}

void StreetFoods::InitData() {
    // The base call must come first, as it settles lv: the prefix followed by 3 is the level 3
    // picture.
    FoodsBase::InitData();
    if (eng::SpriteRenderer* s = sprite.get()) s->sprite = spriteName + std::to_string(lv);
}

void StreetFoods::SetLayer(const std::string& sortingName, int order) {
    FoodsBase::SetLayer(sortingName, order);
    SetSpriteLayer(sortingName, order);
}

void SynthesisFoods::Load(const nlohmann::json& f) {
    FoodsBase::Load(f);
    eng::json_fields::Read(f, "anim", animPath);
}

void SynthesisFoods::Awake() {
    FoodsBase::Awake();
    // An empty path leaves the reference null, and PlayAnim then does nothing.
    if (!anim && !animPath.empty()) anim = ComponentAt<eng::SkeletonAnimation>(node(), animPath);
}

void SynthesisFoods::SetSortingLayerName(const std::string& sortingName, int layer) {
    FoodsBase::SetSortingLayerName(sortingName, layer);
}

void SynthesisFoods::PlayAnim() {
    eng::SkeletonAnimation* a = anim.get();
    // Plays the animation the skeleton already names, once and without looping.
    if (a && !a->animationName.empty()) a->SetAnimation(0, a->animationName, false);
}

}  // namespace ct
