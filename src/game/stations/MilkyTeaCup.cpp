/*
 * Keeps one cup's state and look in step and hands its tea to the cook. The cup starts empty, and
 * a tap walks the cook over; Arrived then checks that the cup is Full and the hands can take a
 * food, creates the tea and empties the cup. Filling is done from outside, by setting cupType and
 * calling PlayFullAnim, since the animation methods do not touch the state.
 */
#include "game/stations/MilkyTeaCup.h"

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/ChildRef.h"
#include "game/foods/FoodTemplates.h"
#include "game/foods/FoodsBase.h"
#include "game/foods/KitchenRecord.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

void MilkyTeaCup::Load(const nlohmann::json& f) {
    namespace jf = eng::json_fields;
    jf::Read(f, "milkTeaTemplate", milkTeaTemplate);
    jf::Read(f, "anim", animPath);
    jf::Read(f, "checkmarks", checkmarksPath);
    jf::Read(f, "picture", picturePath);
    jf::Read(f, "picturePrefix", picturePrefix);
}

void MilkyTeaCup::Awake() {
    // A ref that is already set is kept; the path is used only to fill an empty one.
    if (!anim && !animPath.empty()) anim = ComponentAt<eng::SkeletonAnimation>(node(), animPath);
    if (!checkmarks && !checkmarksPath.empty()) checkmarks = node().Find(checkmarksPath);
    if (!picture) picture = ComponentAt<eng::SpriteRenderer>(node(), picturePath);
}

void MilkyTeaCup::Init() {
    // Has to come before the skin and PlayNullAnim, which both build names from lv.
    lv = PlayerCraftingLevel(kCupUpgradeId, lv);
    if (eng::SkeletonAnimation* a = anim.get(); a && a->valid()) a->SetSkin(std::to_string(lv));
    cupType = CupType::Null;
    PlayNullAnim();
}

void MilkyTeaCup::Play(const char* animation, const char* pictureKind) {
    if (eng::SkeletonAnimation* a = anim.get(); a && a->valid()) {
        a->SetSkin(std::to_string(lv));
        a->SetAnimation(0, animation, false);
    }
    // At level 2 with the default prefix, a full cup shows "naichabei_man_2" and an empty one
    // "naichabei_kong_2". Skeleton and picture are updated independently, so a cup may have
    // either, both or neither.
    if (eng::SpriteRenderer* p = picture.get())
        p->sprite = picturePrefix + pictureKind + std::to_string(lv);
}

void MilkyTeaCup::PlayNullAnim() {
    Play("kong_steady", "kong_");
}

void MilkyTeaCup::PlayFullAnim() {
    Play("wan", "man_");
}

void MilkyTeaCup::ResetCup() {
    cupType = CupType::Null;
    PlayNullAnim();
}

void MilkyTeaCup::Click(PlayerController* player, Action, Action noviceCallBack) {
    if (!CraftingTableBase::IsClickAllowed()) return;
    if (!player) return;
    if (eng::Node* m = checkmarks.get()) m->SetActive(true);
    // The walk ends later, when the cup or the cook may be gone. Refs let the callback notice
    // that: a lost cup skips Arrived, and a lost cook reaches it as null.
    eng::Ref<MilkyTeaCup> self(this);
    eng::Ref<PlayerController> cook(player);
    player->Move(node().position(), [self, cook, noviceCallBack] {
        if (self) self->Arrived(cook.get(), noviceCallBack);
    });
}

void MilkyTeaCup::Arrived(PlayerController* player, const Action& noviceCallBack) {
    if (eng::Node* m = checkmarks.get()) m->SetActive(false);
    // Fullness is tested on arrival, not at the tap, because the cup may be filled or emptied
    // during the walk. When a check fails, the cup stays as it is and the tutorial callback does
    // not run.
    if (cupType != CupType::Full || !player || !player->hands || !player->IsPickUpFood()) return;
    FoodsBase* tea = CreateFood(world(), milkTeaTemplate, &node());
    // Returning before cupType changes keeps the cup Full, so a failed creation does not use up
    // the tea.
    if (!tea) return;
    tea->InitData();
    player->hands->PickUpFoods(tea);
    cupType = CupType::Null;
    PlayNullAnim();
    if (noviceCallBack) noviceCallBack();
}

}  // namespace ct
