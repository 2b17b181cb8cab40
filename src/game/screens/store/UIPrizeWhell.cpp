/*
 * Runs the prize wheel's screen: it offers a free or a video spin, turns the wheel and pays what
 * it stops on. StartTurnWheel() settles the winning slot before the wheel moves, Update() feeds
 * frame time to the WheelSpin and copies its angle to RollPanel, and the frame on which it stops
 * starts StartPayout(). Two things lock the screen: spin.curState while the wheel turns, and
 * isClick from the start of the turn until the payout sequence has ended. The lists rates, types
 * and nums share the slot number as their index.
 */
#include "game/screens/store/UIPrizeWhell.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/actions/Rewards.h"
#include "game/config/DataManager.h"
#include "game/economy/NumericalValueManager.h"
#include "game/presentation/CoinEffectMgr.h"
#include "game/presentation/SkeletonAnimPlayer.h"
#include "game/save/UserData.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/store/StoreUI.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {

constexpr int kGold = 0;
constexpr int kDiamond = 1;

// The display is the parent of the currency text; it also holds the "Image_coin" that the payout
// coins fly to.
eng::Node* MainDisplay(eng::World& w, int type) {
    UIMain* m = FindScreen<UIMain>(w);
    if (!m) return nullptr;
    eng::Text* t = type == kGold ? m->_goldText : m->_diamondText;
    return t ? t->node().parent() : nullptr;
}

// Show() hides the main screen's two get buttons and Hide() brings them back, so the two calls
// have to stay paired.
void ShowMainGetButtons(eng::World& w, bool shown) {
    UIMain* m = FindScreen<UIMain>(w);
    if (!m) return;
    for (eng::Button* b : {m->_getGoldBtn, m->_getDiamondBtn})
        if (b) b->node().SetActive(shown);
}

}  // namespace

void UIPrizeWhell::Load(const nlohmann::json& fields) {
    UIBase::Load(fields);
    Awake();
}

void UIPrizeWhell::Awake() {
    RewardPayouts::Of(world()).Register(RewardScreen::PrizeWhell, this);
}

// Calls SetActive() only on a change and accepts null, so callers can pass widgets that were not
// found. The button overload ends up here as well.
void UIPrizeWhell::SetShown(eng::Node* n, bool shown) {
    if (n && n->activeSelf() != shown) n->SetActive(shown);
}

void UIPrizeWhell::SetShown(eng::Button* b, bool shown) {
    SetShown(b ? &b->node() : nullptr, shown);
}

void UIPrizeWhell::init() {
    UIBase::init();
    auto find = [this](const std::string& name) {
        eng::Node* n = node().FindDeep(name);
        if (!n) eng::Log::Error("prize wheel: no child " + name);
        return n;
    };
    RollPanel = find("RollPanel");
    if (eng::Node* n = find("startBtn")) startBtn = n->GetComponent<eng::Button>();
    if (eng::Node* n = find("closeBtn")) closeBtn = n->GetComponent<eng::Button>();
    vodioObj = find("vodioObj");
    hand = find("hand");
    freeText = node().FindDeep("freeText");
    videoText = node().FindDeep("videoText");
    glow = node().FindDeep("glow");
    if (eng::Node* n = find("effectCoin")) effectCoin = n->GetComponent<CoinEffectMgr>();
    if (eng::Node* n = find("wheelAnim")) wheelAnim = n->GetComponent<eng::SkeletonAnimation>();
    if (startBtn) startBtn->onClick.AddListener([this] { StartBtnEvent(); });
    if (closeBtn) closeBtn->onClick.AddListener([this] { CloseBtnEvent(); });

    // Emptied first, so that filling them again would not push the entries away from their slot
    // numbers.
    rates.clear();
    types.clear();
    nums.clear();
    itemIcons.clear();
    itemTexts.clear();
    const auto& table = DataManager::Instance().prizeWhellDataDic;
    for (int k = 0; k < static_cast<int>(table.size()); ++k) {
        auto it = table.find(k);
        // A gap in the table's keys gets a default entry instead of being skipped. Leaving it out
        // would shift each later slot by one against the drawn wheel.
        const PrizeWhellData slot = it == table.end() ? PrizeWhellData{} : it->second;
        eng::Node* item = RollPanel ? RollPanel->FindDeep("Item" + std::to_string(k)) : nullptr;
        eng::Node* icon = item ? item->FindDeep("Icon") : nullptr;
        eng::Node* text = item ? item->FindDeep("Text") : nullptr;
        auto* img = icon ? icon->GetComponent<eng::Image>() : nullptr;
        auto* txt = text ? text->GetComponent<eng::Text>() : nullptr;
        if (img) {
            if (slot.type == kGold) img->sprite = "pw_icon_glodBig";
            if (slot.type == kDiamond)
                img->sprite = slot.num > 10 ? "pw_icon_gemB" : "pw_icon_gemS";
            img->SetNativeSize();
        }
        if (txt) txt->SetText("x" + std::to_string(slot.num));
        itemIcons.push_back(img);
        itemTexts.push_back(txt);
        rates.push_back(static_cast<int>(slot.proportion));
        types.push_back(slot.type);
        nums.push_back(slot.num);
    }
}

