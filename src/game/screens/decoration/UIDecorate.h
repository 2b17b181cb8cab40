// The decoration screen. The mission view lists the current group's missions; a mission opens
// the style view of its point, where the first style is chosen and the mission paid in
// decoration coins. Holding an unlocked point in the scene opens the style view alone (change
// mode): switch to an owned style, or buy one for gold, diamonds or a video.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/screens/common/UIBase.h"
#include "game/services/RewardPayouts.h"

namespace eng {
class ComponentRegistry;
class Node;
}  // namespace eng

namespace ct {

class DecorateController;
class DecorateItem;
class DecorateScenePoint;
class DecorateType;
class Restaurant;
struct DecorationItemData;

// The screen and its two card kinds, by the names prefabs use.
void RegisterDecorateScreens(eng::ComponentRegistry& r);

class UIDecorate : public UIBase, public IRewardVideoPayout {
  public:
    // Children by name (see the prefab ui/UIDecorate).
    eng::Ref<eng::Node> _decorateTaskPanel, _decorateDetailPanel, _hintPanel, _bgImage,
        _coinNumText, _pageDescribeText, _taskCloseBtn, _goldNumText, _diamandNumText, _showImage,
        _confirmBtn, _closeDetailPanelBtn, _closeHintPanelBtn, _toGameBtn, _getGoldBtn,
        _getDiamandBtn, rewardBtn, diamandBtn, diamandBtnText, glodBtn, glodBtnText;
    // The gold and diamond displays of the style view: the offers opened here pay into them.
    eng::Ref<eng::Node> _goldRec, _diamandRec;
    std::vector<eng::Ref<DecorateType>> _taskContentList;
    std::vector<eng::Ref<DecorateItem>> _detailContentList;
    std::string _unChooseImage = "zs_card", _chooseImage = "zs_card_sel";

    Restaurant* m_Restaurant = nullptr;
    DecorateController* m_Decorater = nullptr;
    bool isTask = false;
    bool _confirmClick = false;
    eng::Ref<DecorateScenePoint> _preDecoratePoint;
    int _currentTypeIndex = -1;
    int _currentDetailIndex = -1;
    int _costCoinNum = -1;
    const DecorationItemData* _itemData = nullptr;
    eng::Ref<DecorateType> _typeClass;
    eng::Ref<DecorateItem> m_CurrentItem;

    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;

    void OpenDetailPanelByGold(int point);
    void ShowDetailPanel(int typeId, const std::vector<int>& childId, int costCoinNum);
    void ClickTypePointBtn(DecorateType& card);
    void InternalOnSelectDetail(DecorateItem& card);
    void RewardUnLockCallBack();
    void PayRewardVideo(RewardTypeEnum type) override;
    bool NeedShowRedPoint();

    void ClickTaskCloseBtn();
    void ClickConfirmBtn();
    void ClickDetailPanelCloseBtn();
    // The mission flow's way back from the style view: the point as it was, the missions again.
    void ClickDetailPanelBackBtn();
    void ClickHintPanelCloseBtn();
    void ClickToGameBtn();
    void ClickGetGoldBtn();
    void ClickGetDiamandBtn();
    void ClickGlodBtn();
    void ClickDiamandBtn();
    void RewardUnLock();

    std::string GetDetailBackGround(bool selected, bool isCoin) const;

  private:
    void TakeRestaurant();
    void ShowPriceButtons(bool gold, bool diamond, bool confirm);
    void RefreshTotals();
    void StopGlow();
    void OwnSelected();  // store and own the selected style of the edited point
    // In the mission flow a style bought before the mission is confirmed (a video, diamonds)
    // is owned only once the mission is paid: held here until the confirm's action stores it,
    // given up (its diamonds back) when the player leaves the style view without confirming.
    void HoldBought(DecorateItem& card, int diamonds);
    void GiveUpHeld();
    struct HeldStyle {
        int point = 0, style = 0, diamonds = 0;
    };
    std::vector<HeldStyle> held_;
    void AfterConfirm();
    // The sweep over a point just decorated: the burger bar's points 2 and 3, every point of a
    // later restaurant.
    bool Swept(const DecorateScenePoint& p) const;
    void PlaySweep(DecorateScenePoint* p);
    static constexpr float kSweepSeconds = 5;
    bool changeWired_ = false;
};

}  // namespace ct
