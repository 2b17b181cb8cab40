// Base of every food object the cook handles: its id and table record, level, cooking state,
// dish family, picture and drawing order, and its price.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/config/TableRecords.h"
#include "game/core/FoodTypes.h"

namespace eng {
class SpriteRenderer;
}

namespace ct {

class FoodsSpriteCtrl;

class FoodsBase : public eng::Behaviour {
  public:
    int _id = 0;
    eng::Ref<FoodsSpriteCtrl> foodSprite;  // the layered picture of a composite dish
    eng::Ref<eng::SpriteRenderer> sprite;  // the single picture
    int lv = 1;
    FoodData data;  // id 0 while the food table has no record for this id
    bool isComposite = false;
    FoodState foodState = FoodState::Edible;
    SyntheticFoods syntheticFoods = SyntheticFoods::None;
    int layer = 0;

    // Prefab paths of the pictures below this node.
    std::string spritePath = "Sprite";
    std::string foodSpritePath;

    int Id() const { return _id; }
    bool HasData() const { return data.id != 0; }

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    virtual void InitData();
    virtual void SetLayer(const std::string& sortingName, int order);
    virtual void SetSortingLayerName(const std::string& sortingName, int layer);

    // An open dish: can still take an ingredient, and is neither a raw cookable nor milky tea.
    bool IsHaveSyntheticCooked() const;
    int GetFoodPrice() const;

  protected:
    // Puts the single picture on a sorting layer and order.
    void SetSpriteLayer(const std::string& sortingName, int order);
};

}  // namespace ct
