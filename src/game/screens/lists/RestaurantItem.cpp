/*
 * Fills the cards of the restaurant list and handles their taps: switching restaurant, claiming a
 * reward box, and asking for more restaurants. UpdateView picks one of three looks: a placeholder
 * for id 0, a locked card, or an unlocked one with progress and box. Progress, goal and boxes
 * taken are read from the user's save on demand, so a claim is followed by another UpdateView.
 * Table ids start at 1 while the save counts from 0, hence the id - 1 throughout.
 */
#include "game/screens/lists/RestaurantItem.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/actions/Boxes.h"
#include "game/actions/LevelActions.h"
#include "game/config/DataManager.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/lists/RestaurantUI.h"
#include "game/services/MyAnalytics.h"

namespace ct {

using namespace upui;

void RestaurantItem::Awake() {
    eng::Node* r = &node();
    // The root is both button and background, and the box button carries the box animation, so
    // these refs share nodes.
    btn = r;
    bg = r;
    titleText = Child(r, "TitleText");
    red = Child(r, "Red");
    check = Child(r, "Check");
    nonePage = Child(r, "NonePage");
    urgemoreBtn = Child(r, "NonePage/UrgemoreBtn");
    urgemoreBtnText = Child(r, "NonePage/UrgemoreBtn/Text");
    page = Child(r, "Page");
    pageTieleText = Child(r, "Page/PageTieleText");
    lockPanel = Child(r, "Page/LockPanel");
    unLockConText = Child(r, "Page/LockPanel/UnLockConText");
    unLockPanel = Child(r, "Page/UnLockPanel");
    progressRect = Child(r, "Page/UnLockPanel/Progress/Fill");
    progressText = Child(r, "Page/UnLockPanel/Progress/Text");
    boxBtn = Child(r, "Page/UnLockPanel/BoxBtn");
    box = boxBtn;
    dui = Child(r, "Page/UnLockPanel/Dui");
}

// Number of boxes already claimed for this restaurant. It is 0 without a user, for the placeholder
// (id 0 gives index -1) and when the saved list is too short.
int RestaurantItem::Taken() const {
    tbl_user* u = User();
    int i = data.shopData.id - 1;
    if (!u || i < 0 || i >= static_cast<int>(u->restRawardPro().size())) return 0;
    return u->restRawardPro()[i];
}

int RestaurantItem::Progress() const {
    tbl_user* u = User();
    if (!u) return 0;
    // Looks up with find, because indexing the map would add an entry, and UpdateView takes an
    // entry as a sign that the restaurant is unlocked.
    auto it = u->restaurantPro().find(data.shopData.id - 1);
    return it == u->restaurantPro().end() ? 0 : it->second;
}

// The next threshold not yet claimed: with {10, 20, 30} and one box taken it is 20. Once all are
// taken it stays at the largest, 30, and with no thresholds it is 0.
int RestaurantItem::Goal() const {
    const auto& con = data.shopData.rewardCon;
    if (con.empty()) return 0;
    int t = Taken();
    if (t >= 0 && t < static_cast<int>(con.size())) return con[t];
    return *std::max_element(con.begin(), con.end());
}

void RestaurantItem::PlayBox(const std::string& name, bool loop) {
    // The name is recorded even when there is no valid skeleton to play it on.
    boxAnim = name;
    if (auto* anim = box ? box->GetComponent<eng::SkeletonAnimation>() : nullptr)
        if (anim->valid()) anim->SetAnimation(0, name, loop);
}

void RestaurantItem::UpdateView(const RestaurantItemModel& model) {
    data = model;
    const ShopData& s = data.shopData;
    SetActive(check.get(), data.isCheck);
    UserData* device = UserData::inst();
    if (s.id == 0) {
        SetActive(nonePage.get(), true);
        SetActive(page.get(), false);
        SetInteractable(btn.get(), false);
        // Replaces the handler that an earlier bind may have left, since this card could have
        // shown a real restaurant before.
        Wire(btn.get(), [] {});
        SetSprite(bg.get(), "pic_wait");
        SetText(titleText.get(), "???");
        SetActive(red.get(), false);
        bool urged = device && device->IsUrgeUpdate();
        SetText(urgemoreBtnText.get(), Loc(urged ? "435" : "431"));
        SetInteractable(urgemoreBtn.get(), !urged);
        Wire(urgemoreBtn.get(), [this] { UrgeMoreBtnEvent(); });
        // The placeholder has no table row, so nothing below may run for it.
        return;
    }
    SetActive(nonePage.get(), false);
    SetActive(page.get(), true);
    SetInteractable(btn.get(), true);
    Wire(btn.get(), [this] { SwitchEvent(); });
    SetText(titleText.get(), Loc(std::to_string(s.name)));
    tbl_user* u = User();
    // The entry's presence decides, not its value: a restaurant with a progress of 0 is unlocked.
    bool unlocked = u && u->restaurantPro().count(s.id - 1);
    SetActive(lockPanel.get(), !unlocked);
    SetActive(unLockPanel.get(), unlocked);
    if (!unlocked) {
        SetSprite(bg.get(), "pic_" + std::to_string(s.id) + "_lock");
        SetText(pageTieleText.get(), Loc("433"));
        SetText(unLockConText.get(), Loc("434", {std::to_string(s.unLockCon)}));
        SetActive(red.get(), false);
        return;
    }
    SetSprite(bg.get(), "pic_" + std::to_string(s.id) + "_unLock");
    SetText(pageTieleText.get(), Loc("432"));
    // The stored mark counts from 0, so a value of 2 puts the red dot on id 3.
    SetActive(red.get(), device && s.id == device->NewRtRed() + 1);
    int t = Taken();
    // Cleared first because the card may still hold the box of another restaurant.
    hasBox = false;
    if (t < static_cast<int>(s.boxId.size())) {
        // The index stops at the third box: with four boxes and three taken it is 2. A key missing
        // from the box table leaves hasBox false.
        int key = s.boxId[std::min(t, 2)];
        auto& boxes = DataManager::Instance().shopBoxDic;
        if (auto it = boxes.find(key); it != boxes.end()) {
            boxData = it->second;
            hasBox = true;
        }
    }
    int p = Progress(), goal = Goal();
    SetText(progressText.get(), std::to_string(p) + "/" + std::to_string(goal));
    if (auto* bar = progressRect ? eng::RectOf(progressRect.get()) : nullptr) {
        // A progress of 15 towards 60 fills a quarter of kBarWidth. A goal of 0 gives a full bar
        // and avoids the division, and the clamp holds progress beyond the goal inside the bar.
        float w = goal > 0 ? static_cast<float>(p) / goal * kBarWidth : kBarWidth;
        bar->sizeDelta = {std::clamp(w, 0.0f, kBarWidth), bar->sizeDelta.y};
    }
    if (t < static_cast<int>(s.rewardCon.size())) {
        SetActive(dui.get(), false);
        // While a box is still to be had, the looping animation shows that it can be claimed now.
        if (p >= goal)
            PlayBox("steady", true);
        else
            PlayBox("steady3", false);
        Wire(boxBtn.get(), [this] { BoxBtnEvent(); });
    } else {
        SetActive(dui.get(), true);
        // With all boxes taken the button gets an empty handler, so a reused card does not keep
        // the claim of an earlier bind.
        Wire(boxBtn.get(), [] {});
        PlayBox("steady2", false);
    }
}

void RestaurantItem::BoxBtnEvent() {
    if (Progress() < Goal()) {
        // What the box holds: a gold row and a diamond row, closing by itself.
        if (owner) owner->ShowBoxHint(boxBtn.get(), boxData.glod, boxData.gem);
        return;
    }
    // The action decides by itself whether the box opens. On a refusal the reason is logged and
    // the card stays as it was.
    if (const act::Verdict v = act::ClaimRestaurantBox{data.shopData.id - 1}.Execute(world()); !v) {
        eng::Log::Info("RestaurantItem: the box stays shut: " + v.why);
        return;
    }
    Sound("ui_click1");
    // The box must be shown before the refresh, since UpdateView replaces boxData with the next
    // box.
    if (owner) owner->ShowBox(boxData);
    UpdateView(data);
}

void RestaurantItem::SwitchEvent() {
    if (data.isCheck) return;
    const int restaurant = data.shopData.id - 1;
    // This only asks whether the switch is allowed. The switch itself comes last, after the list
    // has been hidden.
    if (const act::Verdict v = act::SwitchRestaurant{restaurant}.Query(world()); !v) {
        eng::Log::Info("店铺还未解锁: " + v.why);
        return;
    }
    Sound("ui_click1");
    if (owner) owner->Hide();
    SwitchRestaurant(restaurant);
}

void RestaurantItem::UrgeMoreBtnEvent() {
    UserData* device = UserData::inst();
    // The saved flag lets the request count once; without device data it could not be stored, so
    // nothing is sent.
    if (!device || device->IsUrgeUpdate()) return;
    MyAnalytics::Instance()->Urge_Click();
    SetText(urgemoreBtnText.get(), Loc("435"));
    device->set_IsUrgeUpdate(true);
    SetInteractable(urgemoreBtn.get(), false);
    Sound("ui_click1");
}

eng::Node* RestaurantListAdapter::CreateCard(eng::Node* content) {
    eng::Node* card = Spawn(content->world(), "ui/RestaurantItem", content);
    if (!card) return nullptr;
    auto* item = card->GetComponent<RestaurantItem>();
    // Adds the component only if the spawned card has none yet.
    if (!item) item = card->AddComponent<RestaurantItem>();
    item->owner = owner_.get();
    return card;
}

void RestaurantListAdapter::BindCard(eng::Node* card, int index) {
    RestaurantVH vh{card ? card->GetComponent<RestaurantItem>() : nullptr};
    if (vh.item && index >= 0 && index < GetItemCount()) {
        // The name follows the bound index, so a reused card is renamed with each bind.
        card->name = "Rt" + std::to_string(index);
        vh.item->UpdateView(list_[index]);
    }
}

}  // namespace ct
