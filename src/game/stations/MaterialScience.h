// A supply station: hands out a new food (raw patties, cake bases, snacks) or adds its
// ingredient to a food the cook holds (bun, creams, pearls).
#pragma once

#include "game/core/FoodTypes.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

class FoodsBase;

class MaterialScience : public CraftingTableBase {
  public:
    int foodsTemplate = -1;     // the food id of the template it hands out; -1: by station name
    std::string skinName;       // skin prefix
    eng::Ref<FoodsBase> foods;  // the last food it made
    eng::Ref<PlayerController> player;
    MaterialScienceType materialType = MaterialScienceType::Finished;
    bool materialTypeSet = false;  // the prefab said; otherwise it follows the station name

    void Load(const nlohmann::json& fields) override;

    void Init() override;
    void InitAnimation() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void CloseCheckmarks() override;

    void PickUpFood();
    void PlayAudio();
    // The ingredient a Synthetic station adds: the first food of its upgrade record, or -1.
    int IngredientId() const;
    // The usual kind and template of a supply by its name: buns, creams and pearls add their
    // ingredient, every other supply hands out its food (-1 where no id is fixed).
    static MaterialScienceType DefaultType(CraftingName name);
    static int DefaultTemplate(CraftingName name);
};

}  // namespace ct
