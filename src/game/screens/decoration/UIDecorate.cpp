/*
 * Drives the decoration screen in two modes told apart by isTask. In the mission flow Show fills
 * the cards, a tapped card leads to ShowDetailPanel, and confirming goes through
 * act::ConfirmMission; OpenDetailPanelByGold enters the style view directly to change a point's
 * style. Tapping a style only previews it on the scene point, and the buy and confirm handlers do
 * the saving. Styles bought with diamonds or a video in the mission flow wait in held_ until
 * confirmed, and leaving gives the diamonds back. Both entries call TakeRestaurant before they use
 * m_Decorater.
 */
#include "game/screens/decoration/UIDecorate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "game/actions/DecorActions.h"
#include "game/config/DataManager.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/decor/DirectionalShader.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/CameraController.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/screens/UIController.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/decoration/UIDecorateCards.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"

namespace ct {

using namespace upui;

namespace {
void ShowMain(eng::World& w, std::vector<int> values) {
    if (auto* ui = UIController::Existing(w)) ui->ShowScreen("UIMain", values);
}
}  // namespace

void RegisterDecorateScreens(eng::ComponentRegistry& r) {
    r.Register<UIDecorate>("UIDecorate");
    r.Register<DecorateType>("DecorateType");
    r.Register<DecorateItem>("DecorateItem");
}

void UIDecorate::Awake() {
    if (auto* c = UIController::Existing(world())) c->_uiDecorate = this;
    RewardPayouts::Of(world()).Register(RewardScreen::Decorate, this);
}

void UIDecorate::init() {
    UIBase::init();
    eng::Node* r = &node();
    _bgImage = Child(r, "Bg");
    _decorateTaskPanel = Child(r, "TaskPanel");
    _coinNumText = Child(r, "TaskPanel/CoinBar/CoinText");
    _pageDescribeText = Child(r, "TaskPanel/PageText");
    _taskCloseBtn = Child(r, "TaskPanel/CloseBtn");
    _toGameBtn = Child(r, "TaskPanel/ToGameBtn");
    // The child order is kept, and Show relies on it to hide the first cards and fill the last.
    if (eng::Node* tasks = Child(r, "TaskPanel/Tasks"))
        for (auto& c : tasks->children())
            if (auto* t = c->GetComponent<DecorateType>()) _taskContentList.emplace_back(t);
    _decorateDetailPanel = Child(r, "DetailPanel");
    _goldRec = Child(r, "DetailPanel/GoldBar");
    _diamandRec = Child(r, "DetailPanel/DiamondBar");
    _goldNumText = Child(r, "DetailPanel/GoldBar/Text");
    _diamandNumText = Child(r, "DetailPanel/DiamondBar/Text");
    _getGoldBtn = Child(r, "DetailPanel/GoldBar/PlusBtn");
    _getDiamandBtn = Child(r, "DetailPanel/DiamondBar/PlusBtn");
    _showImage = Child(r, "DetailPanel/ShowImage");
    _confirmBtn = Child(r, "DetailPanel/ConfirmBtn");
    _closeDetailPanelBtn = Child(r, "DetailPanel/CloseBtn");
    glodBtn = Child(r, "DetailPanel/GoldBtn");
    glodBtnText = Child(r, "DetailPanel/GoldBtn/Text");
    diamandBtn = Child(r, "DetailPanel/DiamondBtn");
    diamandBtnText = Child(r, "DetailPanel/DiamondBtn/Text");
    rewardBtn = Child(r, "DetailPanel/VideoBtn");
    // The place in this list fixes the style number: ShowDetailPanel gives card i the style i + 1.
    if (eng::Node* items = Child(r, "DetailPanel/Items"))
        for (auto& c : items->children())
            if (auto* i = c->GetComponent<DecorateItem>()) _detailContentList.emplace_back(i);
    _hintPanel = Child(r, "HintPanel");
    _closeHintPanelBtn = Child(r, "HintPanel/CloseBtn");

    Wire(_taskCloseBtn.get(), [this] { ClickTaskCloseBtn(); });
    Wire(_confirmBtn.get(), [this] { ClickConfirmBtn(); });
    Wire(_closeHintPanelBtn.get(), [this] { ClickHintPanelCloseBtn(); });
    Wire(_toGameBtn.get(), [this] { ClickToGameBtn(); });
    Wire(_getGoldBtn.get(), [this] { ClickGetGoldBtn(); });
    Wire(_getDiamandBtn.get(), [this] { ClickGetDiamandBtn(); });
    Wire(glodBtn.get(), [this] { ClickGlodBtn(); });
    Wire(diamandBtn.get(), [this] { ClickDiamandBtn(); });
    Wire(rewardBtn.get(), [this] { RewardUnLock(); });
    // In the mission flow the style view's close button goes back to the missions.
    Wire(_closeDetailPanelBtn.get(), [this] { ClickDetailPanelBackBtn(); });
    for (auto& t : _taskContentList) {
        t->onOpen = [this](DecorateType& card) { ClickTypePointBtn(card); };
        t->onShort = [this](DecorateType&) {
            Sound("ui_click3");
            SetActive(_hintPanel.get(), true);
            if (auto* a = MyAnalytics::Existing(world())) a->UIPage_Show(2);
        };
    }
    for (auto& i : _detailContentList)
        i->OnClickEvent = [this](DecorateItem& card) { InternalOnSelectDetail(card); };
}

// Looked up afresh on entry because the current restaurant can change between showings.
// m_Decorater is null when there is no restaurant or its controller is not a DecorateController,
// and the callers test for that.
void UIDecorate::TakeRestaurant() {
    auto* rc = RestaurantCtrl::Existing(world());
    m_Restaurant = rc ? rc->currentRt.get() : nullptr;
    m_Decorater =
        m_Restaurant ? dynamic_cast<DecorateController*>(m_Restaurant->decorateCtrl()) : nullptr;
}

// Opens the mission list from a known state: panels and buttons left over from a style view are
// set back before the cards are filled. Missions whose id has no entry in decorationMissonDic are
// skipped, so they take no card.
void UIDecorate::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    isTask = true;
    TakeRestaurant();
    if (auto* a = MyAnalytics::Existing(world())) a->UIPage_Show(1);
    SetActive(_bgImage.get(), true);
    SetActive(_decorateTaskPanel.get(), true);
    SetActive(_decorateDetailPanel.get(), false);
    SetActive(_hintPanel.get(), false);
    ShowPriceButtons(false, false, false);
    SetActive(rewardBtn.get(), false);
    auto* economy = NumericalValueManager::Existing(world());
    SetText(_coinNumText.get(), std::to_string(economy ? economy->GetDecorateCoinNum() : 0));
    if (!m_Decorater) {
        eng::Log::Error("UIDecorate: the restaurant has no decoration");
        for (auto& t : _taskContentList) t->node().SetActive(false);
        return;
    }
    const auto& groups = DataManager::Instance().decorationGroupDic;
    const auto& missions = DataManager::Instance().decorationMissonDic;
    auto g = groups.find(m_Decorater->GetDecorateGroup());
    std::vector<const DecorateMissonData*> list;
    if (g != groups.end()) {
        SetText(_pageDescribeText.get(), Loc(g->second.describe));
        for (int id : g->second.decorateItemId)
            if (auto m = missions.find(id); m != missions.end()) list.push_back(&m->second);
    }
    // The last cards show the group's missions in order; the first ones are hidden.
    const int c = static_cast<int>(_taskContentList.size());
    const int n = std::min(c, static_cast<int>(list.size()));
    for (int i = 0; i < c; ++i) {
        DecorateType* card = _taskContentList[i].get();
        // Shifts the missions to the end of the cards. With 5 cards and 3 missions j runs -2, -1,
        // 0, 1, 2, so cards 0 and 1 are hidden and card 2 shows the first mission.
        const int j = i - (c - n);
        card->node().SetActive(j >= 0);
        if (j >= 0) card->InitData(*list[j], *m_Decorater);
    }
}