void UIPrizeWhell::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    // Mode 1 is the guided opening: no close button, and a hand over the start button. The other
    // modes look alike in this method.
    mode = values.empty() ? 0 : values[0];
    Pulse(false);
    ShowMainGetButtons(world(), false);
    if (auto* a = MyAnalytics::Existing(world())) a->UIPage_Show(kMenuId);
    // Opened again while a spin still runs (it was hidden mid-turn): the spin goes on as drawn.
    if (spin.curState != RollState::None) return;
    rollID = 0;
    isClick = true;
    spin.angle = 0;
    if (RollPanel) RollPanel->localRotation = 0;
    SetShown(startBtn, true);
    SetShown(closeBtn, mode != 1);
    SetShown(hand, mode == 1);
    if (hand && mode == 1) {
        // The hand taps at the button: a small press towards it and back.
        auto& tw = world().System<eng::Tweens>();
        // Killed and reset before it starts again, so that repeated openings do not stack loops or
        // begin from a shrunken hand.
        tw.KillById(kHandId);
        hand->localScale = eng::Vec3::One();
        tw.Scale(*hand, 0.85f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo).SetId(kHandId);
    }
    UserData* device = UserData::inst();
    // A free spin shows the free text and leaves the button still; without one the button pulses
    // and the video marks appear. The first opening with a free spin is noted on the device, which
    // keeps the store strip from forcing the guided mode again.
    if (!act::FreeSpinLeft()) {
        isFree = false;
        Pulse(true);
    } else {
        if (device && !device->ConfigPrizeFirst()) device->set_ConfigPrizeFirst(true);
        isFree = true;
    }
    SetShown(vodioObj, !isFree);
    SetShown(videoText, !isFree);
    SetShown(freeText, isFree);
    PlayWheel("steady");
}

// Leaves the spin's state alone, which is what lets Show() pick up a turn that was cut off by
// hiding.
void UIPrizeWhell::Hide() {
    UIBase::Hide();
    Pulse(false);
    ShowMainGetButtons(world(), true);
}

// Ends the previous pulse and restores the full size before it decides whether to start a new one,
// so Pulse(false) never leaves the button shrunken.
void UIPrizeWhell::Pulse(bool on) {
    auto& tw = world().System<eng::Tweens>();
    tw.KillById(kPulseId);
    if (!startBtn) return;
    eng::Node& b = startBtn->node();
    b.localScale = eng::Vec3::One();
    if (on) tw.Scale(b, 0.9f, 1.0f).SetLoops(-1, eng::LoopType::Yoyo).SetId(kPulseId);
}

void UIPrizeWhell::PlayWheel(const char* name) {
    SkeletonAnimPlayer::PlayUIAnim(wheelAnim, 0, name, true);
}

// The button disappears before anything else happens, which keeps a second tap from starting a
// second spin or video. A free spin turns at once; otherwise the video is requested and the wheel
// does not move from here.
void UIPrizeWhell::StartBtnEvent() {
    world().System<eng::Tweens>().KillById(kHandId);
    SetShown(hand, false);
    SetShown(startBtn, false);
    if (!isClick) return;
    if (isFree) {
        StartTurnWheel();
        return;
    }
    PlayScreenSound(world(), "ui_click1");
    if (MyAds* ads = MyAds::Inst(world()))
        ads->OnShowRewardVideo(RewardTypeEnum::PrizeWhell);
    else
        eng::Log::Error("no ad facade for the rewarded video");
}

void UIPrizeWhell::CloseBtnEvent() {
    // The close button is already visible when the payout begins, but isClick keeps it without
    // effect until the reward has been handed over.
    if (spin.curState != RollState::None || !isClick) return;
    PlayScreenSound(world(), "ui_click2");
    Hide();
    if (auto* ui = UIController::Existing(world()))
        if (StoreUI* store = ui->storeUI.get()) store->Show();
}

