// Base of every kitchen station: its name, upgrade record and level, whether the player has
// unlocked it, where the cook stands to use it, and its working state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/level/IClickInteraction.h"
#include "game/stations/CraftingName.h"

namespace ct {

class CraftingTableBase : public eng::Behaviour, public IClickInteraction {
public:
    int id = 0;  // upgrade id
    int rt = 0;
    int lv = 1;
    bool Unlock = false;
    CraftingName craftingName = CraftingName::LaJiTong;
    CraftingState state = CraftingState::None;
    std::vector<eng::Vec3> targetPoints;  // where the cook may stand

    void Load(const nlohmann::json& fields) override;

    virtual void Init();
    virtual void InitAnimation() {}
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override = 0;
    virtual void ResetCraftingTable();
    virtual void StopAnimation() {}
    virtual void CloseCheckmarks() {}
};

}  // namespace ct
