/*
 * Runs the end of a level, from paying its gold to loading what comes next. On a win,
 * ShowSuccessPanel pays at once and starts the animations, whose last step offers the video or a
 * continue button. Continue sends coins flying, their landing starts KeyAward, and that goes on to
 * OpenLevelBox or straight to NextLevel. A loss pays what was earned, takes a heart and reloads
 * the same level. Saved key counts must be read before KeyAward overwrites them, and the level's
 * data must stay until NextLevel or the fail button clears it.
 */
#include "game/screens/level/UIFinish.h"

#include <algorithm>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/actions/Boxes.h"
#include "game/config/DataManager.h"
#include "game/economy/BuffController.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/screens/level/LevelScreenHooks.h"
#include "game/screens/level/LevelScreenRules.h"
#include "game/screens/level/LevelTutorials.h"
#include "game/screens/level/UIGame.h"
#include "game/services/ExternalMethodManager.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {

MyAnalytics* Analytics() {
    return MyAnalytics::Instance();
}

// Dereferences the instance without a check, so callers need a world that has its controller.
SceneController& Level(eng::World& w) {
    return *SceneController::Instance(w);
}

// Points into the DataManager's own map, so the caller does not own the result. Null means that
// the level has no box entry, and callers test for it.
const BoxData* LevelBox(int level) {
    auto& boxes = DataManager::Instance().levelBoxDic;
    auto it = boxes.find(NumericalValueManager::LevelBoxId(level));
    return it == boxes.end() ? nullptr : &it->second;
}

// Pieces fly through the effect hook; without one they land when their time is up.
void Fly(eng::Component& owner, eng::Vec2 from, eng::Vec2 to, int amount, int pieces, float seconds,
         std::function<void(int)> onEach, std::function<void()> onDone) {
    auto& sh = LevelScreenHooks::inst();
    if (sh.FlyCoins) {
        sh.FlyCoins(from, to, amount, pieces, seconds, std::move(onEach), std::move(onDone));
        return;
    }
    // The whole amount arrives as a single piece here, so a caller that adds up its shares reaches
    // the same total as with the hook. Either callback may be empty; the diamond flight, for
    // example, passes no onDone.
    eng::Invoke(owner, "Fly", seconds, [amount, onEach, onDone] {
        if (onEach) onEach(amount);
        if (onDone) onDone();
    });
}

// A missing node or one without a rect gives the zero vector, so a flight still runs and its
// onDone still moves the flow along.
eng::Vec2 ScreenCenterOf(eng::Node* n) {
    auto* r = n ? eng::RectOf(n) : nullptr;
    return r ? r->ScreenCenter() : eng::Vec2{};
}

}  // namespace

void UIFinish::Awake() {
    LevelScreen::Awake();
    // Registers this screen as the payout for its reward videos, which come back through
    // PayRewardVideo.
    RewardPayouts::Of(world()).Register(RewardScreen::Finish, this);
}

void UIFinish::init() {
    Wire("btnSuccessContinue", [this] { ClickSuccessConitnueBtn(); });
    Wire("btnVideoContinue", [this] { ClickSuccessConitnueBtn(); });
    Wire("btnFailContinue", [this] { ClickFailConitnueBtn(); });
    Wire("btnVideo", [this] { ClickVideoBtn(); });
    // The resting place is stored once, before KeyProgress first shifts the panel, because that
    // method parks it 400 units higher and would otherwise lose the way home.
    if (eng::Node* p = Child("KeyPanel")) _defaultKeyProgressPos = p->localPosition;
}

void UIFinish::Show(const std::vector<int>& values) {
    // StarSequence switches these to "xing2" as they are earned, so each showing has to put them
    // back first.
    for (const char* a : {"animStar", "animKey1", "animKey2"}) PlayAnim(a, "xing");
    LevelScreen::Show(values);
    CallHook(LevelHooks::inst().SetPauseButtonShown, false);
    for (const char* p : {"SuccessPanel", "FailPanel", "RewardPanel", "Background"})
        SetShown(p, false);
    diamondPaid = boxOpening = false;
    // keyPanelOf keeps its old value; it has a meaning only once KeyProgress has replaced the -1
    // in the other two.
    keyPanelFrom = keyPanelTo = -1;
}

