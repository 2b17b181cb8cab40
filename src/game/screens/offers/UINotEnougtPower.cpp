/*
 * Shows the offer that sells energy for a rewarded video or for diamonds, and plays the heart's
 * flight once a purchase has gone through. Show() opens the video panel, then
 * RefreshCountDownTime() corrects the choice from the economy's heart count; a hook in
 * EconomyHooks calls that same method while the screen is active. Both ways of paying run
 * act::BuyEnergy and meet in ShowRewardPanel(), which holds the game state at None until the last
 * step of the flight sets it to Start and hides the screen. The delayed steps hold an eng::Ref to
 * the screen, because it may be gone when they run.
 */
#include "game/screens/offers/UINotEnougtPower.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/actions/Rewards.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/presentation/SkeletonAnimPlayer.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"
#include "game/screens/offers/UINotEnoughDiamond.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {
const char* kYoyoId = "UINotEnougtPower.yoyo";
}  // namespace

// The negated test also turns NaN into 0, which a plain "seconds <= 0" would let through to the
// cast. The fraction is dropped: 125.7 gives whole = 125, s = 5 and the text "2:05".
std::string UINotEnougtPower::CountDownText(float seconds) {
    if (!(seconds > 0)) seconds = 0;
    int whole = static_cast<int>(std::floor(seconds));
    int s = whole % 60;
    return std::to_string(whole / 60) + ":" + std::to_string(s / 10) + std::to_string(s % 10);
}

void UINotEnougtPower::Load(const nlohmann::json& fields) {
    UIBase::Load(fields);
    Awake();
}

// The hook is a single global slot, so the screen made last receives the calls. It ignores them
// while the screen is inactive; Show() asks the economy for the current values itself, so nothing
// is stale when the screen opens.
void UINotEnougtPower::Awake() {
    RewardPayouts::Of(world()).Register(RewardScreen::NotEnougtPower, this);
    eng::Ref<UINotEnougtPower> self(this);
    EconomyHooks::inst().RefreshCountDownTime = [self](int n, float t) {
        if (auto* s = self.get(); s && s->node().activeInHierarchy()) s->RefreshCountDownTime(n, t);
    };
}

// Empties the hook so that the economy keeps no callback to a destroyed screen.
void UINotEnougtPower::OnDestroy() {
    EconomyHooks::inst().RefreshCountDownTime = nullptr;
}

// A child that is not found is logged and its pointer stays null, which is why the other methods
// test each widget before using it.
void UINotEnougtPower::init() {
    UIBase::init();
    auto find = [this](const char* name) {
        eng::Node* n = node().FindDeep(name);
        if (!n) eng::Log::Error(std::string("UINotEnougtPower: no child ") + name);
        return n;
    };
    auto text = [&](const char* name) {
        eng::Node* n = find(name);
        return n ? n->GetComponent<eng::Text>() : nullptr;
    };
    auto button = [&](const char* name) {
        eng::Node* n = find(name);
        return n ? n->GetComponent<eng::Button>() : nullptr;
    };
    _videoPanel = find("videoPanel");
    _fullPanel = find("fullPanel");
    _hintPanel = find("hintPanel");
    _rewardPanel = find("rewardPanel");
    _bgImage = find("bgImage");
    _heartEffect = find("heartEffect");
    _countDownTimeText = text("countDownTimeText");
    _heartCountText = text("heartCountText");
    _diaBtnText = text("diaBtnText");
    _videoBtn = button("videoBtn");
    _diaBtn = button("diaBtn");
    _closeGoldBtn = button("closeGoldBtn");
    if (_videoBtn) _videoBtn->onClick.AddListener([this] { ClickVideoBtn(); });
    if (_diaBtn) _diaBtn->onClick.AddListener([this] { ClickDiaBtn(); });
    if (_closeGoldBtn)
        _closeGoldBtn->onClick.AddListener([this] {
            PlayScreenSound(world(), "ui_click1");
            Hide();
        });
}

void UINotEnougtPower::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    if (auto* ui = UIController::Existing(world())) ui->BringToFront(*this);
    int v = GameConfig().hyposthenia;
    // The settings 0, 1 and 2 all open the same panel; any other value is logged and leaves the
    // panels as they were.
    if (v >= 0 && v <= 2) {
        if (_hintPanel) _hintPanel->SetActive(true);
        ShowVideoPanel();
    } else {
        eng::Log::Error("体力不足页面配置项有误，请检查！");
    }
    auto& tw = world().System<eng::Tweens>();
    if (_videoBtn) {
        // The old loop is killed and the scale reset first. Otherwise a second Show() would stack
        // another endless tween on the button, or start it from a half-shrunk size.
        tw.KillById(kYoyoId);
        _videoBtn->node().localScale = eng::Vec3::One();
        tw.Scale(_videoBtn->node(), 0.9f, 1.0f).SetLoops(-1, eng::LoopType::Yoyo).SetId(kYoyoId);
    }
    if (_rewardPanel) _rewardPanel->SetActive(false);
    if (auto* a = MyAnalytics::Existing(world())) a->UIPage_Show(4);
    if (_diaBtnText) _diaBtnText->SetText(std::to_string(GameConfig().hypostheniaDia));
    // Has to come after ShowVideoPanel(): with more than 4 hearts it swaps the video panel for the
    // full one.
    if (auto* e = NumericalValueManager::Existing(world()))
        RefreshCountDownTime(e->GetHeartNum(), e->GetHeartTime());
}

void UINotEnougtPower::ShowVideoPanel() {
    if (_bgImage) _bgImage->SetActive(true);
    if (_videoPanel) _videoPanel->SetActive(true);
    if (_fullPanel) _fullPanel->SetActive(false);
}