void UIDecorate::ClickTypePointBtn(DecorateType& card) {
    Sound("ui_click1");
    if (!m_Decorater || !card.m_Tpl) return;
    const DecorateMissonData& m = *card.m_Tpl;
    DecorateScenePoint* p = m_Decorater->GetPoint(m.positionId);
    if (p)
        if (auto* cam = CameraController::Existing(world()))
            cam->MoveCamera(p->CameraPos(), p->_cameraSize, 1.0f, nullptr);
    // Style 1 for now; ShowDetailPanel puts the first owned style in its place when there is one.
    if (p) p->SetDecoratePointType(1);
    // The sweep will light the point's first picture.
    if (p && Swept(*p))
        if (DirectionalShader* sweep = p->_directionalShader.get())
            sweep->SetSprite(p->FirstSprite());
    m_Decorater->SetMatHightLight(m.positionId);
    if (m_Decorater->CheckRedPointState(m.positionId)) {
        card.HideRedPoint();
        // Red states are saved by zero-based index while points count from 1, so point 3 is saved
        // at index 2.
        m_Decorater->SaveRedState(m.positionId - 1, 1);
    }
    // Remembered for ClickConfirmBtn, which marks this card finished and leaves it out of its
    // check for open missions.
    _typeClass = &card;
    ShowDetailPanel(m.positionId, m.describeId, m.unlockStar);
}