void UIFinish::Hide() {
    LevelScreen::Hide();
    CallHook(LevelScreenHooks::inst().ShowLevelUpRed);
    // The button's pulse loops without end, so it has to be killed by hand.
    _yoyoVideo.Kill();
}

void UIFinish::PlaySuccessEffect() {
    PlayAnim("fxConfettiLeft", "play");
    PlayAnim("fxConfettiRight", "play");
}

// Uses the existing controller and does not create one; without it the count is 0.
int UIFinish::LevelKeysEarned() const {
    SceneController* l = SceneController::Existing(world());
    return l ? static_cast<int>(l->GetLevelKeyCount()) : 0;
}

// Pays the win's gold right away, not when the player presses continue. The coin flights started
// later only move the displayed counters, so closing the flow early does not lose this gold. The
// rows, the key panel and the stars then animate side by side.
void UIFinish::ShowSuccessPanel() {
    SceneController& level = Level(world());
    auto* economy = NumericalValueManager::Instance(world());
    if (MyAnalytics* a = Analytics()) a->UIPage_Show(5);
    int counter = 0;
    if (UserData* d = UserData::inst()) {
        d->set_ContinuitySucessNum(d->ContinuitySucessNum() + 1);
        d->set_ContinuitySucessNumPW(d->ContinuitySucessNumPW() + 1);
        counter = d->ContinuitySucessNum();
        // VideoTimes takes the counter by reference and may set it to 0, which is why it is stored
        // again on the next line.
        times = VideoTimes(economy->GetGoldNum(), counter);
        d->set_ContinuitySucessNum(counter);
    } else {
        times = 2;
    }

    anims.erase("fxConfettiLeft");
    anims.erase("fxConfettiRight");
    // The lookups below are dereferenced without checks of their own, so they depend on PlayAnim
    // having succeeded. The looping "win_steady" is queued behind the single "win".
    if (PlayAnim("animSuccess", "win"))
        Child("animSuccess")
            ->GetComponent<eng::SkeletonAnimation>()
            ->AddAnimation(0, "win_steady", true, 0);
    PopInTitle("titleSuccess");
    SetShown("Background", true);

    // Taken before AddGold so that the counters can climb later. With 500 owned and 120 earned,
    // the purse becomes 620 at once, while the label starts at 500 and gains 120 as the coins
    // land.
    shownGold = economy->GetGoldNum();
    shownDiamonds = economy->GetDiamondNum();
    SetText("txtCurGold", std::to_string(shownGold));
    SetText("txtCurDiamond", std::to_string(shownDiamonds));
    SetShown("CurGoldFrame", false);
    SetShown("CurDiamondFrame", false);

    int gold = static_cast<int>(level.GetLevelGold());
    economy->AddGold(gold);
    if (MyAnalytics* a = Analytics()) a->GetCurrency_Task(0, 0, gold);

    // Has to run before KeyAward saves this win's keys, since a stored count of 0 is what earns
    // the diamond. The flag is kept so that ClickSuccessConitnueBtn knows whether to fly one.
    diamondPaid = economy->GetLevelKeyCount(economy->LevelIndex()) == 0;
    if (diamondPaid) economy->RefreshDiamond(1);
    SetShown("DiamondTitle", diamondPaid);
    SetShown("DiamondReward", diamondPaid);
    // The doubled gold shows beside the video that pays it, not on its own.
    SetShown("RewardFrame", false);

    GoldSplit split = SplitLevelGold(gold);
    SetText("txtSales", std::to_string(split.sales));
    SetText("txtTips", std::to_string(split.tips));
    SetText("txtTotal", std::to_string(gold));
    SetText("txtReward", std::to_string(gold * times));

    SetShown("SuccessPanel", true);
    // The buttons stay hidden until the rows have slid in; ShowVideoOffer then brings back those
    // that apply.
    for (const char* b : {"btnVideo", "btnSuccessContinue", "btnVideoContinue"}) SetShown(b, false);
    KeyProgress();
    _starRoutine =
        eng::StartRoutine(*this, StarSequence(level.CurrentLevelIndex(), LevelKeysEarned()));
    RowsSlideIn();
}

