// The kitchen upgrade screen: a strip of cards (stations, trays, foods) under three tabs, the
// recommendation of the cheapest upgrade and the red points of cards, tabs and the main screen.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/common/UIBase.h"
#include "game/screens/upgrade/LeveUpItem.h"
#include "game/services/RewardPayouts.h"

namespace eng {
class ScrollRect;
}

namespace ct {

class UILevelUp : public UIBase, public IRewardVideoPayout {
  public:
    std::vector<eng::Ref<LeveUpItem>> itemtList;
    std::map<int, bool> craftingUnLock;
    ItemType type = ItemType::Crafting;
    float moveTime = 0.6f;
    std::function<void()> rewardUpgradeEvent;
    eng::Ref<eng::Node> kitchenwareBtn, kitchenwareTrue, kitchenwareFalse, kitchenwareRed;
    eng::Ref<eng::Node> spaceBtn, spaceTrue, spaceFalse, spaceRed;
    eng::Ref<eng::Node> foodsBtn, foodsTrue, foodsFalse, foodsRed;
    eng::Ref<eng::Node> closeBtn, scrollViewContent, bottomRect, panelGroup, closeBtnRect;
    eng::Ref<eng::ScrollRect> scrollRect;

    void Awake() override;
    void init() override;
    // Start-up, before any screen opens: cards, unlocks and red points exist from then on.
    void InitHelpData();
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void CloseBtnEvent();
    void Refresh();
    void ShowRed();
    void ShowBottomRed(ItemType t);
    void RewardUpgradeCallBack();
    // The upgrade video was watched: runs the card's upgrade.
    void PayRewardVideo(RewardTypeEnum type) override;
    // Unlocks the cards of every station the saved unlock map has open, with their companions.
    void SetUnlock();
    // Selects a tab; `clicked` when the player pressed it (sound, scroll, refresh).
    void SelectTab(ItemType t, bool clicked);
    // The tab the normalised scroll position v falls in.
    ItemType TabForScroll(float v);
    LeveUpItem* GetBeverage();
    LeveUpItem* GetFoodsIndex();
    LeveUpItem* GetSpaceIndex();
    LeveUpItem* GetItem(int id);
    bool AnyRed();

  private:
    void CreateCard(int id, ItemType t);
    void OnScroll(float v);
    eng::Node* TabRed(ItemType t);
    bool tabScrolling_ = false;
};

}  // namespace ct
