/*
 * Switches a raw food between a still picture and a looping skeleton as it goes from raw to cooked
 * to burnt. InitData fixes the prefix and level from which the later picture and skin names are
 * built, so it must run before any Play method. While the skeleton shows, the hidden still picture
 * is already set to the matching state, and CloseAnim reveals it.
 */
#include "game/foods/RawFoods.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFields.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/foods/ChildRef.h"

namespace ct {

const char* RawFoods::SkinPrefix(int id) {
    switch (id) {
        case FoodId::Patty:
            return "roubing_";
        case FoodId::Sausage:
            return "xiangchang_";
        case FoodId::RoundCakeBase:
            return "yuan_";
        case FoodId::SquareCakeBase:
            return "fang_";
        default:
            return "";
    }
}

void RawFoods::Load(const nlohmann::json& f) {
    FoodsBase::Load(f);
    int t = static_cast<int>(rawFoodType);
    eng::json_fields::Read(f, "rawFoodType", t);
    rawFoodType = static_cast<RawFoodType>(t);
    eng::json_fields::Read(f, "anim", animPath);
}

void RawFoods::Awake() {
    FoodsBase::Awake();
    if (!anim) anim = ComponentAt<eng::SkeletonAnimation>(node(), animPath);
}

void RawFoods::ShowAnim(bool show) {
    if (eng::SkeletonAnimation* a = anim.get()) a->SetEnabled(show);
}
void RawFoods::ShowSprite(bool show) {
    if (eng::SpriteRenderer* s = sprite.get()) s->SetEnabled(show);
}
void RawFoods::SetPicture(const std::string& name) {
    if (eng::SpriteRenderer* s = sprite.get()) s->sprite = name;
}

void RawFoods::InitData() {
    // The base call comes first because it sets lv, which ends the picture name: a patty at level
    // 2 becomes "roubing_sheng_2".
    FoodsBase::InitData();
    skinNamePath = SkinPrefix(Id());
    ShowAnim(false);
    ShowSprite(true);
    SetPicture(skinNamePath + "sheng_" + std::to_string(lv));
}

void RawFoods::SetLayer(const std::string& sortingName, int order) {
    FoodsBase::SetLayer(sortingName, order);
    // Picture and skeleton share one layer and order, so swapping them does not change the depth.
    SetSpriteLayer(sortingName, order);
    if (eng::SkeletonAnimation* a = anim.get()) {
        a->sortingLayer = sortingName;
        a->sortingOrder = order;
    }
}

void RawFoods::PlayCooking() {
    ShowAnim(true);
    if (eng::SkeletonAnimation* a = anim.get()) {
        // The skin name has no state word, so a level 2 patty uses "roubing_2". It is chosen only
        // here, and the cooked and burnt animations set no skin of their own.
        a->SetSkin(skinNamePath + std::to_string(lv));
        a->SetAnimation(0, "cook", true);
    }
    ShowSprite(false);
}

void RawFoods::PlayCookEnd() {
    ShowAnim(true);
    if (eng::SkeletonAnimation* a = anim.get()) a->SetAnimation(0, "cooked", true);
    // Set while hidden, so taking the food off the heat shows it cooked.
    SetPicture(skinNamePath + "shu_" + std::to_string(lv));
    ShowSprite(false);
}

// Does not switch the skeleton on; it relies on an earlier PlayCooking or PlayCookEnd having done
// so.
void RawFoods::PlayScorch() {
    if (eng::SkeletonAnimation* a = anim.get()) a->SetAnimation(0, "Scorch", true);
    // Burnt meat has one picture for every level; a burnt cake keeps its level's.
    SetPicture(rawFoodType == RawFoodType::Cake ? skinNamePath + "hu_" + std::to_string(lv)
                                                : skinNamePath + "hu");
    ShowSprite(false);
}

// Shows whichever picture was set last, so it fits a raw, cooked or burnt food alike.
void RawFoods::CloseAnim() {
    ShowSprite(true);
    if (eng::SkeletonAnimation* a = anim.get()) a->ClearTracks();
    ShowAnim(false);
}

}  // namespace ct