// Entry for changing the style of a point outside the mission flow. It activates the node directly
// instead of going through Show, so init must have run before. With isTask false, purchases are
// not put into held_ and confirming does not go through act::ConfirmMission.
void UIDecorate::OpenDetailPanelByGold(int point) {
    TakeRestaurant();
    // Closing from here leads to the main screen, not to the mission list; Hide wires the mission
    // handler back.
    Wire(_closeDetailPanelBtn.get(), [this] { ClickDetailPanelCloseBtn(); });
    if (!node().activeSelf()) node().SetActive(true);
    Wire(_confirmBtn.get(), [this] { ClickConfirmBtn(); });
    isTask = false;
    DecorateScenePoint* p = m_Decorater ? m_Decorater->GetPoint(point) : nullptr;
    const DecorateMissonData* m = p ? p->Mission() : nullptr;
    if (!m) {
        eng::Log::Error("UIDecorate: no mission for point " + std::to_string(point));
        return;
    }
    if (auto* cam = CameraController::Existing(world()))
        cam->MoveCamera(p->CameraPos(), p->_cameraSize, 1.0f, nullptr);
    ShowDetailPanel(point, m->describeId, 0);
}

void UIDecorate::ShowDetailPanel(int typeId, const std::vector<int>& childId, int costCoinNum) {
    if (!m_Decorater) return;
    m_Decorater->SetMatHightLight(typeId);
    SetActive(_bgImage.get(), false);
    SetActive(_decorateTaskPanel.get(), false);
    SetActive(_decorateDetailPanel.get(), true);
    _costCoinNum = costCoinNum;
    _currentTypeIndex = typeId;
    RefreshTotals();
    const bool first = m_Decorater->IsFirst(typeId);
    // A 0 in childId is not a style and takes no card. It must come first, as the cards read from
    // childId[i + a]: {0, 11, 12, 13} gives a = 1 and m = 3, so card 0 reads 11, and {11, 12, 13}
    // gives a = 0 with the same result.
    const int a = std::count(childId.begin(), childId.end(), 0) > 0 ? 1 : 0;
    const int m = static_cast<int>(childId.size()) - a;
    DecorateScenePoint* p = m_Decorater->GetPoint(typeId);
    const std::string ui = p ? p->_uiName : std::string();
    const auto& items = DataManager::Instance().decorationItemDic;
    for (int i = 0; i < static_cast<int>(_detailContentList.size()); ++i) {
        DecorateItem* card = _detailContentList[i].get();
        if (i >= m) {
            card->node().SetActive(false);
            continue;
        }
        auto it = items.find(childId[i + a]);
        // Styles count from 1, list places from 0. A style without an entry in decorationItemDic
        // still gets its card, with null data.
        card->OnInit(first, m_Decorater->GetUnlockState(typeId, i + 1), typeId, i + 1, ui,
                     it == items.end() ? nullptr : &it->second);
        card->SetBackGround(GetDetailBackGround(false, card->IsCoin()));
    }
    SetActive(_showImage.get(), false);
    // The first owned style is selected, else style 1.
    int selected = 1;
    for (int k = 1; k <= m; ++k)
        if (m_Decorater->GetUnlockState(typeId, k)) {
            selected = k;
            break;
        }
    _currentDetailIndex = selected;
    DecorateItem* cur = selected - 1 < static_cast<int>(_detailContentList.size())
                            ? _detailContentList[selected - 1].get()
                            : nullptr;
    m_CurrentItem = cur;
    if (!cur) return;
    cur->SetBackGround(GetDetailBackGround(true, cur->IsCoin()));
    // IsLock() true stands for a style that can be confirmed, not one that is barred: the buy
    // handlers call SetLock(true) after a purchase.
    if (cur->IsLock()) {
        ShowPriceButtons(false, false, true);
        SetActive(rewardBtn.get(), false);
    } else if (!cur->IsCoin()) {
        ShowPriceButtons(false, true, false);
        SetActive(rewardBtn.get(), true);
        SetText(diamandBtnText.get(), std::to_string(cur->Spent()));
    } else {
        ShowPriceButtons(false, false, true);
        SetActive(rewardBtn.get(), false);
    }
    if (p) p->SetDecoratePointType(selected);
}

