/*
 * Announces the restaurant that follows the current one. In mode 2 the notice stands still with
 * its buttons live until the player answers; any other mode locks the buttons and plays a timed
 * show that pops the icon in, flies it to the main screen and closes by itself. Both ways end in
 * Hide, which also refreshes the restaurant list's red mark.
 */
#include "game/screens/lists/RtNewTipsUI.h"

#include <iterator>

#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "game/config/DataManager.h"
#include "game/save/DB.h"
#include "game/screens/UIController.h"
#include "game/screens/common/UpgradeScreenHooks.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/lists/RestaurantUI.h"

namespace ct {

using namespace upui;

void RtNewTipsUI::Awake() {
    if (auto* c = UIController::Existing(world())) c->rtNewTipsUI = this;
}

void RtNewTipsUI::init() {
    UIBase::init();
    eng::Node* r = &node();
    icon = Child(r, "Panel/Icon");
    nameText = Child(r, "Panel/NameText");
    goBtn = Child(r, "Panel/GoBtn");
    closeBtn = Child(r, "Panel/CloseBtn");
    titleObj = Child(r, "Panel/TitleObj");
    light = Child(r, "Panel/Light");
    Wire(goBtn.get(), [this] { GoBtnEvent(); });
    Wire(closeBtn.get(), [this] { Close(); });
}

void RtNewTipsUI::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    mode = values.empty() ? 1 : values[0];
    tbl_user* u = User();
    int rt = u ? u->Restaurant() : 0;
    // Tweens left from an earlier showing would go on changing the icon's scale and position, so
    // they end before both are reset.
    eng::KillTweens(*this);
    SetSprite(icon.get(), "hp_img_rt" + std::to_string(rt + 1));
    if (icon) icon->localPosition = {0, 54, 0};
    // The next restaurant's record, counted from 1 in table order as the list does.
    const auto& shops = DataManager::Instance().shopDic;
    // The bound keeps std::next inside the table: with 3 shops, rt 1 reads the third record and rt
    // 2 reads none.
    if (rt + 1 < static_cast<int>(shops.size()))
        SetText(nameText.get(), Loc(std::to_string(std::next(shops.begin(), rt + 1)->second.name)));
    SetActive(light.get(), true);
    if (mode == 2) {
        SetActive(titleObj.get(), true);
        SetActive(goBtn.get(), true);
        SetInteractable(closeBtn.get(), true);
        if (icon) icon->localScale = {1, 1, 1};
        return;
    }
    SetActive(titleObj.get(), false);
    SetActive(goBtn.get(), false);
    SetInteractable(closeBtn.get(), false);
    if (!icon) return;
    eng::Node* ic = icon.get();
    ic->localScale = {0, 0, 1};
    // The icon overshoots to 1.5 and settles at 1 after 0.7 s. The timer below starts at the same
    // moment, so the icon rests for 2 s before it leaves at 2.7 s.
    auto seq = eng::NewSequence(*this);
    seq.Append(eng::TweenScale(*ic, eng::Vec3{1.5f, 1.5f, 1}, 0.5f).SetEase(eng::Ease::Linear));
    seq.Append(eng::TweenScale(*ic, eng::Vec3{1, 1, 1}, 0.2f).SetEase(eng::Ease::Linear));
    eng::Invoke(*this, "FlyToMain", 2.7, [this] {
        SetActive(light.get(), false);
        if (!icon) return;
        // Without the hook the target is the icon's own place, and it simply shrinks there.
        eng::Vec3 to = icon->localPosition;
        auto& h = UpgradeScreenHooks::inst();
        if (h.NextRtIconPosition) to = h.NextRtIconPosition();
        eng::TweenMove(*icon, to, 0.8f);
        // Move and scale both last 0.8 s, so the end of the scale also marks the arrival; the
        // bubble follows once the notice is hidden.
        eng::TweenScale(*icon, eng::Vec3{0, 0, 1}, 0.8f).OnComplete([this] {
            Hide();
            CallUpgradeHook(UpgradeScreenHooks::inst().ShowNextRtBubble, Loc("1025"));
        });
    });
}

void RtNewTipsUI::Hide() {
    UIBase::Hide();
    CallUpgradeHook(UpgradeScreenHooks::inst().RefreshRestaurantRed);
}

void RtNewTipsUI::GoBtnEvent() {
    tbl_user* u = User();
    // The button works only when the save's restaurantPro has an entry for the next restaurant.
    if (!u || !u->restaurantPro().count(u->Restaurant() + 1)) return;
    int next = u->Restaurant() + 1;
    Hide();
    SwitchRestaurant(next);
}

void RtNewTipsUI::Close() {
    Hide();
}

}  // namespace ct
