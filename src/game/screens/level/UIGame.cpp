/*
 * Runs the in-level HUD from the opening of a level until it is left. Show lays out target, marks
 * and extra conditions from the level controller and slides the bars in; when the bottom bar
 * lands, OnBottomArrived starts the game or leaves that to the closing of a tutorial. From then on
 * the refresh calls push time, gold and guests into texts and bars, with flags that keep running
 * pulses and finished star or key effects from starting again. The overlays share the world's time
 * scale: pausing sets it to 0, and continuing, abandoning the level or leaving the revive offer
 * sets it back to 1.
 */
#include "game/screens/level/UIGame.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actions/LevelActions.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/screens/UIController.h"
#include "game/screens/level/LevelScreenHooks.h"
#include "game/screens/level/LevelScreenRules.h"
#include "game/screens/level/LevelTutorials.h"
#include "game/services/MyAds.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {

// Both tables are indexed directly by condition number 1..4, with slot 0 as filler.
// ExtraConditions and OnHint drop other numbers before they index.
const char* kConditionPicture[] = {"", "img_burn", "img_leave", "img_angry", "img_throw"};
const char* kConditionText[] = {"", "25", "26", "27", "28"};

MyAnalytics* Analytics() {
    return MyAnalytics::Instance();
}

}  // namespace

// A leading -1 means the level has no extra conditions. Otherwise the numbers 1..4 are kept in
// table order, duplicates included: {2, 9, 4} gives {2, 4}. This filter is what lets Show use the
// results as table indexes without checking them again.
std::vector<int> ExtraConditions(const std::vector<int>& list) {
    if (list.empty() || list[0] == -1) return {};
    std::vector<int> out;
    for (int c : list)
        if (c >= 1 && c <= 4) out.push_back(c);
    return out;
}

// The numbers are no plain offset of the condition: 1, 2 and 3 give 7, 8 and 9, but 4 gives 6.
int ConditionGuide(int condition) {
    switch (condition) {
        case 1:
            return 7;  // NoDoBurnGuide
        case 2:
            return 8;  // NoLeaveGuide
        case 3:
            return 9;  // NoAngryGuide
        case 4:
            return 6;  // NoThrowingGuide
        default:
            return -1;
    }
}

// Asks an already existing UIController for its HUD first and searches the node tree only when
// that yields none.
UIGame* FindHud(eng::World& world) {
    if (auto* ui = UIController::Existing(world); ui && ui->_uiGame) return ui->_uiGame.get();
    return world.root()->GetComponentInChildren<UIGame>(true);
}

void UIGame::Awake() {
    LevelScreen::Awake();
    // Registers this HUD for the Game reward screen, so that a payout for that screen can reach
    // PayRewardVideo.
    RewardPayouts::Of(world()).Register(RewardScreen::Game, this);
}

void UIGame::init() {
    Wire("btnPause", [this] { OnPause(); });
    Wire("btnSound", [this] { OnSound(); });
    Wire("btnMusic", [this] { OnMusic(); });
    // Continue and close share one handler; the flag chooses only which click sound is played.
    Wire("btnContinue", [this] { OnContinue(false); });
    Wire("btnClose", [this] { OnContinue(true); });
    Wire("btnRetry", [this] { OnRetry(); });
    Wire("btnQuit", [this] { OnQuit(); });
    for (const char* b : {"btnRetryNo", "btnRetryClose", "btnQuitNo", "btnQuitClose"})
        Wire(b, [this] { OnConfirmBack(); });
    Wire("btnRetryYes", [this] { OnRetryYes(); });
    Wire("btnQuitYes", [this] { OnQuitYes(); });
    Wire("btnReviveVideo", [this] { OnReviveVideo(); });
    Wire("btnReviveDiamond", [this] { OnReviveDiamond(); });
    Wire("btnReviveClose", [this] { OnReviveClose(); });
    // The loop counter is captured by value because the click comes long after the loop has ended.
    for (int i = 1; i <= 4; ++i) Wire("btnHint" + std::to_string(i), [this, i] { OnHint(i); });
    // Home positions are kept as anchored positions: the node's local position is only
    // meaningful once the rect has met its parent's size, which can change with the window.
    if (auto* top = eng::RectOf(Child("TopBar"))) _topPosY = top->anchoredPosition().y;
    if (auto* bottom = eng::RectOf(Child("BottomBar"))) _bottomPosY = bottom->anchoredPosition().y;
}

