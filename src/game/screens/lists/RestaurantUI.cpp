/*
 * Fills the restaurant list and plays a progress box's opening as a chain of delayed steps.
 * ShowBox starts the animation, the "tanchu" event or a timer calls OnBoxOpened, the reward panel
 * rises, pieces fly to the main screen's bars, and finally the bar texts are refreshed and
 * CloseBox hides the panel. boxData is shared by the whole chain and read again at each step, so
 * it has to stay unchanged until the box closes. The balance is only read here, never raised. The
 * nodes are found in init, which must run before the list can be filled.
 */
#include "game/screens/lists/RestaurantUI.h"

#include "engine/ui/RectTransform.h"
#include "game/screens/common/BoxHintCtrl.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "game/actions/LevelActions.h"
#include "game/config/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/RestaurantCtrl.h"
#include "game/presentation/CoinEffectMgr.h"
#include "game/save/DB.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/main/UIMain.h"
#include "game/services/MyAnalytics.h"

namespace ct {

using namespace upui;

// A hook, when set, replaces the action altogether. With neither a hook nor a RestaurantCtrl the
// call does nothing.
void SwitchRestaurant(int restaurant) {
    auto& hook = UpgradeScreenHooks::inst().SwitchRt;
    if (hook) {
        hook(restaurant);
        return;
    }
    if (auto* ctrl = RestaurantCtrl::Instance())
        act::SwitchRestaurant{restaurant}.Execute(ctrl->world());
}

void RestaurantUI::Awake() {
    if (auto* c = UIController::Existing(world())) c->restaurantUI = this;
}

void RestaurantUI::init() {
    UIBase::init();
    eng::Node* r = &node();
    closeBtn = Child(r, "Panel/CloseBtn");
    boxPanel = Child(r, "BoxPanel");
    box = Child(r, "BoxPanel/Box");
    rewardPanel = Child(r, "BoxPanel/RewardPanel");
    glodRow = Child(r, "BoxPanel/RewardPanel/Glod");
    glodText = Child(r, "BoxPanel/RewardPanel/Glod/Text");
    diaRow = Child(r, "BoxPanel/RewardPanel/Dia");
    diaText = Child(r, "BoxPanel/RewardPanel/Dia/Text");
    hint = Child(r, "Panel/Hint");
    listView = Get<eng::RecyclingList>(r, "Panel/List");
    // The member and the list view get the same adapter, so a list given to listAdapter in SetData
    // is the one that Refresh draws.
    listAdapter = std::make_shared<RestaurantListAdapter>(this);
    if (listView) listView->SetAdapter(listAdapter);
    Wire(closeBtn.get(), [this] { CloseBtnEvent(); });
}

void RestaurantUI::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    MyAnalytics::Instance()->UIPage_Show(10);
    // The box panel and the bubble may still be up from an earlier showing, so both are put away
    // before the cards are rebuilt.
    CloseBox();
    HideBoxHint();
    SetData();
}

void RestaurantUI::ShowBoxHint(eng::Node* boxBtn, int glod, int gem) {
    eng::Node* anchor = hint.get();
    auto* bubble = anchor ? anchor->GetComponentInChildren<BoxHintCtrl>(true) : nullptr;
    if (!bubble) return;
    // The text stays empty because this bubble type is given the two amounts instead.
    bubble->Show(BoxHintCtrl::kTypeRewards, "", glod, gem);
    bubble->PointAt(boxBtn);
}

void RestaurantUI::HideBoxHint() {
    if (auto* bubble = hint ? hint->GetComponentInChildren<BoxHintCtrl>(true) : nullptr)
        bubble->Hide();
}

void RestaurantUI::SetData() {
    list.clear();
    tbl_user* u = User();
    int current = u ? u->Restaurant() : 0;
    const auto& shops = DataManager::Instance().shopDic;
    // Cards number the restaurants from 1 in table order, whatever the table's first key
    // (the starting content counts from 0), so card id - 1 is always the restaurant index.
    int i = 0;
    for (const auto& entry : shops) {
        RestaurantItemModel m;
        m.shopData = entry.second;
        // The record is a copy, so giving it a new id leaves shopDic as loaded.
        m.shopData.id = ++i;
        // Restaurant() counts from 0 and the cards from 1: with Restaurant() at 2, the third card
        // (id 3) is checked. Without a user, current stays 0 and the first card is checked.
        m.isCheck = m.shopData.id == current + 1;
        list.push_back(m);
    }
    // A default model closes the list as the coming-soon card, so 4 shops make 5 cards and an
    // empty table still makes one.
    list.push_back(RestaurantItemModel{});
    // The adapter keeps its own copy: a change to list shows only after another SetList, which has
    // to come before Refresh.
    if (listAdapter) listAdapter->SetList(list);
    if (listView) listView->Refresh();
}

