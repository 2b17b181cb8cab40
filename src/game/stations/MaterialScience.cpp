/*
 * Carries a tap on a supply station from the walk to the hand-over. Init settles the kind of
 * station and its template, and Click sends the cook over. On arrival PickUpFood takes one of two
 * paths: a Synthetic station passes its ingredient id to the hands, while the others build a food
 * from the template and give it to them. A refusal on either path ends quietly or with a log line,
 * and the tutorial callback still runs.
 */
#include "game/stations/MaterialScience.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/foods/FoodTemplates.h"
#include "game/foods/FoodsBase.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
// Station ids, compared with id and not with the ingredient ids from the upgrade record.
constexpr int kPearls = 20, kWhiteCream = 23, kDarkCream = 24;
}

void MaterialScience::Load(const nlohmann::json& f) {
    CraftingTableBase::Load(f);
    namespace jf = eng::json_fields;
    jf::Read(f, "foodsTemplate", foodsTemplate);
    jf::Read(f, "skinName", skinName);
    if (auto it = f.find("materialType"); it != f.end() && it->is_number_integer()) {
        materialType = static_cast<MaterialScienceType>(it->get<int>());
        // The flag is needed because Finished is also the field's initial value, so the value
        // alone cannot tell a prefab's choice from no choice. A materialType that is not an
        // integer counts as unset.
        materialTypeSet = true;
    }
}

MaterialScienceType MaterialScience::DefaultType(CraftingName name) {
    switch (name) {
        case CraftingName::MianBao:
        case CraftingName::BaiNaiYou:
        case CraftingName::HeiNaiYou:
        case CraftingName::ZhenZhu:
            return MaterialScienceType::Synthetic;
        default:
            return MaterialScienceType::Finished;
    }
}

int MaterialScience::DefaultTemplate(CraftingName name) {
    switch (name) {
        case CraftingName::RouBing:
            return FoodId::Patty;
        case CraftingName::XiangChang:
            return FoodId::Sausage;
        case CraftingName::YuanDanGao:
            return FoodId::RoundCakeBase;
        case CraftingName::FangDanGao:
            return FoodId::SquareCakeBase;
        case CraftingName::XiaoChi_ShuTiao:
            return FoodId::Fries;
        case CraftingName::XiaoChi_ShuPian:
            return FoodId::Crisps;
        case CraftingName::XiaoChi_JiKuai:
            return FoodId::Nuggets;
        default:
            return -1;
    }
}

void MaterialScience::Init() {
    CraftingTableBase::Init();
    LoadData();
    if (!materialTypeSet) materialType = DefaultType(craftingName);
    // Prefab values win, and the name fills in only what is missing: a RouBing station without a
    // template gets FoodId::Patty, while one loaded with 5 keeps 5. A name with no default stays
    // at -1, which PickUpFood logs and refuses.
    if (foodsTemplate < 0) foodsTemplate = DefaultTemplate(craftingName);
    ApplyLevelSprite();
}

void MaterialScience::InitAnimation() {
    eng::SkeletonAnimation* a = anim.get();
    if (!a) return;
    // The skin name has to be set before Initialize, which builds the skeleton with it.
    a->initialSkinName = skinName + "_" + std::to_string(lv);
    a->Initialize(true);
}

void MaterialScience::Click(PlayerController* p, Action, Action noviceCallBack) {
    if (!IsClickAllowed()) return;
    player = p;
    if (eng::SkeletonAnimation* a = anim.get()) a->SetAnimation(0, "click", false);
    CheckmarksShow(checkmarks.get(), true);
    MoveHere(p, [this, noviceCallBack] {
        // The mark is cleared first, so it goes away whether or not PickUpFood hands anything
        // over.
        CheckmarksShow(checkmarks.get(), false);
        PickUpFood();
        PlayAudio();
        if (noviceCallBack) noviceCallBack();
    });
}

int MaterialScience::IngredientId() const {
    if (data.foodIdAry.empty()) {
        eng::Log::Error("厨具没有配料: id " + std::to_string(id));
        return -1;
    }
    return data.foodIdAry.front();
}

void MaterialScience::PickUpFood() {
    PlayerController* p = player.get();
    if (!p || !p->hands) return;
    PlayerHands& hands = *p->hands;
    if (materialType == MaterialScienceType::Synthetic) {
        int c = IngredientId();
        if (c < 0) return;
        // Stations 23 and 24 go through SyntheticCake and the other Synthetic ones through
        // Synthetic, though both calls take the same ingredient id.
        if (id == kWhiteCream || id == kDarkCream)
            hands.SyntheticCake(c);
        else
            hands.Synthetic(c);
        return;
    }
    // Asked before the food is created, so a refused pick-up leaves no stray food under the
    // station.
    if (!p->IsPickUpFood()) return;
    if (foodsTemplate < 0) {
        eng::Log::Error("厨具没有食物模板: " + node().name);
        return;
    }
    FoodsBase* food = CreateFood(world(), foodsTemplate, &node());
    if (!food) return;
    food->InitData();
    foods = food;
    hands.PickUpFoods(food);
}

void MaterialScience::PlayAudio() {
    // Runs after PickUpFood without knowing its outcome, so at these three stations the sound
    // plays even when nothing was added.
    if (id == kPearls || id == kWhiteCream || id == kDarkCream) PlaySound("tool_peiliaonian");
}

void MaterialScience::CloseCheckmarks() {
    CheckmarksShow(checkmarks.get(), false);
}

}  // namespace ct
