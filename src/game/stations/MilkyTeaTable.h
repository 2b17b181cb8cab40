// The milky-tea table: one tap brews for every empty cup at once; the full cups are then
// tapped one by one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/stations/CraftingTableBase.h"

namespace eng {
class Routine;
}

namespace ct {

class MilkyTeaCup;

class MilkyTeaTable : public CraftingTableBase {
  public:
    eng::Ref<CraftingTimer> craftingTimer;
    std::vector<eng::Ref<MilkyTeaCup>> cups;  // in their order below the table
    eng::Ref<PlayerController> player;
    Action noviceCallBack;

    std::string timerPath = "timer";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void Init() override;
    void InitAnimation() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void ResetCraftingTable() override;
    void StopAnimation() override;
    void CloseCheckmarks() override;

    // Some cup is empty.
    bool CanWork() const;
    MilkyTeaCup* GetCup() const;

  private:
    eng::Routine Brew();
    void Resolve();
};

}  // namespace ct
