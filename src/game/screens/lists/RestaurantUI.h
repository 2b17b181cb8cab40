// The restaurant list: every restaurant with its lock state and progress rewards, the
// coming-soon card, and the box that pays a progress reward.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/common/UIBase.h"
#include "game/screens/lists/RestaurantItem.h"

namespace ct {

class RestaurantUI : public UIBase {
  public:
    // The box's gold flies as ten coins and its diamonds as five gems, in 1.5 s; each is paid
    // when its pieces land.
    static constexpr int kFlyingCoins = 10;
    static constexpr int kFlyingGems = 5;
    static constexpr float kFlyTime = 1.5f;

    eng::Ref<eng::Node> closeBtn, boxPanel, box, rewardPanel, glodRow, glodText, diaRow, diaText;
    eng::Ref<eng::Node> hint;  // the cards' box bubble, drawn over every card
    std::shared_ptr<RestaurantListAdapter> listAdapter;
    eng::Ref<eng::RecyclingList> listView;
    ShopBoxData boxData;
    std::vector<RestaurantItemModel> list;
    std::string boxAnim;

    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;
    void SetData();
    void ShowBox(const ShopBoxData& boxData);
    // The box animation's "tanchu" event: the rewards rise out and fly to the bars.
    void OnBoxOpened();
    void CloseBox();
    // What a card's box holds, in the bubble over that box.
    void ShowBoxHint(eng::Node* boxBtn, int glod, int gem);
    void HideBoxHint();
    void CloseBtnEvent();

  private:
    // Pieces fly from the reward panel's place to the "Image_coin" of the bar holding the text.
    void FlyToBar(eng::Node* barText, const char* piece, int count);
};

// Switches restaurants through the level controller (or the hook that stands in for it).
void SwitchRestaurant(int restaurant);

}  // namespace ct