void UIGame::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    // Must come before the refreshes below: they run ProgressMarks, which skips a star or key
    // whose flag is still set from an earlier level.
    ClearData();
    SceneController* level = SceneController::Instance(world());
    SetPauseButtonShown(!IsLevelTutorialPending(level->CurrentLevelIndex()));

    for (int i = 1; i <= 4; ++i) SetShown("btnHint" + std::to_string(i), false);
    if (auto* rc = RestaurantCtrl::Existing(world()); rc && rc->currentRt)
        rc->currentRt->RecycleAllStrollGuest();
    for (const char* p :
         {"EnergyLossPanel", "PausePanel", "RetryPanel", "QuitPanel", "RevivePanel"})
        SetShown(p, false);

    // The time, target, keys and conditions used below are read after this parse; a read moved
    // above it could still see the values of the level before.
    level->ParseLevelData();
    RefreshTimeRatio(level->GetLevelTime());
    RefreshGuest(level->GoldModelGuestCount());
    // For a guest target this replaces the count written on the line above.
    if (level->GetTargetType() == 2) RefreshGuest(level->GetCurrentGuestCount());

    // Type 1 is a gold goal and type 2 a guest goal. Any other type leaves the target nodes as
    // they are.
    if (level->GetTargetType() == 1) {
        if (auto* img = Child("imgTargetIcon") ? Child("imgTargetIcon")->GetComponent<eng::Image>()
                                               : nullptr)
            img->sprite = "jinbi";
        // Starting from 0 writes a text such as "0 / 500", sets the bar for zero gold and also
        // passes 0 on to SaveCurrentLevelKeys by way of ProgressMarks.
        RefreshGold(0, level->GetTargetGold());
        SetShown("GuestTarget", false);
        SetShown("Target", true);
        SetShown("GoldTarget", true);
        SetText("txtGoldTarget", std::to_string(static_cast<int>(level->GetTargetGold())));
    } else if (level->GetTargetType() == 2) {
        if (auto* img = Child("imgTargetIcon") ? Child("imgTargetIcon")->GetComponent<eng::Image>()
                                               : nullptr)
            img->sprite = "icon_guest";
        RefreshGuestRatio(0, level->GetTargetGuestCount());
        SetShown("GoldTarget", false);
        SetShown("Target", true);
        SetShown("GuestTarget", true);
        SetText("txtGuestTarget", std::to_string(level->GetTargetGuestCount()));
    }

    // Marks on the progress bar.
    float w = FieldWidth(), last = LastKey();
    // The goal is brought to a float so that it can be placed on the same scale as the key
    // thresholds, which ends at the last key.
    float target = level->GetTargetType() == 1 ? level->GetTargetGold()
                                               : static_cast<float>(level->GetTargetGuestCount());
    const auto& keys = level->GetKeyValue();
    std::vector<eng::Node*> marks{Child("StarMark")};
    std::vector<float> xs{MarkX(target, last, w)};
    if (!keys.empty()) {
        marks.push_back(Child("Key1Mark"));
        xs.push_back(MarkX(static_cast<float>(keys[0]), last, w));
    }
    if (keys.size() > 1) {
        marks.push_back(Child("Key2Mark"));
        // The second key's mark is held between 0 and half the field width, so in a field 600 wide
        // it lies at 300 at most.
        xs.push_back(std::clamp(MarkX(static_cast<float>(keys[1]), last, w), 0.0f, w / 2));
    }
    // The widest mark sets both the spacing given to MarkRows and the height of the rows: with
    // marks up to 50 wide the rows lie at 0, 40 and -40. Missing nodes add nothing to the width
    // and are skipped again when the positions are set.
    float gap = 0;
    for (eng::Node* m : marks)
        if (auto* r = m ? eng::RectOf(m) : nullptr) gap = std::max(gap, r->sizeDelta.x);
    std::vector<int> rows = MarkRows(xs, gap);
    const float rowY[] = {0, gap * 0.8f, -gap * 0.8f};
    for (size_t i = 0; i < marks.size(); ++i) {
        if (auto* r = marks[i] ? eng::RectOf(marks[i]) : nullptr)
            r->SetAnchoredPosition({xs[i], rowY[rows[i]]});
    }

    // Extra conditions.
    std::vector<int> conds = ExtraConditions(level->GetSpecialType());
    SetShown("Condition1", false);
    SetShown("Condition2", false);
    // There are two condition panels, so {1, 2, 3} fills them with 1 and 2. The hint buttons below
    // are still shown for all three.
    for (size_t i = 0; i < conds.size() && i < 2; ++i) {
        std::string panel = "Condition" + std::to_string(i + 1);
        SetShown(panel, true);
        if (eng::Node* p = Child("imgCondition" + std::to_string(i + 1)))
            if (auto* img = p->GetComponent<eng::Image>())
                img->sprite = kConditionPicture[conds[i]];
        SetText("txtCondition" + std::to_string(i + 1), LevelScreenText(kConditionText[conds[i]]));
    }
    for (int c : conds) SetShown("btnHint" + std::to_string(c), true);
    if (conds.empty()) {
        _targetTop = _target1PosYTop, _targetBottom = _target1PosYBottom;
    } else if (conds.size() == 1) {
        _targetTop = _target2PosYTop, _targetBottom = _target2PosYBottom;
    } else {
        _targetTop = _target3PosYTop, _targetBottom = _target3PosYBottom;
    }
    // _targetTop is an inset, so it is negated for the upper offset: without extra conditions the
    // vertical offsets become 100 and -150. The horizontal offsets are read back and kept.
    if (auto* r = Child("Target") ? eng::RectOf(Child("Target")) : nullptr)
        r->SetOffsets({r->offsetMin().x, _targetBottom}, {r->offsetMax().x, -_targetTop});

    // Slides, in anchored space so the bars land on their anchors whatever the canvas size.
    eng::RectTransform* top = eng::RectOf(Child("TopBar"));
    eng::RectTransform* bottom = eng::RectOf(Child("BottomBar"));
    // The top bar starts 400 above its home position and the bottom bar 500 below its own. Both
    // end at the homes stored by init, so showing the HUD again does not add up shifts.
    if (top) SlideAnchoredY(*top, _topPosY + _topMoveY, _topPosY);
    if (bottom) {
        SlideAnchoredY(*bottom, _bottomPosY - _bottomMoveY, _bottomPosY).OnComplete([this] {
            OnBottomArrived();
        });
    } else {
        // With no bottom bar there is no slide whose end could make this call, and the level would
        // not start without it.
        OnBottomArrived();
    }
}

