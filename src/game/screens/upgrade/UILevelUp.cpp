/*
 * Runs the kitchen upgrade screen: it spawns cards from the station table into one horizontal
 * strip and lets three tabs jump along it. Unlock flags are copied from the save into a map the
 * cards read, so SetUnlock has to run before Refresh for a new station to show as open. Refresh is
 * the common path after a purchase or a tab click: it updates the cards, picks the one to
 * recommend and rebuilds the red points. A paid video comes back through PayRewardVideo, which
 * runs the callback left by the card that asked for it.
 */
#include "game/screens/upgrade/UILevelUp.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/actions/Upgrades.h"
#include "game/config/DataManager.h"
#include "game/save/DB.h"
#include "game/screens/UIController.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/services/MyAnalytics.h"
#include "game/stations/CraftingName.h"

namespace ct {

using namespace upui;

namespace {

// A -1 among the food ids marks a station or tray record; without one, even with an empty list,
// the record becomes a foods card.
bool IsStationRecord(const CraftingTableData& d) {
    return std::find(d.foodIdAry.begin(), d.foodIdAry.end(), -1) != d.foodIdAry.end();
}

// Moves only the anchored y; x is read again at each step, so a change to it during the tween
// survives. The tween belongs to the owner component, which lets Hide stop it with KillTweens, and
// the Ref covers a node destroyed midway.
void TweenHeight(eng::Component& owner, eng::Node* n, float to, float time) {
    auto* rt = n ? eng::RectOf(n) : nullptr;
    if (!rt) return;
    eng::Ref<eng::RectTransform> r(rt);
    eng::TweenFloat(
        owner, [r] { return r ? r->anchoredPosition().y : 0.0f; },
        [r](float y) {
            if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        to, time);
}

void SetHeight(eng::Node* n, float y) {
    if (auto* rt = n ? eng::RectOf(n) : nullptr)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

}  // namespace

// Lets the controller reach this screen; nothing happens when no controller exists yet.
void UILevelUp::Awake() {
    if (auto* c = UIController::Existing(world())) c->_uiLevelUp = this;
}

// The reward type is not needed, because the stored callback already knows which card asked.
void UILevelUp::PayRewardVideo(RewardTypeEnum) {
    RewardUpgradeCallBack();
}

void UILevelUp::init() {
    UIBase::init();
    // Registered here, not on waking: the screen waits inactive until it first opens.
    RewardPayouts::Of(world()).Register(RewardScreen::LevelUp, this);
    eng::Node* r = &node();
    closeBtn = Child(r, "Panel/CloseBtn");
    closeBtnRect = closeBtn;
    panelGroup = Child(r, "Panel");
    bottomRect = Child(r, "Panel/Bottom");
    kitchenwareBtn = Child(r, "Panel/Bottom/KitchenwareBtn");
    kitchenwareTrue = Child(r, "Panel/Bottom/KitchenwareBtn/True");
    kitchenwareFalse = Child(r, "Panel/Bottom/KitchenwareBtn/False");
    kitchenwareRed = Child(r, "Panel/Bottom/KitchenwareBtn/Red");
    spaceBtn = Child(r, "Panel/Bottom/SpaceBtn");
    spaceTrue = Child(r, "Panel/Bottom/SpaceBtn/True");
    spaceFalse = Child(r, "Panel/Bottom/SpaceBtn/False");
    spaceRed = Child(r, "Panel/Bottom/SpaceBtn/Red");
    foodsBtn = Child(r, "Panel/Bottom/FoodsBtn");
    foodsTrue = Child(r, "Panel/Bottom/FoodsBtn/True");
    foodsFalse = Child(r, "Panel/Bottom/FoodsBtn/False");
    foodsRed = Child(r, "Panel/Bottom/FoodsBtn/Red");
    scrollRect = Get<eng::ScrollRect>(r, "Panel/Scroll View");
    scrollViewContent = Child(r, "Panel/Scroll View/Viewport/Content");
    Wire(closeBtn.get(), [this] { CloseBtnEvent(); });
    Wire(kitchenwareBtn.get(), [this] { SelectTab(ItemType::Crafting, true); });
    Wire(spaceBtn.get(), [this] { SelectTab(ItemType::Space, true); });
    Wire(foodsBtn.get(), [this] { SelectTab(ItemType::Foods, true); });
    const auto& table = DataManager::Instance().craftingTableDic;
    // Two passes put the station cards ahead of the foods in the list, whatever their keys.
    // GetFoodsIndex returns the first of that last group, which is where the foods tab scrolls to.
    // Keys 6 and 17 are the two tray cards and get the Space type.
    for (const auto& [key, d] : table)
        if (IsStationRecord(d))
            CreateCard(key, key == 6 || key == 17 ? ItemType::Space : ItemType::Crafting);
    for (const auto& [key, d] : table)
        if (!IsStationRecord(d)) CreateCard(key, ItemType::Foods);
    if (scrollRect) {
        // The listener is held by the scroll view, so it goes through a Ref and does nothing once
        // the screen is gone.
        eng::Ref<UILevelUp> self(this);
        scrollRect->onValueChanged.AddListener([self](eng::Vec2 v) {
            if (self) self->OnScroll(v.x);
        });
    }
}

// Adds a card to the list after Init has given it its id, type and locked entry. If the spawn
// fails the id simply has no card, and GetItem returns null for it.
void UILevelUp::CreateCard(int id, ItemType t) {
    eng::Node* parent = scrollViewContent ? scrollViewContent.get() : &node();
    eng::Node* card = Spawn(world(), "ui/LeveUpItem", parent);
    if (!card) return;
    card->name = "Item_" + std::to_string(id);
    // Uses the component the prefab carries and adds one only if it has none, so a card never ends
    // up with two.
    auto* item = card->GetComponent<LeveUpItem>();
    if (!item) item = card->AddComponent<LeveUpItem>();
    item->Init(id, t, this);
    itemtList.push_back(item);
}

// Brings the cards up to date without opening the screen. The order matters: the cards must exist
// before flags are copied, and the flags must be set before Refresh reads them.
void UILevelUp::InitHelpData() {
    InitOnce();
    SetUnlock();
    Refresh();
    ShowRed();
}

// Only ever opens cards; a station missing or shut in the save does not lock one again. Opening a
// station opens its companion card too, where it has one.
void UILevelUp::SetUnlock() {
    tbl_user* u = User();
    if (!u) return;
    for (const auto& [name, open] : u->CarftingUnlock()) {
        if (!open) continue;
        int id = ReturnCraftingId(static_cast<CraftingName>(name));
        if (id == 0) continue;
        // A card already open is passed over, companion included, since both flags were set
        // together.
        if (auto it = craftingUnLock.find(id); it != craftingUnLock.end() && it->second) continue;
        craftingUnLock[id] = true;
        if (int c = act::CompanionCard(id)) craftingUnLock[c] = true;
    }
}

void UILevelUp::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    auto& hooks = UpgradeScreenHooks::inst();
    CallUpgradeHook(hooks.SetCurrencyBarsOnTop, true);
    MyAnalytics::Instance()->UIPage_Show(0);
    // Cards for both restaurants live in the same list, so those of the other one are switched off
    // at each opening.
    for (auto& item : itemtList)
        if (item) SetActive(&item->node(), item->IsCurrentRt());
    SetUnlock();
    // The slide starts from wherever the bars stand, which after a Hide is below at -256 and -184.
    TweenHeight(*this, bottomRect.get(), 146, moveTime);
    TweenHeight(*this, closeBtnRect.get(), 140, moveTime);
    if (auto* g = panelGroup ? panelGroup->GetComponent<eng::CanvasGroup>() : nullptr) {
        eng::Ref<eng::CanvasGroup> gr(g);
        eng::TweenFloat(
            *this, [gr] { return gr ? gr->alpha : 0.0f; },
            [gr](float a) {
                if (gr) gr->alpha = a;
            },
            1, moveTime);
    }
    // Passing true makes this act like a click: the strip returns to its start and the Refresh at
    // the end picks up the flags set above.
    SelectTab(ItemType::Crafting, true);
}

void UILevelUp::Hide() {
    UIBase::Hide();
    CallUpgradeHook(UpgradeScreenHooks::inst().SetCurrencyBarsOnTop, false);
    // Must come before the resets below, or a slide or fade still running would overwrite them. It
    // also ends a tab's scroll, so the flag for that is dropped too.
    eng::KillTweens(*this);
    tabScrolling_ = false;
    SetHeight(bottomRect.get(), -256);
    SetHeight(closeBtnRect.get(), -184);
    if (auto* g = panelGroup ? panelGroup->GetComponent<eng::CanvasGroup>() : nullptr) g->alpha = 0;
}

void UILevelUp::CloseBtnEvent() {
    Sound("ui_click1");
    ShowMainScreen();
    Hide();
}

// Cards go first, because their own Refresh loads the level that GetPirce relies on and clears the
// old badge.
void UILevelUp::Refresh() {
    for (auto& item : itemtList)
        if (item) item->Refresh();
    int best = INT_MAX;
    for (auto& item : itemtList)
        if (item) best = std::min(best, item->GetPirce());
    // No card is open with a level left to buy, so there is nothing to recommend.
    if (best == INT_MAX) return;
    // On equal prices the earliest card in the list wins: 300, 200, 200 puts the badge on the
    // second.
    for (auto& item : itemtList)
        if (item && item->GetPirce() == best) {
            item->ShowRecommendImage();
            break;
        }
    // Cards can only switch a tab dot on, so the dots are cleared before the cards report again.
    SetActive(kitchenwareRed.get(), false);
    SetActive(spaceRed.get(), false);
    SetActive(foodsRed.get(), false);
    ShowRed();
}

void UILevelUp::ShowRed() {
    for (auto& item : itemtList)
        if (item) item->ShowRed(true);
}

// Asks without touching any dot; the answer rests on the levels and flags from the last Refresh
// and SetUnlock.
bool UILevelUp::AnyRed() {
    for (auto& item : itemtList)
        if (item && item->GetRedShow()) return true;
    return false;
}

eng::Node* UILevelUp::TabRed(ItemType t) {
    return t == ItemType::Crafting ? kitchenwareRed.get()
           : t == ItemType::Space  ? spaceRed.get()
                                   : foodsRed.get();
}

// The open tab gets no dot, as its cards carry their own.
void UILevelUp::ShowBottomRed(ItemType t) {
    if (t != type) SetActive(TabRed(t), true);
}

// The slot is emptied before the callback runs, so a second payout cannot raise the level twice,
// and a callback stored during the run is not wiped.
void UILevelUp::RewardUpgradeCallBack() {
    if (rewardUpgradeEvent) {
        auto run = rewardUpgradeEvent;
        rewardUpgradeEvent = nullptr;
        run();
    }
}

// With clicked false only the tab pictures and the dot change; the strip stays where the player
// dragged it. The type is set first because ShowBottomRed compares against it during the Refresh
// below.
void UILevelUp::SelectTab(ItemType t, bool clicked) {
    type = t;
    SetActive(kitchenwareTrue.get(), t == ItemType::Crafting);
    SetActive(kitchenwareFalse.get(), t != ItemType::Crafting);
    SetActive(spaceTrue.get(), t == ItemType::Space);
    SetActive(spaceFalse.get(), t != ItemType::Space);
    SetActive(foodsTrue.get(), t == ItemType::Foods);
    SetActive(foodsFalse.get(), t != ItemType::Foods);
    SetActive(TabRed(t), false);
    if (!clicked) return;
    Sound("ui_click1");
    auto* content = scrollViewContent ? eng::RectOf(scrollViewContent.get()) : nullptr;
    if (scrollRect && content) {
        // Leftover momentum from a drag would pull against the tween.
        scrollRect->StopMovement();
        eng::Ref<eng::RectTransform> c(content);
        eng::Ref<eng::ScrollRect> s(scrollRect.get());
        float toX = 0;
        // How far the strip can travel: content 2000 wide in a view of 800 gives 1200, so x runs
        // from 0 to -1200 and the trays tab aims at -480. Content narrower than the view gives 0.
        const float range = std::max(0.0f, content->size().x - scrollRect->viewRect()->size().x);
        if (t == ItemType::Space) {
            toX = -0.4f * range;
        } else if (t == ItemType::Foods) {
            // The first foods card at the left edge of the view.
            if (LeveUpItem* first = GetFoodsIndex()) {
                auto* r = eng::RectOf(&first->node());
                // Steps back from the pivot to the card's left edge: x 1500, width 200 and pivot
                // 0.5 give -1400.
                toX = -(first->node().localPosition.x - (r ? r->size().x * r->pivot.x : 0));
            }
        }
        // On a whole card, as a released drag settles: no card is cut at the view's edges.
        if (const float step = scrollRect->snapStep.x; step > 0)
            toX = std::clamp(std::round(toX / step) * step, -range, 0.0f);
        // Where the view has a snap step, the target is already on a multiple of it: with a step
        // of 220, -480 became -440.
        eng::TweenFloat(
            *this, [c] { return c ? c->anchoredPosition().x : 0.0f; },
            [c](float x) {
                if (c) c->SetAnchoredPosition({x, c->anchoredPosition().y});
            },
            toX, 0.2f);
        // The clicked tab stays chosen until the player drags the strip: its own scroll
        // (0.4 of the range for the trays) may end where another tab's cards lead.
        tabScrolling_ = true;
    }
    // Runs after the tab has changed, so the tab just left can get its dot back if a card there is
    // affordable.
    Refresh();
}

ItemType UILevelUp::TabForScroll(float v) {
    auto* content = scrollViewContent ? eng::RectOf(scrollViewContent.get()) : nullptr;
    float w = content ? content->size().x : 0;
    auto ratio = [w](LeveUpItem* it) {
        return it && w > 0 ? it->node().localPosition.x / w : 1.0f;
    };
    float rs = ratio(GetSpaceIndex()), rf = ratio(GetFoodsIndex());
    if (v < rs) return ItemType::Crafting;
    if (v > rs && v < rf) return ItemType::Space;
    return ItemType::Foods;
}

// Scroll events caused by a tab's own tween are ignored until the player drags. Passing false to
// SelectTab keeps it from starting a scroll against that drag.
void UILevelUp::OnScroll(float v) {
    if (tabScrolling_ && !(scrollRect && scrollRect->dragging())) return;
    tabScrolling_ = false;
    ItemType t = TabForScroll(v);
    if (t != type) SelectTab(t, false);
}

LeveUpItem* UILevelUp::GetItem(int id) {
    for (auto& item : itemtList)
        if (item && item->id == id) return item.get();
    return nullptr;
}

// Fixed to card id 3; null when that card was not created.
LeveUpItem* UILevelUp::GetBeverage() {
    return GetItem(3);
}

// First foods card in creation order. It can be null, which SelectTab and TabForScroll both test
// for.
LeveUpItem* UILevelUp::GetFoodsIndex() {
    for (auto& item : itemtList)
        if (item && item->itemType == ItemType::Foods) return item.get();
    return nullptr;
}

LeveUpItem* UILevelUp::GetSpaceIndex() {
    for (auto& item : itemtList)
        if (item && item->itemType == ItemType::Space) return item.get();
    return nullptr;
}

}  // namespace ct
