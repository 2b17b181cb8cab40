// A tray: parks one food so the cook can free a hand, and hands it back on the next tap.
#pragma once

#include "game/stations/CraftingTableBase.h"

namespace eng {
class SpriteRenderer;
}

namespace ct {

class FoodsBase;
class PlayerController;

class PlaceTable : public CraftingTableBase {
  public:
    eng::Ref<eng::Node> spawn;             // where the food sits
    eng::Ref<eng::SpriteRenderer> sprite;  // the tray picture; the food is drawn above it
    eng::Ref<FoodsBase> currentFoods;
    eng::Ref<PlayerController> player;

    std::string spawnPath = "spawn", spritePath = "";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void Init() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void ResetCraftingTable() override;
    void CloseCheckmarks() override;
    std::vector<const FoodsBase*> HeldFoods() const override;

    void PlaceTableCtrl();
    void PickUpFood();

  private:
    void PutDown();
};

}  // namespace ct
