/*
 * Runs the store strip: a button that pays diamonds for a rewarded video and one that opens the
 * prize wheel. Show() works out from the saved progress whether the wheel is unlocked, may open it
 * unasked, and picks the button's animation. The video's answer arrives through PayRewardVideo()
 * and goes on in timers that fly the gems, pay the amount and release isGetGemIng, the flag that
 * blocks a second reward meanwhile.
 */
#include "game/screens/store/StoreUI.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/presentation/CoinEffectMgr.h"
#include "game/presentation/SkeletonAnimPlayer.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/store/UIPrizeWhell.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {

// Prefers the wheel the controller holds and searches the world's screens only when there is none;
// the result may still be null.
UIPrizeWhell* Wheel(eng::World& w) {
    auto* ui = UIController::Existing(w);
    UIPrizeWhell* wheel = ui ? ui->_uiPrizeWhell.get() : nullptr;
    return wheel ? wheel : FindScreen<UIPrizeWhell>(w);
}

}  // namespace

void StoreUI::Load(const nlohmann::json& fields) {
    UIBase::Load(fields);
    Awake();
}

void StoreUI::Awake() {
    RewardPayouts::Of(world()).Register(RewardScreen::Store, this);
}

void StoreUI::init() {
    UIBase::init();
    auto button = [this](const char* name) -> eng::Button* {
        eng::Node* n = node().FindDeep(name);
        if (!n) eng::Log::Error(std::string("store strip: no child ") + name);
        return n ? n->GetComponent<eng::Button>() : nullptr;
    };
    gemBtn = button("gemBtn");
    prizeWhellBtn = button("prizeWhellBtn");
    if (gemBtn) {
        gemAnim = gemBtn->node().GetComponentInChildren<eng::SkeletonAnimation>(true);
        gemBtn->onClick.AddListener([this] { GemBtnEvent(); });
    }
    if (prizeWhellBtn) {
        prizeWhellAnim = prizeWhellBtn->node().GetComponentInChildren<eng::SkeletonAnimation>(true);
        prizeWhellBtn->onClick.AddListener([this] { PrizeWhellBtnEvent(); });
    }
    // The prize wheel finds the strip through this pointer and calls Show() on it when it is
    // closed, so Show() runs again after each such visit.
    if (auto* ui = UIController::Existing(world())) ui->storeUI = this;
}

void StoreUI::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    eng::World& w = world();
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    UserData* device = UserData::inst();
    // A missing save or a missing entry 0 counts as no progress, which keeps the wheel locked
    // whenever prizeLevel is above 0.
    int progress = 0;
    if (user)
        if (auto it = user->restaurantPro().find(0); it != user->restaurantPro().end())
            progress = it->second;
    eng::Node* wheelBtn = prizeWhellBtn ? &prizeWhellBtn->node() : nullptr;
    if (progress < GameConfig().prizeLevel) {
        if (wheelBtn) wheelBtn->SetActive(false);
    } else {
        if (wheelBtn) wheelBtn->SetActive(true);
        // Value 1 opens the wheel with the tapping hand and without a close button. The wheel sets
        // ConfigPrizeFirst itself when it opens with a free spin left, so later calls take the
        // other branch.
        if (device && !device->ConfigPrizeFirst()) {
            if (UIPrizeWhell* wheel = Wheel(w)) wheel->Show({1});
        } else if (device && device->passDay() && !hasShowPrize) {
            if (UIPrizeWhell* wheel = Wheel(w)) wheel->Show({2});
            // Closing the wheel calls this method again; without the flag the wheel would reopen
            // for as long as passDay() holds.
            hasShowPrize = true;
        }
    }
    PlayPrizeSteady();
    auto* economy = NumericalValueManager::Existing(w);
    const int wins = device ? device->ContinuitySucessNumPW() : 0;
    const int diamonds = economy ? economy->GetDiamondNum() : 0;
    const int gold = economy ? economy->GetGoldNum() : 0;
    // Runs after the resting animation so that the attention loop replaces it. With 4 wins in a
    // row, 9 diamonds are few enough to start it; 10 diamonds are not, and gold below 1000 counts
    // only from 5 wins on.
    if ((device && device->DayPrizeWhell()) || (wins > 3 && diamonds < 10) ||
        (wins > 4 && gold < 1000))
        PlayPrizeClick();
}