// The rect jumps to the start position at once, before the tween's first step. Each step reads x
// afresh, so a horizontal change during the slide survives. The callbacks hold the rect by
// reference, so it must outlive the tween.
eng::Tween UIGame::SlideAnchoredY(eng::RectTransform& rect, float from, float to) {
    eng::Vec2 p = rect.anchoredPosition();
    rect.SetAnchoredPosition({p.x, from});
    return eng::TweenFloat(
        *this, [&rect] { return rect.anchoredPosition().y; },
        [&rect](float y) {
            rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
        },
        to, _moveTime);
}

void UIGame::OnBottomArrived() {
    SceneController* level = SceneController::Instance(world());
    Sound("level_start");
    eng::Invoke(*this, "bgm_level", 2.0,
                [] { CallHook(LevelHooks::inst().PlayBgm, 1, std::string("bgm_level")); });
    if (MyAnalytics* a = Analytics()) a->StartLevel_Show(level->CurrentLevelIndex());
    auto& sh = LevelScreenHooks::inst();
    // An unset volume hook counts as full volume, which shows the button as switched on.
    float sound = sh.GetSoundVolume ? sh.GetSoundVolume() : 1.0f;
    float music = sh.GetMusicVolume ? sh.GetMusicVolume() : 1.0f;
    PlayAnim("animSound", sound == 0 ? "close" : "steady");
    PlayAnim("animMusic", music == 0 ? "close" : "steady");

    std::vector<int> conds = ExtraConditions(level->GetSpecialType());
    auto& h = LevelHooks::inst();
    // Only the last condition gets its tutorial: for {1, 3} this opens number 9.
    if (!conds.empty()) CallHook(h.OpenNovice, ConditionGuide(conds.back()));
    // Asked after the open call, because a tutorial that did not start would have no closing to
    // wait for. In that case the level starts right here.
    bool running = !conds.empty() && h.IsNoviceRunning && h.IsNoviceRunning();
    if (!running) {
        level->StartGame();
    } else {
        // The close action can outlive the HUD, so it holds a Ref and checks it instead of using a
        // bare this pointer.
        eng::Ref<UIGame> self(this);
        CallHook(sh.SetNoviceCloseAction, std::function<void()>([self] {
                     if (self) self->CloseTargetPanel();
                 }));
    }
}

