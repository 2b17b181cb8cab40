// Developer aid: a column of cheat buttons (unlock every station, currencies, finish the
// tutorials, open the restaurants). Does nothing unless the developer mode is on.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ct {

// How the cheats reach the managers that own what they change; wired at start-up. Unset,
// a cheat changes the player record directly. Per World.
struct ButtonGUIActions {
    std::function<void(int)> addGold;
    std::function<void(int)> addDecorateCoin;
    std::function<void(int)> addDiamond;
    std::function<void()> reinitStations;  // every station of the current restaurant
    std::function<int()> restaurantCount;  // unset: no restaurant is opened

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