void RestaurantUI::ShowBox(const ShopBoxData& b) {
    // Kept as a member because the steps that read the amounts run seconds after this call has
    // returned.
    boxData = b;
    SetActive(boxPanel.get(), true);
    if (rewardPanel) {
        // Starting pose for OnBoxOpened: the panel grows from nothing while its y climbs from -400
        // to 250, and x is left as laid out.
        rewardPanel->localScale = {0, 0, 1};
        if (auto* rt = eng::RectOf(rewardPanel.get()))
            rt->SetAnchoredPosition({rt->anchoredPosition().x, -400});
    }
    SetActive(glodRow.get(), b.glod > 0);
    SetActive(diaRow.get(), b.gem > 0);
    SetText(glodText.get(), std::to_string(b.glod));
    SetText(diaText.get(), std::to_string(b.gem));
    Sound("box_appear");
    boxAnim = "animation1";
    auto* anim = box ? box->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (anim) anim->Initialize();  // the panel may have woken only now
    if (anim && anim->valid() && anim->HasAnimation("animation1")) {
        // The box opens where its animation pops the lid: the "tanchu" event.
        eng::Ref<RestaurantUI> self(this);
        // The opening plays once and animation2 is queued behind it as a loop, which runs until
        // CloseBox clears the tracks.
        auto entry = anim->SetAnimation(0, "animation1", false);
        anim->AddAnimation(0, "animation2", true, 0);
        if (entry)
            entry->onEvent = [self](eng::TrackEntry&, const eng::Event& ev) {
                // The callback lives on the track entry, not on the screen, so it asks the Ref
                // whether the screen still exists.
                if (!self) return;
                if (ev.name() == "tanchu")
                    self->OnBoxOpened();
                else if (ev.name() != "tanchu_stop")
                    eng::Log::Error("Anim state error");
            };
        return;
    }
    // Without the box's skeleton the lid pops at the time of its design.
    eng::Invoke(*this, "OnBoxOpened", 0.5, [this] { OnBoxOpened(); });
}

// From here the box runs on fixed times: 1 s for the rise, then kFlyTime (1.5 s) for the flight,
// so it closes about 2.5 s after the lid pops.
void RestaurantUI::OnBoxOpened() {
    boxAnim = "animation2";
    Sound("box_open");
    if (!rewardPanel) return;
    eng::Node* panel = rewardPanel.get();
    eng::TweenScale(*panel, eng::Vec3{1, 1, 1}, 1.0f);
    // The tween runs over later frames, in which the rect may go away. The getter then yields 0
    // and the setter does nothing.
    eng::Ref<eng::RectTransform> rt(eng::RectOf(panel));
    eng::TweenFloat(
        *this, [rt] { return rt ? rt->anchoredPosition().y : 0.0f; },
        [rt](float y) {
            if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
        },
        250, 1.0f)
        .OnComplete([this] {
            // Only the scale goes to zero; the panel keeps its position, which FlyToBar uses as
            // the starting point of the pieces.
            if (rewardPanel) rewardPanel->localScale = {0, 0, 1};
            auto& h = UpgradeScreenHooks::inst();
            UIMain* m = FindScreen<UIMain>(world());
            // The bars are raised here and lowered in CreditBox under the same conditions. Change
            // one test without the other and a bar could stay on top.
            if (boxData.glod > 0) {
                Sound("box_gold");
                CallUpgradeHook(h.SetGoldBarOnTop, true);
                // A missing main screen or text gives a null, for which FlyToBar sends no pieces;
                // the timer below still refreshes the texts and closes the box.
                FlyToBar(m && m->_goldText ? &m->_goldText->node() : nullptr, "ui/CurrencyCoin",
                         kFlyingCoins);
            }
            if (boxData.gem > 0) {
                Sound("box_gem");
                CallUpgradeHook(h.SetDiamondBarOnTop, true);
                FlyToBar(m && m->_diamondText ? &m->_diamondText->node() : nullptr,
                         "ui/CurrencyDiamond", kFlyingGems);
            }
            // Paid when claimed; the bars show it as the pieces land.
            eng::Invoke(*this, "CreditBox", kFlyTime, [this] {
                auto& hooks = UpgradeScreenHooks::inst();
                auto& economyHooks = EconomyHooks::inst();
                auto* economy = NumericalValueManager::Instance();
                if (boxData.glod > 0) {
                    // The text is set from the real balance rather than by adding the reward, so
                    // other payments made during the flight are included.
                    CallHook(economyHooks.SetGoldText, economy->GetGoldNum());
                    CallUpgradeHook(hooks.SetGoldBarOnTop, false);
                }
                if (boxData.gem > 0) {
                    CallHook(economyHooks.SetDiamondText, economy->GetDiamondNum());
                    CallUpgradeHook(hooks.SetDiamondBarOnTop, false);
                }
                CloseBox();
            });
        });
}

void RestaurantUI::FlyToBar(eng::Node* barText, const char* piece, int count) {
    // The target is looked up under the text's parent, and both currencies use the same node name,
    // "Image_coin".
    eng::Node* bar = barText ? barText->parent() : nullptr;
    eng::Node* target = bar ? bar->FindDeep("Image_coin") : nullptr;
    if (!target || !boxPanel || !rewardPanel) return;
    // From where the reward panel was, on the box panel: the panel itself has shrunk away.
    eng::Node* fx = Spawn(world(), "ui/CoinEffect", boxPanel.get());
    auto* mgr = fx ? fx->GetComponent<CoinEffectMgr>() : nullptr;
    if (!mgr) return;
    fx->SetActive(true);
    fx->SetPosition(rewardPanel->position());
    // StartEffect takes neither the piece nor the target as arguments, so both fields are filled
    // in before it is called.
    mgr->Coin = piece;
    mgr->targetPos = target;
    mgr->StartEffect(fx->position(), count, kFlyTime, true);
}

// Also called from Show when no box is open, hence the checks for a missing box or skeleton.
void RestaurantUI::CloseBox() {
    boxAnim.clear();
    if (auto* anim = box ? box->GetComponent<eng::SkeletonAnimation>() : nullptr)
        anim->ClearTracks();
    SetActive(boxPanel.get(), false);
}

void RestaurantUI::Hide() {
    UIBase::Hide();
    auto& h = UpgradeScreenHooks::inst();
    // The red mark is refreshed on closing, before the main screen comes back into view.
    CallUpgradeHook(h.RefreshRestaurantRed);
    Sound("ui_click1");
    ShowMainScreen();
}

void RestaurantUI::CloseBtnEvent() {
    Sound("ui_click1");
    Hide();
}

}  // namespace ct