// With two keys the star comes at 0.5 s, the keys at 1.0 s and 1.5 s, and the decoration coin at
// 2.0 s. With none the coin comes at 1.0 s. Level and keys are passed by value, so later changes
// to the level do not alter a running sequence.
eng::Routine UIFinish::StarSequence(int level, int keys) {
    co_await eng::Wait(0.5);
    Sound("level_star");
    PlayAnim("animStar", "xing2");
    co_await eng::Wait(0.5);
    if (MyAnalytics* a = Analytics()) a->SuccessLevel_Show(level, keys);
    if (keys == 1 || keys == 2) {
        Sound("level_key1");
        PlayAnim("animKey1", "xing2");
        co_await eng::Wait(0.5);
    }
    if (keys == 2) {
        Sound("level_key2");
        PlayAnim("animKey2", "xing2");
        co_await eng::Wait(0.5);
    }
    if (auto* economy = NumericalValueManager::Existing(world())) economy->RefreshDecorateCoin(1);
    if (MyAnalytics* a = Analytics()) a->GetDecorativeCoin_Task();
}

void UIFinish::PopInTitle(const char* name) {
    eng::Node* t = Child(name);
    if (!t) return;
    // The banner drops in over its first 0.35 s; its words land on it after.
    t->localScale = {0, 0, 1};
    eng::TweenScale(*t, {1, 1, 1}, 0.25f)
        .SetDelay(0.35f)
        .SetEase(eng::Ease::OutBack)
        .SetOwner(this);
}

// Builds one chain in which each step waits for the one before. The three rows take 1.7 s with
// their pauses, and the two diamond items add 0.6 s each, so the offer comes after 1.7 s or 2.9 s.
void UIFinish::RowsSlideIn() {
    auto seq = eng::NewSequence(*this);
    auto slide = [&](const char* name, float x, float delay) {
        eng::Node* n = Child(name);
        if (!n) return;
        // Set at once and not by the tween, so later rows wait off to the left instead of standing
        // in place until their turn.
        n->localPosition.x = -2000;
        if (delay > 0) seq.AppendInterval(delay);
        seq.Append(eng::TweenMoveLocal(*n, {x, n->localPosition.y, 0}, 0.5f));
    };
    auto grow = [&](const char* name) {
        eng::Node* n = Child(name);
        // Hidden items add no time to the chain. ShowSuccessPanel must therefore decide the
        // diamond's visibility before it calls this method.
        if (!n || !n->activeSelf()) return;
        n->localScale = {0, 0, 1};
        seq.Append(eng::TweenScale(*n, {1, 1, 1}, 0.6f));
    };
    slide("rowSales", 0, 0);
    slide("rowTips", 0, 0.1f);
    slide("rowTotal", 40, 0.1f);
    grow("DiamondTitle");
    grow("DiamondReward");
    seq.AppendCallback([this] { ShowVideoOffer(); });
}

void UIFinish::ShowVideoOffer() {
    const configJson& c = GameConfig();
    // A doubleGold of 0 switches the offer on, and it also needs a level at or past
    // doubleGoldLevel. Otherwise the player gets btnVideoContinue at once.
    if (c.doubleGold == 0 && Level(world()).CurrentLevelIndex() >= c.doubleGoldLevel) {
        SetShown("RewardFrame", true);
        SetShown("btnVideo", true);
        if (eng::Node* v = Child("btnVideo")) {
            if (auto* g = v->GetComponent<eng::Graphic>()) {
                // The tween can outlive the graphic, so it holds a weak reference and reports the
                // end value 1 once the graphic is gone.
                eng::Ref<eng::Graphic> fade(g);
                g->SetAlpha(0);
                eng::TweenFloat(
                    *this, [fade] { return fade ? fade->alpha() : 1.0f; },
                    [fade](float a) {
                        if (fade) fade->SetAlpha(a);
                    },
                    1.0f, 0.6f);
            }
            // A killed pulse can leave the button at any scale between 0.9 and 1, so it starts
            // again from full size.
            v->localScale = {1, 1, 1};
            _yoyoVideo = eng::TweenScale(*v, {0.9f, 0.9f, 1}, 1.0f)
                             .SetLoops(-1, eng::LoopType::Yoyo)
                             .SetOwner(this);
        }
        // The plain continue button comes two seconds after the video button. If the video has
        // paid by then, ShowRewardPanel has already shown btnVideoContinue, and the check keeps a
        // second continue button away.
        eng::Invoke(*this, "ShowContinue", 2.0, [this] {
            if (!Shown("btnVideoContinue")) SetShown("btnSuccessContinue", true);
        });
    } else {
        SetShown("btnVideoContinue", true);
    }
}

