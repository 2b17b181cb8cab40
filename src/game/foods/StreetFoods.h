// Snacks and dishes with their own picture kinds: a snack is one picture by level; a dish
// assembled from parts may play a one-shot animation when it is made.
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "game/foods/FoodsBase.h"

namespace ct {

class StreetFoods : public FoodsBase {
  public:
    std::string spriteName;  // picture name prefix

    void Load(const nlohmann::json& fields) override;
    void InitData() override;
    void SetLayer(const std::string& sortingName, int order) override;
};

class SynthesisFoods : public FoodsBase {
  public:
    eng::Ref<eng::SkeletonAnimation> anim;
    std::string animPath;  // empty: no animation

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void SetSortingLayerName(const std::string& sortingName, int layer) override;
    void PlayAnim();
};

}  // namespace ct