void StoreUI::Hide() {
    UIBase::Hide();
}

void StoreUI::GemBtnEvent() {
    if (isGetGemIng) return;
    PlayScreenSound(world(), "ui_click1");
    if (MyAds* ads = MyAds::Inst(world()))
        ads->OnShowRewardVideo(RewardTypeEnum::StoreDiamond);
    else
        eng::Log::Error("no ad facade for the rewarded video");
}

void StoreUI::RewardStoreDiamond() {
    // A second answer that comes while gems are still flying is dropped, not queued.
    if (isGetGemIng) return;
    isGetGemIng = true;
    eng::Ref<StoreUI> self(this);
    // After the frame in which the video's answer came: the gems fly from the middle of the
    // restaurant to the main screen's diamond and are paid when they land.
    eng::Invoke(*this, "StoreUI.gems", 0, [self] {
        StoreUI* s = self.get();
        if (!s) return;
        eng::World& w = s->world();
        UIMain* m = FindScreen<UIMain>(w);
        eng::Node* display = m && m->_diamondText ? m->_diamondText->node().parent() : nullptr;
        eng::Node* target = display ? display->FindDeep("Image_coin") : nullptr;
        // The target decides only about the flight: without a main screen or its coin image no
        // gems are drawn, but the payment below is still scheduled.
        if (target) {
            eng::Node* fx = w.CreateNode("StoreGemEffect");
            auto* mgr = fx->AddComponent<CoinEffectMgr>();
            mgr->Coin = "ui/CurrencyDiamond";
            mgr->targetPos = target;
            mgr->StartEffect({0, 0, 0}, kFlyingGems, kFlyTime, false);
            eng::Ref<eng::Node> fxRef(fx);
            // The effect's node stays half a second longer than the flight, 1.5 s in all, so it is
            // not removed under gems that are just landing. The reference covers a node that has
            // already gone.
            eng::Invoke(*s, "StoreUI.gemsDone", kFlyTime + 0.5, [fxRef, &w] {
                if (eng::Node* n = fxRef.get()) w.Destroy(n);
            });
        }
        eng::Invoke(*s, "StoreUI.pay", kFlyTime, [self] {
            StoreUI* s = self.get();
            if (!s) return;
            eng::World& w = s->world();
            // The amount is read from the config at the moment of payment and used for both the
            // economy and the analytics record.
            const int amount = GameConfig().rewardDiamond;
            if (auto* e = NumericalValueManager::Existing(w)) {
                e->RefreshDiamond(amount);
                if (UIMain* m = FindScreen<UIMain>(w)) m->SetDiamondText(e->GetDiamondNum());
            }
            if (auto* a = MyAnalytics::Existing(w)) a->GetCurrency_Task(1, 3, amount);
            // Cleared even when there was no economy to pay into; otherwise the button would stay
            // dead until the screen is made anew.
            s->isGetGemIng = false;
        });
    });
}

// Value 0 is the plain opening, with the close button and without the hand. The attention loop
// ends here, as the player has followed it.
void StoreUI::PrizeWhellBtnEvent() {
    PlayScreenSound(world(), "ui_click1");
    if (UIPrizeWhell* wheel = Wheel(world())) wheel->Show({0});
    PlayPrizeSteady();
}

void StoreUI::PlayPrizeClick() {
    SkeletonAnimPlayer::PlayUIAnim(prizeWhellAnim, 0, "click", true);
}

void StoreUI::PlayPrizeSteady() {
    SkeletonAnimPlayer::PlayUIAnim(prizeWhellAnim, 0, "steady", true);
    SkeletonAnimPlayer::PlayUIAnim(gemAnim, 0, "steady", true);
}

}  // namespace ct