// A call during a running turn is ignored. isFree goes to the spin action before it is cleared,
// since the action has to know which kind of spin is being used up.
void UIPrizeWhell::StartTurnWheel() {
    if (spin.curState != RollState::None) return;
    InitOnce();
    act::SpinWheel{isFree}.Execute(world());
    isFree = false;
    isClick = false;
    PlayWheel("work");
    eng::Random& r = world().random();
    rollID = PickSlot(r.Range(0, 101));
    // The margin keeps the stop off the slot's borders, so the pointer is never in doubt: slot 2
    // covers 90 to 135 degrees and the stop falls between 95 and 130.
    const float stop = r.Range(prizewheel::SlotStart(rollID) + prizewheel::kEdgeMargin,
                               prizewheel::SlotEnd(rollID) - prizewheel::kEdgeMargin);
    // Starts from where the panel stands now, so a second spin does not jump back to 0 first.
    spin.angle = RollPanel ? RollPanel->localRotation : 0;
    spin.Start(stop);
}

float UIPrizeWhell::WheelAngle() const {
    return prizewheel::Wrap(RollPanel ? RollPanel->localRotation : spin.angle);
}

// The glow turns whether or not the wheel does. The panel takes the last angle before the payout
// begins, so the wheel already stands exactly on its stop by then.
void UIPrizeWhell::Update() {
    const float dt = world().clock().deltaTime();
    if (glow) glow->localRotation = prizewheel::Wrap(glow->localRotation - kGlowSpeed * dt);
    if (spin.curState == RollState::None) return;
    const bool stopped = spin.Step(dt);
    if (RollPanel) RollPanel->localRotation = spin.angle;
    if (stopped) StartPayout();
}

void UIPrizeWhell::StartPayout() {
    SetShown(closeBtn, true);
    SetShown(vodioObj, true);
    SetShown(videoText, true);
    SetShown(freeText, false);
    // Slot, type and amount are fixed here and captured by value, so the delayed steps do not
    // depend on rollID. A slot beyond the lists falls back to gold with an amount of 0.
    const int slot = rollID;
    const int type = slot < static_cast<int>(types.size()) ? types[slot] : kGold;
    const int num = slot < static_cast<int>(nums.size()) ? nums[slot] : 0;
    eng::World& w = world();
    eng::Node* display = MainDisplay(w, type);
    LiftDisplay(display, true);
    if (effectCoin && display) {
        eng::Node* coin = display->FindDeep("Image_coin");
        effectCoin->Coin = type == kDiamond ? diamondCoin : goldCoin;
        // Without a coin image the coins fly to the display itself; without a display there is no
        // flight, but the reward below is still paid.
        effectCoin->targetPos = coin ? coin : display;
        effectCoin->StartEffect(effectCoin->node().position(), kPayoutCoins, kPayoutFlyTime, false);
    }
    PlayScreenSound(w, type == kDiamond ? "box_gem" : "box_gold");
    PlayWheel("steady");

    eng::Ref<UIPrizeWhell> self(this);
    // Its own sequence: the pay-out of a spin is never cut short by the next one.
    w.System<eng::Tweens>()
        .NewSequence(this)
        .SetId(kPayoutId)
        .AppendInterval(1.5f)
        .AppendCallback([self, type, num] {
            UIPrizeWhell* s = self.get();
            if (!s) return;
            eng::World& w = s->world();
            const bool diamonds = type == kDiamond;
            int total = 0;
            // The reward is booked 1.5 s after the stop, and the main screen's total changes only
            // if the action succeeds and fills in the new total.
            if (act::TakeReward{diamonds ? act::Currency::Diamonds : act::Currency::Gold, num,
                                act::RewardWay::Wheel}
                    .Execute(w, &total))
                if (UIMain* m = FindScreen<UIMain>(w))
                    diamonds ? m->SetDiamondText(total) : m->SetGoldText(total);
            ++s->payouts;
            LiftDisplay(MainDisplay(w, type), false);
        })
        .AppendInterval(0.5f)
        .AppendCallback([self, type] {
            UIPrizeWhell* s = self.get();
            if (!s) return;
            LiftDisplay(MainDisplay(s->world(), type), false);
            // The start button returns 2 s after the stop, 1.5 s up to the reward and 0.5 s after
            // it. Setting isClick then lifts the lock on starting and closing.
            s->SetShown(s->startBtn, true);
            s->Pulse(true);
            s->isClick = true;
        });
}

}  // namespace ct