void UIDecorate::InternalOnSelectDetail(DecorateItem& card) {
    m_CurrentItem = &card;
    _currentTypeIndex = card.TypeIndex();
    for (auto& c : _detailContentList)
        if (c.get() != &card) c->SetBackGround(GetDetailBackGround(false, c->IsCoin()));
    card.SetBackGround(GetDetailBackGround(true, card.IsCoin()));
    SetActive(rewardBtn.get(), false);
    if (card.IsCoin()) {
        if (card.IsLock() || card.IsFirstUnlock()) {
            ShowPriceButtons(false, false, true);
        } else {
            ShowPriceButtons(true, false, false);
            SetText(glodBtnText.get(), std::to_string(card.Spent()));
        }
    } else if (card.IsLock()) {
        ShowPriceButtons(false, false, true);
    } else {
        ShowPriceButtons(false, true, false);
        SetActive(rewardBtn.get(), true);
        SetText(diamandBtnText.get(), std::to_string(card.Spent()));
    }
    Sound("ui_click1");
    _currentDetailIndex = card.DetailIndex();
    _itemData = card._data;
    if (DecorateScenePoint* p = m_Decorater ? m_Decorater->GetPoint(_currentTypeIndex) : nullptr)
        p->SetDecoratePointType(_currentDetailIndex);
}

// Stores the selected style both as the point's current one and as unlocked. Used in change mode;
// the mission flow saves through act::ConfirmMission.
void UIDecorate::OwnSelected() {
    if (!m_Decorater) return;
    m_Decorater->SaveSceneStateData(_currentTypeIndex, _currentDetailIndex);
    m_Decorater->SaveSceneUnlockData(_currentTypeIndex, _currentDetailIndex, 1);
}

// Buys with gold. The purchase is not put into held_, so leaving the screen gives nothing back for
// it.
void UIDecorate::ClickGlodBtn() {
    DecorateItem* card = m_CurrentItem.get();
    if (!card || !m_Decorater) return;
    const act::BuyStyle buy{_currentTypeIndex, _currentDetailIndex, card->Spent(),
                            act::Currency::Gold};
    if (const act::Verdict v = buy.Execute(world()); !v) {
        // Only a lack of gold opens the offer; other refusals end the click without a change on
        // screen.
        if (v.refusal != act::Refusal::NotEnoughGold) return;
        Sound("ui_click3");
        OpenShortfall(false, 2);
        return;
    }
    RefreshTotals();
    ShowPriceButtons(false, false, true);
    card->SetLock(true);
}

