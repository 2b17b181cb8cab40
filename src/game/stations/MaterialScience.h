// A supply station: hands out a new food (raw patties, cake bases, snacks) or adds its
// ingredient to a food the cook holds (bun, creams, pearls).
#pragma once

#include "game/foods/FoodTypes.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

class FoodsBase;

class MaterialScience : public CraftingTableBase {
  public:
    int foodsTemplate = 0;      // the food id of the template it hands out
    std::string skinName;       // skin prefix
    eng::Ref<FoodsBase> foods;  // the last food it made
    eng::Ref<PlayerController> player;
    MaterialScienceType materialType = MaterialScienceType::Finished;

    void Load(const nlohmann::json& fields) override;

    void Init() override;
    void InitAnimation() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void CloseCheckmarks() override;

    void PickUpFood();
    void PlayAudio();
    // The ingredient a Synthetic station adds: the first food of its upgrade record, or -1.
    int IngredientId() const;
};

}  // namespace ct
