/*
 * Runs the offer of a rewarded video to a player short of a currency, from the hint panel to the
 * counted-up total. Show puts up the offer, ClickVideoBtn asks the ad facade for the video, and
 * ShowRewardPanel plays the payout as a timed sequence that ends in Hide. `type`, set by Show,
 * tells where the offer was opened and so which display is counted up: 2 the decoration display, 3
 * the in-level HUD, anything else the main screen. Virtual methods supply what differs per
 * currency; the gold versions stand at the end.
 */
#include "game/screens/offers/UINotEnoughGold.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/actions/Rewards.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/presentation/CoinEffectMgr.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {
const char* kSequenceId = "UINotEnough.reward";
void PlaySound(eng::World& w, const char* name) {
    if (name) PlayScreenSound(w, name);
}
}  // namespace

void UINotEnoughCurrencyBase::Load(const nlohmann::json& fields) {
    UIBase::Load(fields);
    Awake();
}

// PayoutScreen is virtual, so this registration cannot move into the base constructor, where the
// derived override would not be reached yet.
void UINotEnoughCurrencyBase::Awake() {
    RewardPayouts::Of(world()).Register(PayoutScreen(), this);
}

void UINotEnoughCurrencyBase::init() {
    UIBase::init();
    auto find = [this](const char* name) {
        eng::Node* n = node().FindDeep(name);
        if (!n) eng::Log::Error(std::string("offer screen: no child ") + name);
        return n;
    };
    _hintPanel = find("hintPanel");
    _rewardPanel = find("rewardPanel");
    _rewardImage = find(ImageName());
    _effect = find(EffectName());
    if (eng::Node* n = find("videoBtn")) _videoBtn = n->GetComponent<eng::Button>();
    if (eng::Node* n = find(CloseName())) _closeBtn = n->GetComponent<eng::Button>();
    if (eng::Node* n = find("count")) _count = n->GetComponent<eng::Text>();
    if (_videoBtn) _videoBtn->onClick.AddListener([this] { ClickVideoBtn(); });
    if (_closeBtn)
        _closeBtn->onClick.AddListener([this] {
            PlaySound(world(), "ui_click1");
            Hide();
        });
    // Written once in init from the configured amount: a reward of 50 reads "×50".
    if (_count) _count->SetText("×" + std::to_string(Amount()));
}

// Picks the whole display by origin, not just its number: for the HUD and the main screen that is
// the parent node of the text.
eng::Node* UINotEnoughCurrencyBase::LiftedDisplay() const {
    if (type == 2) return decorateDisplay();
    if (type == 3) {
        eng::Text* t = hudText();
        return t ? t->node().parent() : nullptr;
    }
    return MainDisplay();
}

// The decoration display is known here only as a node, so its text is searched for under it by the
// name "Text".
eng::Text* UINotEnoughCurrencyBase::LiftedText() const {
    if (type == 3) return hudText();
    if (type == 2) {
        eng::Node* d = LiftedDisplay();
        eng::Node* t = d ? d->FindDeep("Text") : nullptr;
        return t ? t->GetComponent<eng::Text>() : nullptr;
    }
    return MainText();
}

void UINotEnoughCurrencyBase::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    if (auto* ui = UIController::Existing(world())) ui->BringToFront(*this);
    ShowOffer();
    // Opening without values counts as type 1, the one origin that also refreshes the level-up
    // screen after the payout.
    type = values.empty() ? 1 : values[0];
    // The HUD's own display is not lifted; it still serves as the target of the coins and of the
    // count-up.
    if (type != 3) LiftDisplay(LiftedDisplay(), true);
    if (auto* a = MyAnalytics::Existing(world())) a->UIPage_Show(MenuId());
}

// Puts the panel back into its offer state, undoing what an earlier ShowRewardPanel left visible.
// The hint panel stays hidden when OfferAllowed refuses.
void UINotEnoughCurrencyBase::ShowOffer() {
    if (_hintPanel) _hintPanel->SetActive(OfferAllowed());
    auto& tw = world().System<eng::Tweens>();
    if (_videoBtn) {
        eng::Node& b = _videoBtn->node();
        tw.KillById("UINotEnough.yoyo");
        // A stopped pulse leaves the button anywhere between 0.9 and 1, so the scale is reset
        // before the next pulse takes it as its starting size.
        b.localScale = eng::Vec3::One();
        tw.Scale(b, 0.9f, 1.0f).SetLoops(-1, eng::LoopType::Yoyo).SetId("UINotEnough.yoyo");
    }
    if (_rewardPanel) _rewardPanel->SetActive(false);
}

void UINotEnoughCurrencyBase::ClickVideoBtn() {
    PlaySound(world(), "ui_click1");
    if (MyAds* ads = MyAds::Inst(world()))
        ads->OnShowRewardVideo(VideoType());
    else
        eng::Log::Error("no ad facade for the rewarded video");
}