void UIDecorate::ClickDiamandBtn() {
    DecorateItem* card = m_CurrentItem.get();
    if (!card || !m_Decorater) return;
    const int price = card->Spent();
    const act::BuyStyle buy{_currentTypeIndex, _currentDetailIndex, price, act::Currency::Diamonds,
                            isTask};
    if (const act::Verdict v = buy.Execute(world()); !v) {
        if (v.refusal != act::Refusal::NotEnoughDiamonds) return;
        Sound("ui_click3");
        OpenShortfall(true, 2);
        return;
    }
    RefreshTotals();
    ShowPriceButtons(false, false, true);
    SetActive(rewardBtn.get(), false);
    // Must be recorded in the mission flow, or leaving without confirming would not return the
    // diamonds.
    if (isTask) HoldBought(*card, price);
    card->SetLock(true);
}

// Only starts the video. The style is granted later, when PayRewardVideo is called with
// DecorateLock, and goes to whatever is selected at that time.
void UIDecorate::RewardUnLock() {
    Sound("ui_click1");
    if (MyAds* ads = MyAds::inst()) ads->OnShowRewardVideo(RewardTypeEnum::DecorateLock);
}

void UIDecorate::PayRewardVideo(RewardTypeEnum type) {
    if (type == RewardTypeEnum::DecorateLock) RewardUnLockCallBack();
}

void UIDecorate::RewardUnLockCallBack() {
    if (!m_Decorater || _currentTypeIndex < 1 || _currentDetailIndex < 1) return;
    DecorateItem* card = m_CurrentItem.get();
    const bool hold = isTask && card;
    act::BuyStyle buy{_currentTypeIndex, _currentDetailIndex, 0, act::Currency::Gold, hold};
    buy.byVideo = true;
    if (!buy.Execute(world())) return;
    // Held at 0 diamonds: the style goes along to the confirmation, but giving it up returns
    // nothing.
    if (hold) HoldBought(*card, 0);
    ShowPriceButtons(false, false, true);
    SetActive(rewardBtn.get(), false);
    if (card) card->SetLock(true);
}

void UIDecorate::HoldBought(DecorateItem& card, int diamonds) {
    held_.push_back({card.TypeIndex(), card.DetailIndex(), diamonds});
}

// Returns the diamonds spent on unconfirmed styles in one sum: held prices 30, 0 and 20 give back
// 50. The list is emptied as well, so a second call, as when Hide follows later, does not pay
// again.
void UIDecorate::GiveUpHeld() {
    int diamonds = 0;
    for (const HeldStyle& h : held_) diamonds += h.diamonds;
    held_.clear();
    if (diamonds > 0)
        if (auto* economy = NumericalValueManager::Existing(world()))
            economy->RefreshDiamond(diamonds);
}