// StartGame runs whether or not the panel was visible, because a level held back by
// OnBottomArrived relies on this call to begin.
void UIGame::CloseTargetPanel() {
    if (Shown("LevelTargetPanel")) SetShown("LevelTargetPanel", false);
    SceneController::Instance(world())->StartGame();
}

void UIGame::Hide() {
    UIBase::Hide();
}

void UIGame::SetPauseButtonShown(bool shown) {
    SetShown("btnPause", shown);
}

// Gives 0 when the field or its rect is missing, so callers need no check of their own.
float UIGame::FieldWidth() const {
    eng::Node* f = Child("ProgressField");
    auto* r = f ? eng::RectOf(f) : nullptr;
    return r ? r->size().x : 0.0f;
}

// The last key threshold is the full scale for the gold bar and the marks. It is 0 without a level
// or without keys.
float UIGame::LastKey() const {
    SceneController* level = SceneController::Existing(world());
    if (!level || level->GetKeyValue().empty()) return 0;
    return static_cast<float>(level->GetKeyValue().back());
}

void UIGame::RefreshTimeRatio(float time) {
    // The text shows whole seconds: it is made and laid out again only when the second changes.
    if (int shown = std::max(0, static_cast<int>(time)); shown != _shownTimeSeconds) {
        _shownTimeSeconds = shown;
        SetText("txtTime", LevelTimeText(time));
    }
    // One pulse at a time: the flag stays set until the text is back at scale 1, so frames in
    // between do not start a second sequence on the same node.
    eng::Node* txt = TimePulses(time) && !_isTimeEffect ? Child("txtTime") : nullptr;
    if (txt) {
        _isTimeEffect = true;
        eng::NewSequence(*this)
            .Append(eng::TweenScale(*txt, {1.3f, 1.3f, 1}, 0.5f))
            .Append(eng::TweenScale(*txt, {1, 1, 1}, 0.5f))
            .OnComplete([this] { _isTimeEffect = false; });
    }
    // A negative time stops here, so the bar keeps its last colour and fill. The text above has
    // already been held at zero seconds or more for its change check.
    if (time < 0) return;
    SceneController* level = SceneController::Existing(world());
    float full = level ? level->GetDefaultLevelTime() : 0;
    // Called every frame: the colour is read from its text only when the band changes.
    if (TimeBand band = TimeBandFor(time, full); band != _timeBand) {
        _timeBand = band;
        timeColor = TimeBandColor(band);
        _timeBarColor = eng::Color::FromHex(timeColor.c_str());
    }
    if (eng::Image* img = TimeBar()) {
        img->color = _timeBarColor;
        // With 30 of 120 seconds left the fill is 0.25. A full time of 0 gives an empty bar
        // instead of a division by zero.
        img->SetFillAmount(full > 0 ? time / full : 0);
    }
}

