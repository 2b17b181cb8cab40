// Developer aid: a column of cheat buttons (unlock every station, currencies, finish the
// tutorials, open the restaurants). Does nothing unless the developer mode is on.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ct {

// Replacements for how the cheats reach what they change. Unset, currencies go through the
// economy manager (the player record when there is none) and the restaurant count is the
// restaurant table's. Per World.
struct ButtonGUIActions {
    std::function<void(int)> addGold;
    std::function<void(int)> addDecorateCoin;
    std::function<void(int)> addDiamond;
    std::function<void()> reinitStations;  // every station of the current restaurant
    std::function<int()> restaurantCount;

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