// Previews the progress towards the box without changing any key count. It uses the level's old
// record, so it has to run before KeyAward. With 3 keys owned, 2 earned, a record of 2 and a box
// that needs 10, NewLevelKeys gives 1 and the panel counts from 3/10 to 4/10.
void UIFinish::KeyProgress() {
    SceneController& level = Level(world());
    auto* economy = NumericalValueManager::Instance(world());
    int L = level.CurrentLevelIndex();
    const BoxData* box = LevelBox(L);
    int C = box ? box->consumeNum : 0;
    int owned = economy->GetLevelBoxKey();
    int K = owned + NewLevelKeys(LevelKeysEarned(), economy->GetLevelKeyCount(L));
    eng::Node* panel = Child("KeyPanel");
    // Once the keys suffice, the box sequence shows its own count, so this panel stays away. With
    // key counts of zero or more, passing this test also means C is above 0, which the divisions
    // below need.
    if (!box || K >= C || !panel) {
        SetShown("KeyPanel", false);
        return;
    }
    keyPanelFrom = owned, keyPanelTo = K, keyPanelOf = C;
    SetShown("KeyPanel", true);
    eng::Vec3 home = _defaultKeyProgressPos;
    panel->localPosition = {home.x, home.y + 400, home.z};
    SetText("txtKey", std::to_string(owned) + "/" + std::to_string(C));
    eng::Node* bar = Child("imgKeyBar");
    eng::Node* frame = Child("KeyBarFrame");
    // Without a frame the width is 0 and the bar stays empty while the text still counts.
    float fw = frame && eng::RectOf(frame) ? eng::RectOf(frame)->size().x : 0;
    auto setBar = [bar](float w) {
        if (auto* r = bar ? eng::RectOf(bar) : nullptr) r->SetSize({w, r->size().y});
    };
    setBar(fw * owned / C);
    eng::Ref<UIFinish> self(this);
    auto seq = eng::NewSequence(*this);
    seq.Append(eng::TweenMoveLocal(*panel, home, 0.5f));
    seq.AppendCallback([self, owned, K, C, fw, setBar] {
        if (!self) return;
        eng::TweenCountUp(*self, owned, K, _valueChangeTime, [self, C](int v) {
            if (self) self->SetText("txtKey", std::to_string(v) + "/" + std::to_string(C));
        });
        float from = fw * owned / C;
        // Getter and setter share this value on the heap because both outlive this method, and the
        // tween needs to read back what it last wrote.
        auto cur = std::make_shared<float>(from);
        eng::TweenFloat(
            *self, [cur] { return *cur; },
            [cur, setBar](float v) {
                *cur = v;
                setBar(v);
            },
            fw * K / C, _valueChangeTime);
    });
    // The count runs in tweens of its own, started by the callback, so the chain does not wait for
    // them by itself. The interval covers their 0.5 s and leaves the result up for another 1.5 s.
    seq.AppendInterval(_valueChangeTime + 1.5f);
    seq.Append(eng::TweenMoveLocal(*panel, {home.x, home.y + 400, home.z}, 0.5f));
}

// Only asks for the video. The panel changes later, when the payout reaches PayRewardVideo.
void UIFinish::ClickVideoBtn() {
    Sound("ui_click1");
    RewardTypeEnum type = times == 2 ? RewardTypeEnum::DoubleGold : RewardTypeEnum::TrebleGold;
    if (MyAds* ads = MyAds::Inst(world()))
        ads->OnShowRewardVideo(type);
    else
        eng::Log::Error("UIFinish: no ad facade for the gold video");
}