eng::Image* UIGame::TimeBar() {
    // A failed lookup is not remembered: while the Ref is empty, each call searches again.
    if (!_timeBar) {
        eng::Node* bar = Child("imgTimeBar");
        _timeBar = bar ? bar->GetComponent<eng::Image>() : nullptr;
    }
    return _timeBar.get();
}

// Calls that arrive during a running pulse are dropped, so quick gains do not set several
// sequences against each other on the text's scale.
void UIGame::PulseProgress() {
    eng::Node* txt = Child("txtProgress");
    if (!txt || _isProgressEffect) return;
    _isProgressEffect = true;
    eng::NewSequence(*this)
        .Append(eng::TweenScale(*txt, {1.3f, 1.3f, 1}, 0.2f))
        .Append(eng::TweenScale(*txt, {1, 1, 1}, 0.2f))
        .OnComplete([this] { _isProgressEffect = false; });
}

void UIGame::SetBarWidth(float width) {
    eng::Node* bar = Child("imgProgress");
    if (auto* r = bar ? eng::RectOf(bar) : nullptr) r->SetSize({width, r->size().y});
}

// Each effect plays once until ClearData resets its flag. The three checks are independent, so one
// jump can set off several: with a target of 100 and keys {150, 200}, going from 90 to 210 plays
// all three.
void UIGame::ProgressMarks(float current, float target) {
    SceneController* level = SceneController::Existing(world());
    if (level) level->SaveCurrentLevelKeys(current);
    const std::vector<int> keys = level ? level->GetKeyValue() : std::vector<int>{};
    // A target of 0 is left out, since the opening refresh with a current value of 0 would
    // otherwise light the star at once.
    if (target > 0 && current >= target && !_starEffect) {
        _starEffect = true;
        SetShown("animStar", true);
        PlayAnim("animStar", "xing2");
    }
    if (!keys.empty() && current >= keys[0] && !_key1Effect) {
        _key1Effect = true;
        SetShown("animKey1", true);
        PlayAnim("animKey1", "xing2");
    }
    if (keys.size() > 1 && current >= keys[1] && !_key2Effect) {
        _key2Effect = true;
        SetShown("animKey2", true);
        PlayAnim("animKey2", "xing2");
    }
}

// The text cuts off fractions while the marks compare the full value: 99.9 of 100 reads "99 / 100"
// and does not yet light the star.
void UIGame::RefreshGold(float current, float target) {
    SetText("txtProgress", std::to_string(static_cast<int>(current)) + " /" + " " +
                               std::to_string(static_cast<int>(target)));
    PulseProgress();
    SetBarWidth(GoldBarWidth(current, LastKey(), FieldWidth()));
    ProgressMarks(current, target);
}

// The guest bar is scaled by the target passed in, where the gold bar takes the last key.
void UIGame::RefreshGuestRatio(int current, int target) {
    SetText("txtProgress", std::to_string(current) + " /" + " " + std::to_string(target));
    PulseProgress();
    SetBarWidth(GuestBarWidth(current, target, FieldWidth()));
    ProgressMarks(static_cast<float>(current), static_cast<float>(target));
}

void UIGame::RefreshGuest(int guest) {
    SetText("txtGuest", std::to_string(std::max(0, guest)));
}

// Rearms the star and key effects: the flags are cleared and the nodes hidden, so ProgressMarks
// can show and play them again.
void UIGame::ClearData() {
    _starEffect = _key1Effect = _key2Effect = false;
    for (const char* a : {"animStar", "animKey1", "animKey2"}) {
        anims.erase(a);
        SetShown(a, false);
    }
}

// ---- pause menu

void UIGame::OnPause() {
    // Pausing stops two things, the level's own game time and the world clock. OnContinue has to
    // release both.
    SceneController::Instance(world())->SetGameTimeState(false);
    SetShown("PausePanel", true);
    CallHook(LevelScreenHooks::inst().PauseAllEffects, true);
    Sound("ui_click1");
    world().clock().SetTimeScale(0);
}

