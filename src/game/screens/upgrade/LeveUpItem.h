// One card of the kitchen upgrade screen: a station, tray or food of the station table with its
// level pips, price, pay and video buttons, recommendation badge and red point.
#pragma once

#include <climits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/config/TableRecords.h"

namespace ct {

class UILevelUp;

enum class ItemType { Crafting = 0, Space = 1, Foods = 2 };

class LeveUpItem : public eng::Behaviour {
  public:
    int id = 0;
    ItemType itemType = ItemType::Crafting;
    CraftingTableData data;
    int lv = 0;  // stored level - 1
    eng::Ref<eng::Node> lockPanel, lockIcon, leveText, lockNameText;
    eng::Ref<eng::Node> unLockPanel, iconImage, nameText, tipText, tipMsgText;
    eng::Ref<eng::Node> btn, onePanel, oneIcon, oneText, twoPanel, glodText, diamondText;
    eng::Ref<eng::Node> rewardBtn, maxText;
    std::vector<eng::Ref<eng::Node>> upBlocks;
    eng::Ref<eng::Node> recommendImage, tipIcon;
    eng::Ref<UILevelUp> owner;

    void Init(int id, ItemType itemType, UILevelUp* owner);
    void Refresh();
    void SetBtnShow();
    void BtnEvent();
    void RewardBtnEvent();
    void RewardCallBack();
    bool ShowRed(bool isShow);
    void ShowRecommendImage();
    // The gold cost of the next level; INT_MAX at the top level or while locked.
    int GetPirce() const;
    eng::Vec3 GetBtnWordPos() const;
    bool GetRedShow() const;
    bool IsCurrentRt() const;
    bool Unlocked() const;
    // No further level: maxLevel upgrades made (stored level maxLevel + 1).
    bool AtTop() const;
    // The first level of the current restaurant that opens this card's station (or the
    // station this card comes with); 0 when no level does.
    int OpensAtLevel() const;

  private:
    void BindChildren();
    // The save-record level raise and the stations some upgrades bring with them.
    int Cost(const std::vector<int>& ary) const;
};

}  // namespace ct