// Shows the reward image for half a second, then sends the coins, and grants the reward
// _effectTime after the start. Were _effectTime 2, the coins would leave at 0.5 s and the grant
// would follow at 2 s, because the second interval is shortened by the first. The count-up then
// runs for _addTime and closes the screen.
void UINotEnoughCurrencyBase::ShowRewardPanel() {
    if (_hintPanel) _hintPanel->SetActive(false);
    if (_rewardPanel) _rewardPanel->SetActive(true);
    if (_rewardImage) _rewardImage->SetActive(true);
    if (_effect) _effect->SetActive(false);
    auto& tw = world().System<eng::Tweens>();
    tw.KillById(kSequenceId);
    // The callbacks run later, when the screen may be gone, so each one asks the Ref again instead
    // of keeping `this`.
    eng::Ref<UINotEnoughCurrencyBase> self(this);
    // Opened over the HUD's revive panel, which holds the time scale at 0 until the player
    // chooses: in game time the reward would never land and the panel would stay covered.
    const bool unscaled = type == 3;
    tw.NewSequence(this)
        .SetId(kSequenceId)
        .SetUnscaled(unscaled)
        .AppendInterval(0.5f)
        .AppendCallback([self] {
            UINotEnoughCurrencyBase* s = self.get();
            if (!s) return;
            if (s->_rewardImage) s->_rewardImage->SetActive(false);
            if (s->_effect) s->_effect->SetActive(true);
            PlaySound(s->world(), s->FlySound());
            eng::Node* display = s->LiftedDisplay();
            // Coins aim at the icon inside the display if it has one, otherwise at the display
            // itself.
            eng::Node* coin = display ? display->FindDeep("Image_coin") : nullptr;
            eng::Node* to = coin ? coin : display;
            // A flyIn that has been set replaces the default coin effect. With neither available
            // the coins are left out, and the payout goes on all the same.
            if (s->flyIn) {
                s->flyIn(s->_effect, to, 20);
            } else if (auto* fx = s->_effect
                                      ? s->_effect->GetComponentInChildren<CoinEffectMgr>(true)
                                      : nullptr;
                       fx && to) {
                fx->Coin = s->CoinTemplate();
                fx->targetPos = to;
                fx->StartEffect(fx->node().position(), 20, s->_effectTime, false);
            }
        })
        .AppendInterval(_effectTime - 0.5f)
        .AppendCallback([self] {
            UINotEnoughCurrencyBase* s = self.get();
            if (!s) return;
            int amount = s->Amount();
            // The reward is granted before the count starts, so the count is display only. With a
            // reward of 100 and a returned total of 350, the text runs from 250 to 350.
            int total = s->Grant();
            eng::Ref<eng::Text> text(s->LiftedText());
            auto count = s->world().System<eng::Tweens>().CountUp(
                s, total - amount, total, s->_addTime, [text](int v) {
                    if (eng::Text* t = text.get()) t->SetText(std::to_string(v));
                });
            // Type 3 needs unscaled time here as well: the count-up is a tween of its own, and at
            // time scale 0 it would never complete, so Hide would not be reached.
            count.SetUnscaled(s->CountUnscaled() || s->type == 3).OnComplete([self, total] {
                UINotEnoughCurrencyBase* s2 = self.get();
                if (!s2) return;
                // The main screen's number is updated for every origin, so it is right when the
                // player returns there. The lifted text then gets the exact total.
                s2->ShowMainTotal(total);
                if (eng::Text* t = s2->LiftedText()) t->SetText(std::to_string(total));
                if (s2->type == 1) s2->refreshLevelUp();
                s2->Hide();
            });
        });
}

// Lowers both the main and the decoration display whatever the type was. The main display is
// lifted again afterwards if the level-up screen is still active, so that check must follow the
// lowering.
void UINotEnoughCurrencyBase::Hide() {
    UIBase::Hide();
    LiftDisplay(MainDisplay(), false);
    LiftDisplay(decorateDisplay(), false);
    if (levelUpActive()) LiftDisplay(MainDisplay(), true);
    ShowGetButtons();
    world().System<eng::Tweens>().KillById("UINotEnough.yoyo");
}

// ---- gold

bool UINotEnoughGold::OfferAllowed() const {
    // Both 0 and 1 allow the offer. Any other value logs that the gold shortage page is
    // misconfigured, and ShowOffer then hides the hint panel.
    int v = GameConfig().goldDeficit;
    if (v == 0 || v == 1) return true;
    eng::Log::Error("金币不足页面配置项有误，请检查！");
    return false;
}
int UINotEnoughGold::Amount() const {
    return GameConfig().rewardGold;
}
// `total` goes in holding the reward amount and is passed by address, so Execute can replace it;
// the base reads the result as the new gold balance.
int UINotEnoughGold::Grant() {
    int total = Amount();
    act::TakeReward{act::Currency::Gold, Amount(), act::RewardWay::Offer, false}.Execute(world(),
                                                                                         &total);
    return total;
}
eng::Node* UINotEnoughGold::MainDisplay() const {
    UIMain* m = FindScreen<UIMain>(world());
    return m && m->_goldText ? m->_goldText->node().parent() : nullptr;
}
eng::Text* UINotEnoughGold::MainText() const {
    UIMain* m = FindScreen<UIMain>(world());
    return m ? m->_goldText : nullptr;
}
void UINotEnoughGold::ShowMainTotal(int total) const {
    if (UIMain* m = FindScreen<UIMain>(world())) m->SetGoldText(total);
}
// The decoration screen's button is handled even when there is no main screen.
void UINotEnoughGold::ShowGetButtons() {
    if (UIMain* m = FindScreen<UIMain>(world()); m && m->_getGoldBtn)
        m->_getGoldBtn->node().SetActive(true);
    showDecorateGetButton();
}

}  // namespace ct
