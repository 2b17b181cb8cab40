// Developer aid: a column of cheat buttons (unlock every station, currencies, finish the
// tutorials, open the restaurants). Does nothing unless the developer mode is on.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Slot.h"

namespace ct {

// Replacements for how the cheats reach what they change. Unset, currencies go through the
// economy manager (the player record when there is none) and the restaurant count is the
// restaurant table's. Per World.
struct ButtonGUIActions {
    eng::Slot<void(int)> addGold{"ButtonGUIActions.addGold", eng::SlotKind::Optional};
    eng::Slot<void(int)> addDecorateCoin{"ButtonGUIActions.addDecorateCoin",
                                         eng::SlotKind::Optional};
    eng::Slot<void(int)> addDiamond{"ButtonGUIActions.addDiamond", eng::SlotKind::Optional};
    eng::Slot<void()> reinitStations{
        "ButtonGUIActions.reinitStations",
        eng::SlotKind::Optional};  // every station of the current restaurant
    eng::Slot<int()> restaurantCount{"ButtonGUIActions.restaurantCount", eng::SlotKind::Optional};

    static ButtonGUIActions& inst();
};

class ButtonGUI : public eng::Behaviour {
  public:
    std::string guiSkin;

    void Load(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;

    // What a button does, by its caption ("解锁", "金币", "装饰币", "钻石", "引导", "店铺",
    // "Null"). The panel's buttons call it.
    static void Press(const std::string& caption);

  private:
    void Build();
    bool built_ = false;
};

}  // namespace ct
