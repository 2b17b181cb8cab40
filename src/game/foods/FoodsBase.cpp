/*
 * Turns a food's prefab fields into a working food: its pictures, its table record, the player's
 * level of it, and from these its drawing order and price. The steps build on each other: Load
 * reads the paths that Awake resolves, InitData passes the record's component ids to the layered
 * picture Awake found, and GetFoodPrice needs the record and level that InitData stored.
 */
#include "game/foods/FoodsBase.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/config/DataManager.h"
#include "game/config/Recipe.h"
#include "game/core/CFunc.h"
#include "game/foods/ChildRef.h"
#include "game/foods/FoodsSpriteCtrl.h"
#include "game/foods/KitchenRecord.h"

namespace ct {

namespace jf = eng::json_fields;

void FoodsBase::Load(const nlohmann::json& f) {
    Behaviour::Load(f);
    jf::Read(f, "id", _id);
    jf::Read(f, "isComposite", isComposite);
    int v = static_cast<int>(foodState);
    jf::Read(f, "foodState", v);
    foodState = static_cast<FoodState>(v);
    v = static_cast<int>(syntheticFoods);
    jf::Read(f, "syntheticFoods", v);
    syntheticFoods = static_cast<SyntheticFoods>(v);
    jf::Read(f, "lv", lv);
    jf::Read(f, "spritePath", spritePath);
    jf::Read(f, "foodSpritePath", foodSpritePath);
}

void FoodsBase::Awake() {
    if (!sprite) sprite = ComponentAt<eng::SpriteRenderer>(node(), spritePath);
    if (!foodSprite && !foodSpritePath.empty())
        foodSprite = ComponentAt<FoodsSpriteCtrl>(node(), foodSpritePath);
}

// An id missing from the table leaves data untouched, so HasData stays false on a new food. The
// level already held, such as the prefab's, is the fallback when the player's record has none.
void FoodsBase::InitData() {
    const auto& foods = DataManager::Instance().foodDic;
    if (auto it = foods.find(Id()); it != foods.end()) data = it->second;
    lv = PlayerFoodLevel(Id(), lv);
    if (FoodsSpriteCtrl* fs = foodSprite.get()) fs->InitDataHelper(data.compositeId);
}

void FoodsBase::SetLayer(const std::string&, int order) {
    layer = order;
}

// Without a layered picture nothing changes, not even layer. With one, its layers are drawn above
// the given order: three layers at order 10 get 13, 12 and 11, first on top.
void FoodsBase::SetSortingLayerName(const std::string& sortingName, int order) {
    if (FoodsSpriteCtrl* fs = foodSprite.get()) {
        fs->SetSortingLayerName(sortingName, order);
        layer = order;
    }
}

void FoodsBase::SetSpriteLayer(const std::string& sortingName, int order) {
    if (eng::SpriteRenderer* s = sprite.get()) {
        s->sortingLayerName = sortingName;
        s->sortingOrder = order;
    }
}

bool FoodsBase::IsHaveSyntheticCooked() const {
    return isComposite && !FoodId::IsRawCookable(Id()) &&
           syntheticFoods != SyntheticFoods::MilkyTea;
}

namespace {
// The table's price of a food at a level; 0 and a log line when the table cannot say.
int PriceAt(const FoodData& food, int level) {
    // Levels count from 1 and the list from 0, so level 1 reads priceAry[0]; level 0 gives -1 and
    // is caught below.
    int i = level - 1;
    if (i < 0 || i >= static_cast<int>(food.priceAry.size())) {
        eng::Log::Error("食物价格缺失: id " + std::to_string(food.id) + " lv " +
                        std::to_string(level));
        return 0;
    }
    return food.priceAry[i];
}
}  // namespace

int FoodsBase::GetFoodPrice() const {
    if (!HasData()) {
        eng::Log::Error("食物表中没有此食物: id " + std::to_string(Id()));
        return 0;
    }
    // "-1" marks a food without parts, which is priced from its own list at lv.
    if (data.compositeId == "-1") return PriceAt(data, lv);
    // A dish costs what its parts cost at the player's levels, whatever its own price list says.
    const auto& foods = DataManager::Instance().foodDic;
    int sum = 0;
    for (const std::string& part : SplitIds(data.compositeId)) {
        int partId = CFunc::ObjToInt32(part);
        auto it = foods.find(partId);
        if (it == foods.end()) {
            eng::Log::Error("食物表中没有此食物: id " + part);
            // An unknown part is logged and adds nothing; the other parts still count towards the
            // sum.
            continue;
        }
        // A part the player has no level for is priced at level 1.
        sum += PriceAt(it->second, PlayerFoodLevel(partId, 1));
    }
    return sum;
}

}  // namespace ct