// Reward types other than the two gold ones are ignored here.
void UIFinish::PayRewardVideo(RewardTypeEnum type) {
    if (type == RewardTypeEnum::DoubleGold || type == RewardTypeEnum::TrebleGold) ShowRewardPanel();
}

void UIFinish::ShowRewardPanel() {
    if (_starRoutine) eng::StopRoutine(*this, _starRoutine);
    float gold = Level(world()).GetLevelGold();
    if (auto* economy = NumericalValueManager::Existing(world()))
        economy->AddGold(static_cast<int>(gold));
    _yoyoVideo.Kill();
    SetShown("btnSuccessContinue", false);
    SetShown("btnVideo", false);
    // Showing this button also tells the delayed "ShowContinue" call to leave btnSuccessContinue
    // hidden.
    SetShown("btnVideoContinue", true);
    SetShown("RewardFrame", true);
    SetText("txtReward", std::to_string(static_cast<int>(gold * static_cast<float>(times))));
}

// The level's gold is read again here, so the level must not have been cleared yet. The end of the
// gold flight is what starts KeyAward, and with it the rest of the flow.
void UIFinish::ClickSuccessConitnueBtn() {
    Sound("ui_click1");
    SetShown("SuccessPanel", false);
    SetShown("CurGoldFrame", true);
    SetShown("CurDiamondFrame", true);
    _yoyoVideo.Kill();
    int gold = static_cast<int>(Level(world()).GetLevelGold());
    eng::Ref<UIFinish> self(this);
    auto& ext = ExternalMethodManager::Of(world());
    Fly(
        *this, ScreenCenterOf(&node()), ScreenCenterOf(Child("iconGold")), gold, 10, 1.2f,
        [self](int share) {
            if (!self) return;
            // Shares are added to the running counter, so it ends at the right sum however many
            // pieces the flight is split into.
            self->shownGold += share;
            self->SetText("txtCurGold", std::to_string(self->shownGold));
        },
        [self] {
            if (self) eng::StartRoutine(*self, self->KeyAward());
        });
    // Nothing waits for this flight; its only task is to raise the diamond counter for a diamond
    // that is already paid.
    if (diamondPaid)
        Fly(*this, ScreenCenterOf(&node()), ScreenCenterOf(Child("iconDiamond")), 1, 1, 0.6f,
            [self](int n) {
                if (!self) return;
                self->shownDiamonds += n;
                self->SetText("txtCurDiamond", std::to_string(self->shownDiamonds));
            },
            {});
    ext.InvokeAndroidMethod("onClickSucContinue");
}

// Stores the level's keys, adds the new ones to the player's box keys and chooses between the box
// and the next level.
eng::Routine UIFinish::KeyAward() {
    co_await eng::Wait(1.5);
    SetShown("SuccessPanel", false);
    SceneController& level = Level(world());
    auto* economy = NumericalValueManager::Instance(world());
    int L = level.CurrentLevelIndex();
    int k = LevelKeysEarned();
    // The old record has to be read before the save below replaces it, because KeyAwardFor decides
    // by it.
    int g = economy->GetLevelKeyCount(L);
    if (k >= 0) economy->SaveLevelKeyCount(L, k);
    // The ct:: is needed because inside the class the plain name KeyAward means this method and
    // not the struct.
    ct::KeyAward award = KeyAwardFor(g, k);
    if (award.addKeys <= 0) {
        QueueNextLevel();
        co_return;
    }
    economy->RefreshLevelKey(award.addKeys);
    // A replay with a record of 2 and 2 keys earned adds one key and lowers the level's count from
    // 2 to 1. The count then equals the keys added, which OpenLevelBox relies on for its text.
    if (award.reduceLevelKey) level.ReduceCurrentLevelKeys(1);
    const BoxData* box = LevelBox(L);
    // Compared after RefreshLevelKey, so the keys of this win already count towards the box.
    if (!box || economy->GetLevelBoxKey() < box->consumeNum) {
        QueueNextLevel();
        co_return;
    }
    eng::StartRoutine(*this, OpenLevelBox());
}