// Five hearts or more count as full: the full panel shows and the countdown text is left
// untouched. With 4 or fewer the video panel returns along with the time.
void UINotEnougtPower::RefreshCountDownTime(int heartCount, float heartTime) {
    InitOnce();
    if (_heartCountText) _heartCountText->SetText(std::to_string(heartCount));
    if (heartCount > 4) {
        if (_fullPanel) _fullPanel->SetActive(true);
        if (_videoPanel) _videoPanel->SetActive(false);
        return;
    }
    if (_fullPanel) _fullPanel->SetActive(false);
    if (_videoPanel) _videoPanel->SetActive(true);
    if (_countDownTimeText) _countDownTimeText->SetText(CountDownText(heartTime));
}

// The reward panel opens only if the purchase action reports success, so no heart flies for a
// payment that was refused.
void UINotEnougtPower::PayRewardVideo(RewardTypeEnum) {
    if (act::BuyEnergy{act::EnergyPay::Video}.Execute(world())) ShowRewardPanel();
}

// When the diamonds do not cover the purchase or it fails otherwise, the diamond offer opens in
// its place and this screen stays as it is.
void UINotEnougtPower::ClickDiaBtn() {
    if (act::BuyEnergy{act::EnergyPay::Diamonds}.Execute(world())) {
        ShowRewardPanel();
        return;
    }
    PlayScreenSound(world(), "ui_click3");
    if (auto* d = FindScreen<UINotEnoughDiamond>(world())) d->Show({1});
}

void UINotEnougtPower::ClickVideoBtn() {
    PlayScreenSound(world(), "ui_click1");
    if (MyAds* ads = MyAds::Inst(world()))
        ads->OnShowRewardVideo(RewardTypeEnum::Hyposthenia);
    else
        eng::Log::Error("no ad facade for the rewarded video");
}

// Can run on a screen that was never shown, since the ad facade may pay while it is hidden;
// InitOnce() makes sure the widgets have been looked up. Every path from here has to reach finish,
// or the game state would stay at None.
void UINotEnougtPower::ShowRewardPanel() {
    InitOnce();
    eng::World& w = world();
    SceneController::Instance(w)->SetGameState(EGameState::None, "energy offer paying");
    if (_hintPanel) _hintPanel->SetActive(false);
    if (_bgImage) _bgImage->SetActive(false);
    if (_rewardPanel) _rewardPanel->SetActive(true);
    eng::Ref<UINotEnougtPower> self(this);
    auto& tw = w.System<eng::Tweens>();
    // Reads the hearts from the economy when the flight ends, not when it starts, so the main
    // screen gets the count of that moment. The state returns to Start before the screen hides.
    auto finish = [self] {
        UINotEnougtPower* s = self.get();
        if (!s) return;
        if (auto* m = FindScreen<UIMain>(s->world()))
            if (auto* ec = NumericalValueManager::Existing(s->world()))
                m->SetHeartText(ec->GetHeartNum(), ec->GetHeartTime(), false);
        SceneController::Instance(s->world())->SetGameState(EGameState::Start, "energy offer paid");
        s->Hide();
    };
    // Without a heart to animate, the purchase is closed at once.
    if (!_heartEffect) {
        finish();
        return;
    }
    eng::Node& heart = *_heartEffect;
    heart.SetActive(true);
    heart.localPosition = {1, 1, 1};
    heart.localScale = eng::Vec3::One();
    UIMain* m = FindScreen<UIMain>(w);
    // With no main screen the target is the heart's own position, so it shrinks on the spot and
    // the sequence still finishes.
    eng::Vec3 target = m ? m->GetPowerBtnPos() : heart.position();
    // The heart may wake only now: its skeleton is built here, not at the next frame.
    auto* anim = heart.GetComponent<eng::SkeletonAnimation>();
    if (anim) anim->Initialize();
    if (!anim || !anim->valid() || !anim->HasAnimation("chuxian") || !anim->HasAnimation("jia")) {
        // Without the heart's skeleton its two animations take the times of their design.
        tw.NewSequence(this)
            .AppendInterval(kAppearTime + 0.5f)
            .Append(tw.Scale(heart, 0.25f, 1.0f))
            .Join(tw.Move(heart, target, 1.5f))
            .AppendInterval(kAddedTime)
            .AppendCallback(finish);
        return;
    }
    // The skeleton gets a reference of its own because it is used again after the flight; if it
    // has gone by then, finish is called directly instead of after "jia".
    eng::Ref<eng::SkeletonAnimation> skel(anim);
    SkeletonAnimPlayer::PlayUIAnim(anim, 0, "chuxian", false, {}, [self, skel, target, finish] {
        UINotEnougtPower* s = self.get();
        if (!s || !s->_heartEffect) return;
        eng::Node& h = *s->_heartEffect;
        auto& t = s->world().System<eng::Tweens>();
        t.NewSequence(s)
            .AppendInterval(0.5f)
            .Append(t.Scale(h, 0.25f, 1.0f))
            .Join(t.Move(h, target, 1.5f))
            .AppendCallback([skel, finish] {
                if (skel)
                    SkeletonAnimPlayer::PlayUIAnim(skel.get(), 0, "jia", false, {}, finish);
                else
                    finish();
            });
    });
}

// Stops the button's endless pulse, which would otherwise go on running on a hidden screen.
void UINotEnougtPower::Hide() {
    UIBase::Hide();
    world().System<eng::Tweens>().KillById(kYoyoId);
}

}  // namespace ct