void UIGame::CloseOverlays() {
    // AbandonLevel leaves a delayed step behind under this name. Left pending, it would hide the
    // HUD and open another screen in the middle of a newly started level.
    eng::CancelInvoke(*this, "EnergyLoss");
    for (const char* p :
         {"EnergyLossPanel", "PausePanel", "RetryPanel", "QuitPanel", "RevivePanel"})
        SetShown(p, false);
    CallHook(LevelScreenHooks::inst().PauseAllEffects, false);
    world().clock().SetTimeScale(1);
}

void UIGame::OnContinue(bool close) {
    world().clock().SetTimeScale(1);
    CallHook(LevelScreenHooks::inst().PauseAllEffects, false);
    Sound(close ? "ui_click2" : "ui_click1");
    SetShown("PausePanel", false);
    SceneController::Instance(world())->SetGameTimeState(true);
}

// Switches between 0 and 1 and keeps no earlier level: a volume of 0.4 counts as on, goes to 0,
// and comes back as 1.
void UIGame::OnSound() {
    auto& sh = LevelScreenHooks::inst();
    float v = sh.GetSoundVolume ? sh.GetSoundVolume() : 1.0f;
    if (v == 0) {
        PlayAnim("animSound", "open", false, 2);
        Sound("ui_click1");
        CallHook(sh.SetSoundVolume, 1.0f);
    } else {
        PlayAnim("animSound", "close", false, 2);
        CallHook(sh.SetSoundVolume, 0.0f);
    }
}

void UIGame::OnMusic() {
    auto& sh = LevelScreenHooks::inst();
    Sound("ui_click1");
    // The volume is read once before the change, so the animation and the new value are chosen
    // from the same state.
    float v = sh.GetMusicVolume ? sh.GetMusicVolume() : 1.0f;
    PlayAnim("animMusic", v == 0 ? "open" : "close", false, 2);
    CallHook(sh.SetMusicVolume, v == 0 ? 1.0f : 0.0f);
}

// The confirmation takes the place of the pause panel and leaves the clock stopped, so going back
// finds the level still paused.
void UIGame::OnRetry() {
    Sound("ui_click1");
    SetShown("PausePanel", false);
    SetShown("RetryPanel", true);
}

void UIGame::OnQuit() {
    Sound("ui_click1");
    SetShown("PausePanel", false);
    SetShown("QuitPanel", true);
}

// Serves the no and close buttons of both confirmations, so it hides both panels without asking
// which one was open.
void UIGame::OnConfirmBack() {
    Sound("ui_click2");
    SetShown("RetryPanel", false);
    SetShown("QuitPanel", false);
    SetShown("PausePanel", true);
}

// Common end of both confirmations. The level is quit, the guests are saved and the level data is
// parsed again at once; hiding the HUD and opening the next screen wait 1.5 seconds while the
// energy loss panel is shown.
void UIGame::AbandonLevel(bool toMain) {
    world().clock().SetTimeScale(1);
    CallHook(LevelScreenHooks::inst().PauseAllEffects, false);
    Sound("ui_click1");
    SetShown("RetryPanel", false);
    SetShown("QuitPanel", false);
    SceneController* level = SceneController::Instance(world());
    level->MidwayQuitGame();
    auto& h = LevelHooks::inst();
    // Either the hook itself or the guest line it returns may be missing; the save is then skipped
    // and leaving goes on.
    if (ILevelGuestLine* line = h.guestLine ? h.guestLine() : nullptr)
        line->SaveCurrentLevelGuest();
    level->ParseLevelData();
    SetShown("EnergyLossPanel", true);
    PlayAnim("animHeart", "animation");
    // The name is the handle by which CloseOverlays cancels this step. The flag is captured by
    // value because the callback runs after this method has returned.
    eng::Invoke(*this, "EnergyLoss", 1.5, [this, toMain] {
        SetShown("EnergyLossPanel", false);
        Hide();
        auto& sh = LevelScreenHooks::inst();
        if (toMain)
            CallHook(sh.OpenMainAndLevelUp);
        else
            CallHook(sh.OpenLoading, 2);
        CallHook(LevelHooks::inst().RefreshStrollingGuests);
    });
}

void UIGame::OnRetryYes() {
    AbandonLevel(true);
}
void UIGame::OnQuitYes() {
    AbandonLevel(false);
}