// Handles the animation's named events, which may also come from the timed fallback in
// OpenLevelBox. "tanchu" raises the reward panel from below while it grows from a tenth to full
// size in one second.
void UIFinish::OnBoxEvent(const std::string& name) {
    if (name == "tanchu") {
        eng::Node* p = Child("OpenBoxPanel");
        if (!p) return;
        SetShown("BoxGoldImage", true);
        SetShown("BoxDiamondImage", true);
        p->localPosition = {40, -331, 0};
        p->localScale = {0.1f, 0.1f, 1};
        p->SetActive(true);
        PlayAnim("fxBoxBurst", "play");
        Sound("box_open");
        eng::TweenMoveLocal(*p, {40, 133, 0}, 1.0f).SetOwner(this);
        eng::TweenScale(*p, {1, 1, 1}, 1.0f).SetOwner(this);
    } else if (name == "tanchu_stop") {
    } else {
        eng::Log::Error("Anim state error");
    }
}

// Has the action pay the box first and then plays out what was paid. The sequence waits for the
// box animation, flies the gold, then the diamonds, and moves on to the next level.
eng::Routine UIFinish::OpenLevelBox() {
    boxOpening = true;
    _boxEnded = false;
    Sound("box_appear");
    SceneController& level = Level(world());
    auto* economy = NumericalValueManager::Instance(world());
    const BoxData* box = LevelBox(level.CurrentLevelIndex());
    // The panel shows the purse from before the box and counts it up to what the box paid.
    const int goldBefore = economy->GetGoldNum(), diamondsBefore = economy->GetDiamondNum();
    // Read before Execute together with the purse, since the text below needs the count as it was
    // when the box became full.
    const int keysBefore = economy->GetLevelBoxKey();
    act::BoxReward paid;
    if (!box || !act::OpenLevelBox{level.CurrentLevelIndex()}.Execute(world(), &paid)) {
        QueueNextLevel();
        co_return;
    }
    int C = box->consumeNum;
    int k = LevelKeysEarned();
    SetShown("KeyPanel", false);
    SetShown("RewardPanel", true);
    for (const char* n : {"OpenBoxPanel", "BoxGoldImage", "BoxDiamondImage"}) SetShown(n, false);
    SetText("txtBoxCurGold", std::to_string(goldBefore));
    SetText("txtBoxCurDiamond", std::to_string(diamondsBefore));
    // Takes this win's keys off again: with 10 keys now and 1 from this win, a box that needs 10
    // shows 9/10.
    SetText("txtBoxKey", std::to_string(keysBefore - k) + "/" + std::to_string(C));
    eng::Ref<UIFinish> self(this);
    if (PlayAnim("animBox", "animation1")) {
        auto* s = Child("animBox")->GetComponent<eng::SkeletonAnimation>();
        auto e = s->state().GetCurrent(0);
        if (e) {
            // The callbacks hold a weak reference because the animation may still fire after the
            // screen is gone.
            e->onEvent = [self](eng::TrackEntry&, const eng::Event& ev) {
                if (self) self->OnBoxEvent(ev.name());
            };
            e->onComplete = [self](eng::TrackEntry&) {
                if (self) self->_boxEnded = true;
            };
        }
        s->AddAnimation(0, "animation2", true, 0);
    } else {
        // Without the box's skeleton its events come at the times of its design.
        eng::Invoke(*this, "BoxTanchu", 0.5, [self] {
            if (self) self->OnBoxEvent("tanchu");
        });
        eng::Invoke(*this, "BoxEnded", 1.0, [self] {
            if (self) self->_boxEnded = true;
        });
    }
    const int gold = paid.gold, dia = paid.diamonds;
    SetShown("BoxGoldRow", gold > 0);
    SetShown("BoxDiamondRow", dia > 0);
    SetText("txtBoxGold", std::to_string(gold));
    SetText("txtBoxDiamond", std::to_string(dia));

    // Set by the end of "animation1", or by the 1 s fallback; "animation2" loops behind it and
    // plays no part in the wait.
    co_await eng::Until([this] { return _boxEnded; });
    co_await eng::Wait(0.8);
    // Awaited conditions capture only `this`: the compiler destroys the captures of a
    // temporary inside co_await twice.
    _arrived = false;
    // The reward label counts down to 0 while the pieces fly, and the purse counts up only once
    // they have landed. With 500 owned and 50 from the box, the label goes from 50 to 0, then the
    // purse from 500 to 550.
    if (gold > 0) {
        eng::TweenCountUp(*this, gold, 0, 1.0f,
                          [self](int v) { self->SetText("txtBoxGold", std::to_string(v)); });
        Fly(*this, ScreenCenterOf(Child("BoxGoldImage")), ScreenCenterOf(Child("iconBoxGold")),
            gold, 8, 1.0f, {}, [self] {
                if (self) self->_arrived = true;
            });
        co_await eng::Until([this] { return _arrived; });
        eng::TweenCountUp(*this, goldBefore, goldBefore + gold, 1.0f,
                          [self](int v) { self->SetText("txtBoxCurGold", std::to_string(v)); });
        Sound("box_gold");
    }
    co_await eng::Wait(0.5);
    if (dia > 0) {
        // The gold flight may have left this true, in which case the wait below would end before
        // the diamonds land.
        _arrived = false;
        eng::TweenCountUp(*this, dia, 0, 1.0f,
                          [self](int v) { self->SetText("txtBoxDiamond", std::to_string(v)); });
        Fly(*this, ScreenCenterOf(Child("BoxDiamondImage")),
            ScreenCenterOf(Child("iconBoxDiamond")), dia, 4, 1.0f, {}, [self] {
                if (self) self->_arrived = true;
            });
        co_await eng::Until([this] { return _arrived; });
        eng::TweenCountUp(*this, diamondsBefore, diamondsBefore + dia, 1.0f,
                          [self](int v) { self->SetText("txtBoxCurDiamond", std::to_string(v)); });
        Sound("box_gem");
    }
    co_await eng::Wait(2.0);
    Sound("box_appear");
    SetShown("RewardPanel", false);
    if (UserData* d = UserData::inst()) {
        d->set_Dialog(d->Dialog() + 1);
        // The counter was raised just above, so the dialog comes when this sequence brings it to
        // exactly 2.
        if (d->Dialog() == 2) {
            auto& sh = LevelScreenHooks::inst();
            if (sh.ShowAppleSystemCommentDialog)
                sh.ShowAppleSystemCommentDialog();
            else
                eng::Log::Info("ShowAppleSystemCommentDialog");
        }
    }
    boxOpening = false;
    QueueNextLevel();
}