// Confirms the selected style by one of two paths. The mission flow runs act::ConfirmMission and
// then bounces the point's renderers or goes straight to the main screen; change mode just saves
// the style. A refused mission leaves the screen open with held_ untouched.
void UIDecorate::ClickConfirmBtn() {
    // Once per showing: the screen hides on the first press.
    if (_confirmClick || !m_Decorater || !IsShowing()) return;
    DecorateScenePoint* p = m_Decorater->GetPoint(_currentTypeIndex);
    if (isTask) {
        // The group is done when every mission card showing is, this one with them.
        bool all = true;
        // Say three cards are active, two are finished and the third is _typeClass: nothing clears
        // the flag, so this confirmation ends the group.
        for (auto& t : _taskContentList)
            if (t->node().activeSelf() && !t->_isFinish && t.get() != _typeClass.get()) all = false;
        act::ConfirmMission confirm{_currentTypeIndex, _currentDetailIndex, _costCoinNum};
        for (const HeldStyle& h : held_) confirm.held.emplace_back(h.point, h.style);
        confirm.icon = _itemData                               ? _itemData->iconName
                       : m_CurrentItem && m_CurrentItem->_data ? m_CurrentItem->_data->iconName
                                                               : std::string();
        confirm.endsGroup = all;
        if (const act::Verdict v = confirm.Execute(world()); !v) {
            eng::Log::Error("UIDecorate: the mission cannot be confirmed: " + v.why);
            return;
        }
        _confirmClick = true;
        // Must come before Hide, which would otherwise pay back the diamonds for styles just
        // confirmed.
        held_.clear();
        if (DecorateType* t = _typeClass.get()) t->_isFinish = true;
        StopGlow();
        // The cards are reused for the next group, so its missions must not start out as finished.
        if (all)
            for (auto& t : _taskContentList) t->_isFinish = false;
        Hide();
        _preDecoratePoint = p;
        if (p && (p->_index == 2 || p->_index == 3)) {
            ShowMain(world(), {1});
            Sound("ui_decorate");
        } else if (p) {
            // Every renderer bounces; the main screen opens once when the last is done.
            auto sprites = p->_currentSpriteList;
            // Counts the bounces still running. It is shared because the callbacks run after this
            // method has returned: three renderers count up to 3, then down through 2 and 1 to 0,
            // and the 0 opens the main screen.
            auto left = std::make_shared<int>(0);
            eng::World* w = &world();
            for (auto& r : sprites) {
                if (!r) continue;
                ++*left;
                eng::Node& n = r->node();
                // Owned by the renderer, not by this screen, which is already hidden here. The two
                // steps take 0.3 + 0.3 = 0.6 seconds.
                auto seq = w->System<eng::Tweens>().NewSequence(r.get());
                seq.Append(eng::TweenScale(n, eng::Vec3{1.5f, 1.5f, 1}, 0.3f));
                seq.Append(eng::TweenScale(n, eng::Vec3{1, 1, 1}, 0.3f));
                seq.OnComplete([left, w] {
                    if (--*left == 0) {
                        ShowMain(*w, {1});
                        Sound("ui_decorate");
                    }
                });
            }
            // No renderer means no callback, so the main screen has to be opened here.
            if (*left == 0) ShowMain(world(), {1});
        } else {
            ShowMain(world(), {1});
        }
        PlaySweep(p);
        return;
    }
    // Change mode: nothing happens until a style card has been tapped.
    if (!_itemData) return;
    _confirmClick = true;
    StopGlow();
    OwnSelected();
    Hide();
    ShowMain(world(), {});
    Sound("ui_decorate");
    PlaySweep(p);
}

// In the restaurant with rtIndex 0, or with none, only points with _index 2 or 3 are swept; in
// other restaurants the index does not matter. So _index 4 gives false at rtIndex 0 and true at
// rtIndex 1.
bool UIDecorate::Swept(const DecorateScenePoint& p) const {
    const bool first = !m_Restaurant || m_Restaurant->rtIndex == 0;
    return !first || p._index == 2 || p._index == 3;
}

void UIDecorate::PlaySweep(DecorateScenePoint* p) {
    if (!p || !Swept(*p)) return;
    if (DirectionalShader* sweep = p->_directionalShader.get()) {
        sweep->SetSprite(p->FirstSprite());
        sweep->PlayShaderFade(kSweepSeconds);
    }
}

void UIDecorate::ClickTaskCloseBtn() {
    Sound("ui_click2");
    Hide();
    ShowMain(world(), {});
}

void UIDecorate::ClickDetailPanelCloseBtn() {
    StopGlow();
    const int point = _currentTypeIndex;
    DecorateController* d = m_Decorater;
    Hide();
    ShowMain(world(), {});
    if (!d) return;
    if (DecorateScenePoint* p = d->GetPoint(point)) {
        // Undoes the preview by putting back the saved style, or 0 when the point is not unlocked.
        // Stored types are indexed from 0: point 3 reads index 2.
        const int stored = d->IsUnlock(point) ? d->Data().GetTypeByIndex(point - 1) : 0;
        p->SetDecoratePointType(stored);
    }
}

