// A drink poured at a drink station: its cup animation fills in the station's make time.
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "game/foods/FoodsBase.h"

namespace ct {

class DrinksFood : public FoodsBase {
  public:
    eng::Ref<eng::SkeletonAnimation> anim;
    std::string skinNamePath;
    float workTimeAsset = 0;  // seconds of one "work" loop
    std::string animPath = "Anim";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void InitData() override;
    void SetLayer(const std::string& sortingName, int order) override;

    // Plays "work" so that one loop lasts tableTime seconds.
    void PlayWork(float tableTime);
    void PlayComplete();
    void PlayComplete1();
    void StopAnim();

    static const char* SkinPrefix(int id);
};

}  // namespace ct