void UIFinish::QueueNextLevel() {
    // Hiding this screen ends its routines, so a routine never hides it from inside.
    eng::Ref<UIFinish> self(this);
    eng::Invoke(*this, "NextLevel", 0, [self] {
        if (self) self->NextLevel();
    });
}

// Closes the played level, unlocks the following one if the win was on the newest level, and
// prepares the level to be played next before the loading screen opens.
void UIFinish::NextLevel() {
    SceneController& level = Level(world());
    auto& h = LevelHooks::inst();
    // Kept in a local because SelectLevel below changes the current level, while the tutorial and
    // the unlock need the one just played.
    int played = level.CurrentLevelIndex();
    // The target type decides which HUD value goes back to zero, and it is read before the level's
    // data is cleared.
    if (level.GetTargetType() == 1)
        CallHook(h.RefreshHudGold, 0.0f, 0.0f);
    else if (level.GetTargetType() == 2)
        CallHook(h.RefreshGuestRatio, 0, 0);
    CallHook(h.ClearHudMarks);
    level.ClearLevelData();

    MarkLevelTutorialDone(played);

    auto* economy = NumericalValueManager::Instance(world());
    bool moved = false;
    // Replays of older levels skip this block, so they neither touch the stored progress nor set
    // moved.
    if (played >= economy->LevelIndex()) {
        if (DB* db = DB::inst(); db && db->user) {
            auto pro = db->user->restaurantPro();
            pro[db->user->Restaurant()] = db->user->LocalLevel();
            db->user->set_restaurantPro(std::move(pro));
        }
        auto* table = DataManager::Instance().levelDic(
            DB::inst() && DB::inst()->user ? DB::inst()->user->Restaurant() : 0);
        int count = table ? static_cast<int>(table->size()) : 1;
        int next = NextLevelIndex(played, economy->LevelIndex(), count);
        // At the last level the index is clamped and does not change, so moved stays false: with
        // 40 levels, winning 39 gives 40, and winning 40 leaves it at 40.
        moved = next != economy->LevelIndex();
        economy->SetLevelIndex(next);
    }
    // The next level to play is the highest unlocked one.
    level.SelectLevel(economy->LevelIndex());

    if (ILevelGuestLine* line = h.guestLine ? h.guestLine() : nullptr)
        line->SaveCurrentLevelGuest();
    level.ParseLevelData();
    CallHook(h.RefreshStrollingGuests);

    const auto& list = GameConfig().infiniteStrengthLevelList;
    if (list.empty()) {
        // The message says that the configuration table of unlimited-stamina levels is empty.
        eng::Log::Error("无限体力关卡配置表为空，请检查");
    } else if (moved &&
               std::find(list.begin(), list.end(), economy->LevelIndex() - 1) != list.end()) {
        auto* buff = BuffController::Instance(world());
        buff->PowerBuff = true;
        buff->UsePowerBuff = false;
    }

    // Comes after the work above because hiding the screen ends its routines.
    Hide();
    if (UIGame* hud = FindHud(world())) hud->Hide();
    CallHook(LevelScreenHooks::inst().OpenLoading, 2);
}

