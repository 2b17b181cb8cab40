/*
 * Drives one upgrade card from its table record to its buttons. Init copies the record, finds the
 * child nodes and wires the two buttons; Refresh then reads the saved level into lv, and the
 * price, pip and badge logic works from that value, so it is only as fresh as the last Refresh.
 * Both ways to upgrade end in act::BuyUpgrade: the pay button runs it directly, while the video
 * button leaves a callback with the owner screen, to be run when the reward is paid. After a
 * successful raise the owner refreshes the whole set of cards, because one purchase changes what
 * the others can afford.
 */
#include "game/screens/upgrade/LeveUpItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/actions/Upgrades.h"
#include "game/config/DataManager.h"
#include "game/economy/NumericalValueManager.h"
#include "game/save/DB.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/upgrade/UILevelUp.h"
#include "game/services/AdEnums.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"
#include "game/stations/CraftingName.h"

namespace ct {

using namespace upui;

namespace {

std::string Str(int v) {
    return std::to_string(v);
}

}  // namespace

// The paths must match the card prefab's hierarchy. The pip list is cleared before it is filled,
// so binding again does not double it.
void LeveUpItem::BindChildren() {
    eng::Node* r = &node();
    lockPanel = Child(r, "LockPanel");
    lockIcon = Child(r, "LockPanel/LockIcon");
    leveText = Child(r, "LockPanel/LeveText");
    lockNameText = Child(r, "LockPanel/NameText");
    unLockPanel = Child(r, "UnLockPanel");
    iconImage = Child(r, "UnLockPanel/Icon");
    nameText = Child(r, "UnLockPanel/NameText");
    tipText = Child(r, "UnLockPanel/TipText");
    tipMsgText = Child(r, "UnLockPanel/TipMsgText");
    btn = Child(r, "UnLockPanel/Btn");
    onePanel = Child(r, "UnLockPanel/Btn/OnePanel");
    oneIcon = Child(r, "UnLockPanel/Btn/OnePanel/OneIcon");
    oneText = Child(r, "UnLockPanel/Btn/OnePanel/OneText");
    twoPanel = Child(r, "UnLockPanel/Btn/TwoPanel");
    glodText = Child(r, "UnLockPanel/Btn/TwoPanel/GlodText");
    diamondText = Child(r, "UnLockPanel/Btn/TwoPanel/DiamondText");
    rewardBtn = Child(r, "UnLockPanel/RewardBtn");
    maxText = Child(r, "UnLockPanel/MaxText");
    recommendImage = Child(r, "RecommendImage");
    tipIcon = Child(r, "TipIcon");
    upBlocks.clear();
    if (eng::Node* blocks = Child(r, "UnLockPanel/UpBlocks"))
        for (size_t i = 0; i < blocks->childCount(); ++i) upBlocks.push_back(blocks->GetChild(i));
}

// Needs the table loaded, since the record is copied here; an id the table lacks leaves data at
// its defaults.
void LeveUpItem::Init(int id_, ItemType t, UILevelUp* owner_) {
    id = id_;
    itemType = t;
    owner = owner_;
    auto& tables = DataManager::Instance().craftingTableDic;
    if (auto it = tables.find(id); it != tables.end()) data = it->second;
    BindChildren();
    Wire(btn.get(), [this] { BtnEvent(); });
    Wire(rewardBtn.get(), [this] { RewardBtnEvent(); });
    // try_emplace adds a locked entry but leaves an existing flag alone, so a card already opened
    // stays open.
    if (owner) owner->craftingUnLock.try_emplace(id, false);
    // Too few pips is only logged: the card still works, but its highest levels have no pip to
    // light.
    if (static_cast<int>(upBlocks.size()) < data.maxLevel)
        eng::Log::Error("upgrade card " + Str(id) + " has fewer pips than levels");
    // Pips beyond the record's maximum are hidden: with maxLevel 5 and eight pips, indices 0 to 4
    // stay visible.
    for (size_t i = 0; i < upBlocks.size(); ++i)
        SetActive(upBlocks[i].get(), static_cast<int>(i) < data.maxLevel);
}

bool LeveUpItem::AtTop() const {
    return data.AtTop(lv);
}

// Walks the level table of the current restaurant and returns at the first match, so the result
// follows that table's iteration order.
int LeveUpItem::OpensAtLevel() const {
    tbl_user* u = User();
    const auto* levels = DataManager::Instance().levelDic(u ? u->Restaurant() : 0);
    if (!levels) return 0;
    for (const auto& [level, record] : *levels)
        for (int station : record.unlockCrafting) {
            // An id of 0 means the station has no card and must be skipped before the companion
            // lookup. A card matches either directly or as the companion of the station being
            // opened.
            const int card = ReturnCraftingId(static_cast<CraftingName>(station));
            if (card != 0 && (card == id || act::CompanionCard(card) == id)) return level;
        }
    return 0;
}

// Reads the flag kept by the owner screen, not the save; a card with no owner or no entry counts
// as locked.
bool LeveUpItem::Unlocked() const {
    if (!owner) return false;
    auto it = owner->craftingUnLock.find(id);
    return it != owner->craftingUnLock.end() && it->second;
}

// Cards belong to restaurant 0 or 1; without a user record the player is taken to be in restaurant
// 0.
bool LeveUpItem::IsCurrentRt() const {
    tbl_user* u = User();
    int rt = u ? u->Restaurant() : 0;
    return act::IsSecondRestaurantCard(id) ? rt == 1 : rt == 0;
}

// Since lv is the stored level minus 1, ary[lv] is the price of the next level: stored level 1
// reads ary[0]. Outside the list the cost is 0, which callers read as nothing to pay in that
// currency.
int LeveUpItem::Cost(const std::vector<int>& ary) const {
    return lv >= 0 && lv < static_cast<int>(ary.size()) ? ary[lv] : 0;
}

void LeveUpItem::Refresh() {
    bool unlocked = Unlocked();
    SetActive(lockPanel.get(), !unlocked);
    SetActive(unLockPanel.get(), unlocked);
    tbl_user* u = User();
    // A card with no entry in the save counts as level 1, so lv starts at 0 and no pip is lit.
    int stored = 1;
    if (u)
        if (auto it = u->CraftingLv().find(id); it != u->CraftingLv().end()) stored = it->second;
    lv = stored - 1;
    // Lights one pip per upgrade made: stored level 3 gives lv 2, so pips 0 and 1 are lit.
    for (size_t i = 0; i < upBlocks.size(); ++i)
        if (eng::Node* mark = upBlocks[i] ? upBlocks[i]->Find("Image") : nullptr)
            SetActive(mark, static_cast<int>(i) < lv);
    // Pictures are numbered by stored level, not by lv: level 3 takes the name ending in _3.
    std::string icon = data.iconName + "_" + Str(stored);
    if (!unlocked) {
        // Its name, a padlock over its picture and the level that opens it, so a player knows
        // what is coming.
        SetSprite(lockIcon.get(), icon, true);
        SetText(lockNameText.get(), Loc(data.name));
        const int opens = OpensAtLevel();
        SetText(leveText.get(), opens > 0 ? Loc("upgrade_opens_at", {Str(opens)}) : "");
    } else {
        SetSprite(iconImage.get(), icon);
        SetText(nameText.get(), Loc(data.name));
        auto at = [](const std::vector<int>& a, int i) {
            return i >= 0 && i < (int)a.size() ? a[i] : 0;
        };
        // A foods card shows the selling price of the first food in its record, now and after the
        // next upgrade. A food or price missing from the tables shows as 0.
        int price0 = 0, price1 = 0;
        if (itemType == ItemType::Foods && !data.foodIdAry.empty()) {
            auto& foods = DataManager::Instance().foodDic;
            if (auto f = foods.find(data.foodIdAry[0]); f != foods.end()) {
                price0 = at(f->second.priceAry, lv);
                price1 = at(f->second.priceAry, lv + 1);
            }
        }
        const char* label = itemType == ItemType::Crafting ? "200"
                            : itemType == ItemType::Space  ? "202"
                                                           : "201";
        SetText(tipText.get(), Loc(label));
        SetActive(maxText.get(), AtTop());
        if (!AtTop()) {
            // SetBtnShow has the last word and may swap this button for the video one, so it must
            // come after.
            SetActive(btn.get(), true);
            SetBtnShow();
            std::vector<std::string> args;
            // The tip takes a now value and a next value: with make times 10, 8, 6 and lv 1 it
            // gets 8 and 6. Space cards go from 1 to 2 whatever the table says.
            if (itemType == ItemType::Crafting)
                args = {Str(at(data.makeTimeAry, lv)), Str(at(data.makeTimeAry, lv + 1))};
            else if (itemType == ItemType::Space)
                args = {"1", "2"};
            else
                args = {Str(price0), Str(price1)};
            SetText(tipMsgText.get(), Loc("203", args));
        } else {
            SetActive(btn.get(), false);
            SetActive(rewardBtn.get(), false);
            SetText(maxText.get(), Loc("upgrade_max"));
            if (itemType == ItemType::Crafting)
                SetText(tipMsgText.get(), Str(at(data.makeTimeAry, lv)) + "s");
            else if (itemType == ItemType::Space)
                SetText(tipMsgText.get(), "2");
            else
                SetText(tipMsgText.get(), Str(price0));
        }
    }
    // The badge is cleared on each refresh and put back by the owner on a single card, so the
    // owner must choose that card after refreshing them all.
    SetActive(recommendImage.get(), false);
}

// Shows the pay button when the purse covers both prices, otherwise the video button, never both.
// A price in one currency uses the single panel: gold 0 and diamonds 5 shows the diamond icon with
// 5, gold 100 and diamonds 0 the coin icon with 100. Two real prices use the double panel.
void LeveUpItem::SetBtnShow() {
    int g = Cost(data.upGoldAry), d = Cost(data.upDiamondsAry);
    if (Gold() >= g && Diamonds() >= d) {
        SetActive(btn.get(), true);
        SetActive(rewardBtn.get(), false);
        bool one = g <= 0 || d <= 0;
        SetActive(onePanel.get(), one);
        SetActive(twoPanel.get(), !one);
        if (one) {
            SetSprite(oneIcon.get(), g < 1 ? "zuanshi" : "jinbi");
            SetText(oneText.get(), Str(g < 1 ? d : g));
        } else {
            SetText(glodText.get(), Str(g));
            SetText(diamondText.get(), Str(d));
        }
    } else {
        SetActive(btn.get(), false);
        SetActive(rewardBtn.get(), true);
    }
}

// BuyUpgrade decides whether the purchase goes through; this method only turns its verdict into
// sounds, a refresh or the offer for a short purse.
void LeveUpItem::BtnEvent() {
    const act::Verdict v = act::BuyUpgrade{id}.Execute(world());
    if (v) {
        SetActive(tipIcon.get(), false);
        Sound("ui_click1");
        Sound("ui_upgrade");
        if (owner) owner->Refresh();
        return;
    }
    // Only a short purse offers more gold or diamonds; a card at its top or still shut does
    // nothing.
    if (v.refusal != act::Refusal::NotEnoughGold && v.refusal != act::Refusal::NotEnoughDiamonds)
        return;
    Sound("ui_click3");
    // When both currencies are short, diamonds win: the flag looks at diamonds alone and steers
    // both the hook and the offer that opens.
    const bool diamond = Diamonds() < Cost(data.upDiamondsAry);
    CallUpgradeHook(UpgradeScreenHooks::inst().HidePlusButton, diamond);
    OpenShortfall(diamond, 1);
}

void LeveUpItem::RewardBtnEvent() {
    if (AtTop()) return;
    Sound("ui_click1");
    if (owner) {
        // The video outlasts this call, so the callback holds a Ref and tests it before use, in
        // case the card is gone by then. The owner has a single slot, so a later press on another
        // card replaces this callback.
        eng::Ref<LeveUpItem> self(this);
        owner->rewardUpgradeEvent = [self] {
            if (self) self->RewardCallBack();
        };
    }
    if (MyAds* ads = MyAds::inst()) ads->OnShowRewardVideo(RewardTypeEnum::Upgrade);
}

// Reached through the owner once the video is paid out. A refused raise leaves the card and the
// screen as they were.
void LeveUpItem::RewardCallBack() {
    if (!act::BuyUpgrade{id, true}.Execute(world())) return;
    Sound("ui_upgrade");
    SetActive(tipIcon.get(), false);
    if (owner) owner->Refresh();
}

// Affordability alone is not enough: Cost gives 0 once lv runs past the price list, which an empty
// purse covers too, hence the separate test for the top level.
bool LeveUpItem::GetRedShow() const {
    int g = Cost(data.upGoldAry), d = Cost(data.upDiamondsAry);
    return !AtTop() && IsCurrentRt() && Gold() >= g && Diamonds() >= d && Unlocked();
}

// Sets the card's own dot either way, but only ever switches the screen hook and the tab dot on;
// the owner clears the tab dots before asking its cards again.
bool LeveUpItem::ShowRed(bool isShow) {
    bool red = isShow && GetRedShow();
    SetActive(tipIcon.get(), red);
    if (red) {
        CallUpgradeHook(UpgradeScreenHooks::inst().SetUpgradeRed, true);
        if (owner) owner->ShowBottomRed(itemType);
    }
    return red;
}

void LeveUpItem::ShowRecommendImage() {
    SetActive(recommendImage.get(), true);
}

// INT_MAX takes the card out of the owner's search for the cheapest upgrade. Diamonds are not
// counted, so a level priced in diamonds alone compares as 0.
int LeveUpItem::GetPirce() const {
    if (AtTop() || !Unlocked()) return INT_MAX;
    return Cost(data.upGoldAry);
}

// Gives the world position of the button's local origin, or the zero vector when the button or its
// rect is absent.
eng::Vec3 LeveUpItem::GetBtnWordPos() const {
    eng::Vec3 world{};
    if (auto* rt = btn ? eng::RectOf(btn.get()) : nullptr) rt->LocalToWorldPoint({0, 0}, world);
    return world;
}

}  // namespace ct
