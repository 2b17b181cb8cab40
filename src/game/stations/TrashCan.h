// The trash can: throws away one held food per tap and charges its price against the level's
// gold; levels that forbid throwing fail on its use.
#pragma once

#include "game/stations/CraftingTableBase.h"

namespace ct {

class TrashCan : public CraftingTableBase {
  public:
    eng::Ref<PlayerController> player;

    void Init() override;
    void InitAnimation() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void CloseCheckmarks() override;

    // The arrival action: throw one food, then report the use unless a tutorial continues.
    void ThrowFood(Action noviceCallBack);
};

}  // namespace ct