// Goes from the style view back to the mission list without hiding the screen. As Hide does not
// run, the glow, the held diamonds and the preview are undone here before Show fills the cards
// again.
void UIDecorate::ClickDetailPanelBackBtn() {
    Sound("ui_click2");
    StopGlow();
    GiveUpHeld();
    if (m_Decorater)
        if (DecorateScenePoint* p = m_Decorater->GetPoint(_currentTypeIndex)) {
            const int stored = m_Decorater->IsUnlock(_currentTypeIndex)
                                   ? m_Decorater->Data().GetTypeByIndex(_currentTypeIndex - 1)
                                   : 0;
            p->SetDecoratePointType(stored);
        }
    if (auto* cam = CameraController::Existing(world())) {
        CameraController::View view = cam->MainSceneView();
        cam->MoveCamera(view.pos, view.size, 0.5f, nullptr);
    }
    Show();
}

void UIDecorate::ClickHintPanelCloseBtn() {
    Sound("ui_click2");
    SetActive(_hintPanel.get(), false);
}

void UIDecorate::ClickToGameBtn() {
    Hide();
    auto* economy = NumericalValueManager::Existing(world());
    if (!economy || economy->GetHeartNum() <= 0) ShowMain(world(), {});
    CallUpgradeHook(UpgradeScreenHooks::inst().ClickBaseStartBtn);
}

void UIDecorate::ClickGetGoldBtn() {
    OpenShortfall(false, 2);
    SetActive(_getGoldBtn.get(), false);
}

void UIDecorate::ClickGetDiamandBtn() {
    OpenShortfall(true, 2);
    SetActive(_getDiamandBtn.get(), false);
}

// Resets what a showing leaves behind, including the close button that OpenDetailPanelByGold
// rewires. ClickConfirmBtn empties held_ beforehand, so diamonds go back only when the player
// leaves unconfirmed.
void UIDecorate::Hide() {
    UIBase::Hide();
    GiveUpHeld();  // left without confirming
    _confirmClick = false;
    Wire(_closeDetailPanelBtn.get(), [this] { ClickDetailPanelBackBtn(); });
    SetActive(_hintPanel.get(), false);
    StopGlow();
}

// True when a mission of the current group still has its red point and the player has the coins
// for it: with unlockStar 3, 3 coins are enough and 2 are not. It takes the restaurant itself, so
// it does not depend on an earlier Show.
bool UIDecorate::NeedShowRedPoint() {
    TakeRestaurant();
    if (!m_Decorater) return false;
    const auto& groups = DataManager::Instance().decorationGroupDic;
    const auto& missions = DataManager::Instance().decorationMissonDic;
    auto g = groups.find(m_Decorater->GetDecorateGroup());
    auto* economy = NumericalValueManager::Existing(world());
    const int coins = economy ? economy->GetDecorateCoinNum() : 0;
    if (g == groups.end()) return false;
    for (int id : g->second.decorateItemId)
        if (auto m = missions.find(id); m != missions.end())
            if (m_Decorater->CheckRedPointState(m->second.positionId) &&
                m->second.unlockStar <= coins)
                return true;
    return false;
}

std::string UIDecorate::GetDetailBackGround(bool selected, bool isCoin) const {
    if (isCoin) return selected ? _chooseImage : _unChooseImage;
    return selected ? "ZhuangShi_jl2" : "ZhuangShi_jl";
}

void UIDecorate::ShowPriceButtons(bool gold, bool diamond, bool confirm) {
    SetActive(glodBtn.get(), gold);
    SetActive(diamandBtn.get(), diamond);
    // The video button goes with the diamond price. It is hidden along with it, but showing it is
    // left to the caller.
    if (!diamond) SetActive(rewardBtn.get(), false);
    SetActive(_confirmBtn.get(), confirm);
}

void UIDecorate::RefreshTotals() {
    SetText(_goldNumText.get(), std::to_string(Gold()));
    SetText(_diamandNumText.get(), std::to_string(Diamonds()));
}

void UIDecorate::StopGlow() {
    if (!m_Decorater) return;
    // Acts on the point in _currentTypeIndex, so it must run before that index moves to another
    // point.
    if (DecorateScenePoint* p = m_Decorater->GetPoint(_currentTypeIndex))
        p->SetCurMatProp("_SineGlowFade", 0);
}

}  // namespace ct
