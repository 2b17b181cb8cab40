// Patties, sausages and cake bases: foods that cook on a station and burn if left there, shown
// as a still picture in hand and as an animation while cooking.
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "game/foods/FoodsBase.h"

namespace ct {

class RawFoods : public FoodsBase {
  public:
    eng::Ref<eng::SkeletonAnimation> anim;
    std::string skinNamePath;
    RawFoodType rawFoodType = RawFoodType::Meat;
    std::string animPath = "Anim";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void InitData() override;
    void SetLayer(const std::string& sortingName, int order) override;

    void PlayCooking();
    void PlayCookEnd();
    void PlayScorch();
    void CloseAnim();

    // The skin prefix of a raw food id ("roubing_"), empty for other ids.
    static const char* SkinPrefix(int id);

  private:
    void ShowAnim(bool show);
    void ShowSprite(bool show);
    void SetPicture(const std::string& name);
};

}  // namespace ct