// ---- revive offer

void UIGame::ShowResurgencePanel() {
    auto& h = LevelHooks::inst();
    SceneController* level = SceneController::Instance(world());
    bool tutorial = h.IsNoviceRunning && h.IsNoviceRunning();
    // The weak hand guide is closed only when no tutorial is running and the level index is at
    // most weakGuidLevel, that level included.
    if (!tutorial && level->CurrentLevelIndex() <= GameConfig().weakGuidLevel)
        CallHook(h.CloseWeakHandGuid);
    const configJson& c = GameConfig();
    auto* economy = NumericalValueManager::Existing(world());
    SetText("txtDiaOwned", std::to_string(economy ? economy->GetDiamondNum() : 0));
    SetText("txtReviveGuest", "+" + std::to_string(c.resurgenceGuest));
    SetText("txtReviveTime", "+" + std::to_string(c.resurgenceTime));
    SetText("txtReviveTimeMs", LevelTimeText(static_cast<float>(c.resurgenceTime)));
    SetText("txtReviveDia", std::to_string(c.resurgenceDia));
    SetShown("RevivePanel", true);
    if (MyAnalytics* a = Analytics()) a->UIPage_Show(6);
}

// Nothing is granted here. The revive follows when PayRewardVideo receives the Resurrection type.
void UIGame::OnReviveVideo() {
    Sound("ui_click1");
    if (MyAds* ads = MyAds::Inst(world()))
        ads->OnShowRewardVideo(RewardTypeEnum::Resurrection);
    else
        eng::Log::Error("UIGame: no ad facade for the revive video");
}

// Other reward types are ignored, since the revive is the one reward this screen pays out.
void UIGame::PayRewardVideo(RewardTypeEnum type) {
    if (type == RewardTypeEnum::Resurrection) ResurgenceSuccess();
}

// The clock runs again and the panel is gone before the revive is carried out.
void UIGame::ResurgenceSuccess() {
    world().clock().SetTimeScale(1);
    SetShown("RevivePanel", false);
    act::Revive{act::RevivePay::Video}.Execute(world());
}

void UIGame::OnReviveDiamond() {
    const act::Revive revive{act::RevivePay::Diamonds};
    // Query comes first so that a refusal changes nothing: the revive panel stays open, the clock
    // is left alone, and the diamond offer is opened instead.
    if (revive.Query(world())) {
        world().clock().SetTimeScale(1);
        SetShown("RevivePanel", false);
        revive.Execute(world());
        return;
    }
    Sound("ui_click3");
    CallHook(LevelScreenHooks::inst().OpenDiamondOffer, 3);
}

// Turning the offer down restores the clock and then hands the end of the level to the controller.
void UIGame::OnReviveClose() {
    world().clock().SetTimeScale(1);
    Sound("ui_click1");
    SetShown("RevivePanel", false);
    SceneController::Instance(world())->ConfirmGiveUpGame();
}

// ---- effects and hints

void UIGame::PlayMoneyEffect(eng::Vec3 pos) {
    // The coins need both ends in screen coordinates, so the world position goes through the HUD's
    // local space first. If a rect is missing or the conversion fails, the effect is skipped.
    auto* root = eng::RectOf(&node());
    eng::Node* field = Child("ProgressField");
    auto* fr = field ? eng::RectOf(field) : nullptr;
    if (!root || !fr) return;
    eng::Vec2 local;
    if (!root->WorldToLocalPoint(pos, local)) return;
    eng::Vec2 from = root->LocalToScreenPoint(local);
    CallHook(LevelScreenHooks::inst().FlyCoins, from, fr->ScreenCenter(), 0, 8, 1.0f,
             std::function<void(int)>(), std::function<void()>());
}

void UIGame::OnHint(int condition) {
    // The check must stay ahead of the table access: the text table has five entries, so 5 would
    // read past its end.
    if (condition < 1 || condition > 4) return;
    CallHook(LevelScreenHooks::inst().ShowBoxHint, 2, std::string(kConditionText[condition]));
}

}  // namespace ct
