// A drink machine (cola, orange juice, watermelon juice): pours one drink per tap and holds it,
// unspoilt, until the cook takes it. Every pending tap shows its own tap mark.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/stations/CraftingTableBase.h"

namespace eng {
class Routine;
}

namespace ct {

class DrinksFood;

class BeverageMachine : public CraftingTableBase {
  public:
    eng::Ref<eng::Node> drankSpawnPoint;
    int drinkTemplate = -1;  // the drink's food id; -1: by the station's name
    std::string drinkName;   // skin prefix of the machine's animation
    eng::Ref<CraftingTimer> craftingTimer;
    std::vector<eng::Ref<eng::Node>> checkmarksList;  // one per pending tap
    eng::Ref<DrinksFood> drink;
    eng::Ref<PlayerController> player;
    Action noviceCallBack;

    std::string spawnPath = "spawn", timerPath = "timer";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void Init() override;
    void InitAnimation() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void ResetCraftingTable() override;
    void StopAnimation() override;
    void CloseCheckmarks() override;
    std::vector<const FoodsBase*> HeldFoods() const override;

    void TakeDrink();
    CraftingState State() const { return state; }
    void Pause();
    void ContinueTable();
    int ShownMarks() const;

    static int DefaultDrink(CraftingName name);

  private:
    eng::Routine Pour();
    void Poured();
    void Resolve();
    // Where the drink is drawn: the machine's sorting layer and order.
    std::pair<std::string, int> DrawPlace() const;
};

}  // namespace ct