// Pays the gold earned so far even though the level was lost. Unlike the win, the purse is read
// after the payment, because no coin flight follows to raise the counters.
void UIFinish::ShowFailPanel() {
    anims.erase("fxConfettiLeft");
    anims.erase("fxConfettiRight");
    SetShown("Background", true);
    if (PlayAnim("animFail", "fail"))
        Child("animFail")
            ->GetComponent<eng::SkeletonAnimation>()
            ->AddAnimation(0, "fail_steady", true, 0);
    PopInTitle("titleFail");
    float earned = Level(world()).GetLevelGold();
    int gold = static_cast<int>(earned);
    if (auto* economy = NumericalValueManager::Existing(world())) {
        economy->AddGold(gold);
        // The player's money as it is now, the loss's gold paid (the frames still held a
        // count from an earlier win).
        shownGold = economy->GetGoldNum();
        shownDiamonds = economy->GetDiamondNum();
        SetText("txtCurGold", std::to_string(shownGold));
        SetText("txtCurDiamond", std::to_string(shownDiamonds));
        SetShown("CurGoldFrame", true);
        SetShown("CurDiamondFrame", true);
    }
    if (MyAnalytics* a = Analytics()) a->GetCurrency_Task(0, 0, gold);
    SetText("txtFailGold", std::to_string(gold));
    SetShown("btnFailContinue", true);
    SetShown("FailPanel", true);
    eng::Ref<UIFinish> self(this);
    // The heart goes 1.5 s after the panel appears, and the saved count drops together with the
    // animation. Screen and economy are looked up again at that time, since either may be gone.
    eng::Invoke(*this, "TakeHeart", 1.5, [self] {
        if (!self) return;
        self->SetShown("animHeart", true);
        self->PlayAnim("animHeart", "animation");
        if (auto* economy = NumericalValueManager::Existing(self->world()))
            economy->PhysicalPowerReduce(1);
    });
}

// Clears and parses again without selecting another level, so the same one is set up for a retry.
// It leaves the level index alone and does not call MarkLevelTutorialDone, so a lost level keeps
// its tutorial pending.
void UIFinish::ClickFailConitnueBtn() {
    SetShown("FailPanel", false);
    Sound("ui_click1");
    SceneController& level = Level(world());
    level.ClearLevelData();
    SetShown("animHeart", false);
    Hide();
    if (UIGame* hud = FindHud(world())) hud->Hide();
    auto& h = LevelHooks::inst();
    CallHook(LevelScreenHooks::inst().OpenLoading, 4);
    CallHook(h.RefreshStrollingGuests);
    if (ILevelGuestLine* line = h.guestLine ? h.guestLine() : nullptr)
        line->SaveCurrentLevelGuest();
    level.ParseLevelData();
    ExternalMethodManager::Of(world()).InvokeAndroidMethod("onClickFailContinue");
}

}  // namespace ct
