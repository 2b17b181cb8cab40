/*
 * Drives a drink's skeleton animation: Awake finds it, InitData picks the skin and measures the
 * "work" loop, and the play methods start or stop tracks. InitData must run before PlayWork, which
 * scales its speed from that measured length. Without a skeleton these steps are skipped.
 */
#include "game/foods/DrinksFood.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "game/foods/ChildRef.h"

namespace ct {

const char* DrinksFood::SkinPrefix(int id) {
    switch (id) {
        case FoodId::Cola:
            return "kele_";
        case FoodId::OrangeJuice:
            return "chengzhi_";
        case FoodId::OrangeJuice2:
            return "cz_";
        case FoodId::WatermelonJuice:
            return "xgz_";
        default:
            return "";
    }
}

void DrinksFood::Load(const nlohmann::json& f) {
    FoodsBase::Load(f);
    eng::json_fields::Read(f, "anim", animPath);
}

void DrinksFood::Awake() {
    FoodsBase::Awake();
    // A reference that is already set wins over the path.
    if (!anim) anim = ComponentAt<eng::SkeletonAnimation>(node(), animPath);
}

void DrinksFood::InitData() {
    FoodsBase::InitData();
    skinNamePath = SkinPrefix(Id());
    if (eng::SkeletonAnimation* a = anim.get()) {
        // The skin name is prefix plus level, so a cola at level 2 uses "kele_2".
        a->SetSkin(skinNamePath + std::to_string(lv));
        workTimeAsset = a->AnimationDuration("work");
    }
}

void DrinksFood::SetLayer(const std::string& sortingName, int order) {
    FoodsBase::SetLayer(sortingName, order);
    // Sprites and skeleton get the same layer and order, so the drink sorts as one object.
    SetSpriteLayer(sortingName, order);
    if (eng::SkeletonAnimation* a = anim.get()) {
        a->sortingLayer = sortingName;
        a->sortingOrder = order;
    }
}

void DrinksFood::PlayWork(float tableTime) {
    eng::SkeletonAnimation* a = anim.get();
    if (!a) return;
    auto entry = a->SetAnimation(0, "work", true);
    // A zero make time would divide by zero: play at normal speed instead.
    if (entry && tableTime > 0) entry->timeScale = workTimeAsset / tableTime;
}

void DrinksFood::PlayComplete() {
    if (eng::SkeletonAnimation* a = anim.get()) {
        auto entry = a->SetAnimation(0, "complete", false);
        if (entry) entry->timeScale = 1;
    }
}

void DrinksFood::PlayComplete1() {
    PlayComplete();
}

void DrinksFood::StopAnim() {
    if (eng::SkeletonAnimation* a = anim.get()) {
        a->SetToSetupPose();
        a->ClearTracks();
    }
}

}  // namespace ct
