/*
 * Runs a level as a small state machine around _gameState. ParseLevelData copies the level record
 * into working fields, StartGame enters Playing and Update counts the time down, while guest and
 * gold calls move the counters. When time or guests run out, CheckLevelFinishState picks
 * GameSuccess or GameFail, and Resurgence can lead from Finish back to Playing. The guest line,
 * bar and HUD are reached through LevelHooks, whose slots may be unset, so the helpers at the top
 * turn an absent part into null or an empty list.
 */
#include "game/level/SceneController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/time/Routine.h"
#include "engine/time/Routines.h"
#include "game/characters/PlayerController.h"
#include "game/config/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/services/MyAnalytics.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

namespace {

tbl_user* User() {
    DB* db = DB::inst();
    return db ? db->user.get() : nullptr;
}

int CurrentRestaurant() {
    tbl_user* u = User();
    return u ? u->Restaurant() : 0;
}

// Builds a new list on each call and filters out null and destroyed stations, so the loops below
// can use the pointers without checking again.
std::vector<CraftingTableBase*> Stations() {
    auto& h = LevelHooks::inst();
    std::vector<CraftingTableBase*> out;
    if (!h.stations) return out;
    for (CraftingTableBase* s : h.stations())
        if (s && !s->IsDestroyed()) out.push_back(s);
    return out;
}

ILevelGuestLine* GuestLine() {
    auto& h = LevelHooks::inst();
    return h.guestLine ? h.guestLine() : nullptr;
}

ILevelBar* Bar() {
    auto& h = LevelHooks::inst();
    return h.bar ? h.bar() : nullptr;
}

void ForcingGuestsToLeave() {
    if (ILevelBar* bar = Bar()) bar->ForcingGuestsToLeave();
}

// With no device data no tutorial counts as finished.
bool NoviceFinished(int noviceNum) {
    UserData* d = UserData::inst();
    if (!d) return false;
    const auto& done = d->NoviceGuide();
    return std::find(done.begin(), done.end(), noviceNum) != done.end();
}

bool IsNoviceRunning() {
    auto& h = LevelHooks::inst();
    return h.IsNoviceRunning && h.IsNoviceRunning();
}

// Tutorial numbers of the level-bound guides.
constexpr int kFirstShopGuide = 1;
constexpr int kPlaceGuide = 3;
constexpr int kHamburgerGuide = 4;
constexpr int kHotDogGuide = 5;
constexpr int kSecondShopGuid = 14;
constexpr int kMilkyTeaGuid = 15;
constexpr int kBubbleTeaGuid = 16;
constexpr int kSnackGuide = 17;
constexpr int kAssistantGuide = 18;

}  // namespace

// The same level number means different guides in different restaurants: level 1 gives 1 in
// restaurant 0 and 14 in restaurant 1. Guide 13 is absent here because RestaurantCtrl opens it
// when it builds the restaurant, not when a level starts.
int LevelGuide(int restaurant, int level) {
    if (restaurant == 0) {
        switch (level) {
            case 1:
                return kFirstShopGuide;
            case 3:
                return kSnackGuide;
            case 4:
                return kPlaceGuide;
            case 5:
                return kHamburgerGuide;
            case 11:
                return kHotDogGuide;
            default:
                return -1;
        }
    }
    if (restaurant == 1) {
        switch (level) {
            case 1:
                return kSecondShopGuid;
            case 9:
                return kAssistantGuide;
            case 14:
                return kMilkyTeaGuid;
            case 21:
                return kBubbleTeaGuid;
            default:
                return -1;
        }
    }
    return -1;
}

std::string LevelGuestKey(int level) {
    return Const::LevelKeyPrefix + std::to_string(level);
}

// The result points into the table itself, so a write through it changes what later reads see. The
// restaurant is looked up on each call, so after a switch the same level number leads to another
// record.
LevelData* SceneController::LevelDataAt(int level) const {
    auto* table = DataManager::Instance().levelDic(CurrentRestaurant());
    if (!table) return nullptr;
    auto it = table->find(level);
    return it == table->end() ? nullptr : &it->second;
}

// Only the pointer to the reason is kept, so pass a string literal or text that lives as long as
// the controller. Null is stored as an empty string.
void SceneController::SetGameState(EGameState state, const char* reason) {
    _gameState = state;
    _stateReason = reason ? reason : "";
}

float SceneController::GetDefaultLevelTime() const {
    LevelData* d = _levelData();
    return d ? static_cast<float>(d->clearanceTime) : 0.0f;
}

void SceneController::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "_mem", _mem);
}

namespace {
// The economy asks for the level in play through the interface; this is where it finds it.
[[maybe_unused]] const bool kLevelInPlayFound = SetLevelInPlayFinder(
    [](eng::World& w) -> ILevelInPlay* { return SceneController::Existing(w); });
}  // namespace

void SceneController::Init() {
    LSingleTonMono::Init();
    SetGameState(EGameState::None, "scene start-up");
    _isOpenGuid = true;
    // The economy's level wins over the one in the user record; with neither, the index keeps its
    // default of 1.
    if (auto* economy = NumericalValueManager::Existing(world()))
        _currentLevelIndex = economy->LevelIndex();
    else if (tbl_user* u = User())
        _currentLevelIndex = u->LocalLevel();
    CraftingTableDisplay();
    CallHook(LevelHooks::inst().PlayBgm, 2, std::string("bgm_noise"));
    // Events carry the level being played.
    if (MyAnalytics* a = MyAnalytics::Instance(world())) {
        // The level is read when an event is sent, not now, and the Ref makes it 0 once this
        // controller is gone.
        eng::Ref<SceneController> self(this);
        a->state.level = [self] { return self ? self->_currentLevelIndex : 0; };
        a->state.restaurant = [] { return CurrentRestaurant(); };
    }
}

void SceneController::UnlockStations(int levelIndex) {
    auto* table = DataManager::Instance().levelDic(CurrentRestaurant());
    const LevelData* record = nullptr;
    if (table) {
        auto it = table->find(levelIndex);
        if (it != table->end()) record = &it->second;
    }
    // A missing record is only logged: the stations are still initialised below, just with nothing
    // new unlocked.
    if (!record) eng::Log::Error("level record missing: " + std::to_string(levelIndex));
    static const std::vector<int> kNone;
    const std::vector<int>& unlock = record ? record->unlockCrafting : kNone;
    // A -1 anywhere in the list cancels the whole list: {3, 5} unlocks the stations named 3 and 5,
    // while {3, -1} unlocks none. Flags are set only for stations present in the scene.
    bool none = std::find(unlock.begin(), unlock.end(), -1) != unlock.end();
    tbl_user* u = User();
    for (CraftingTableBase* station : Stations()) {
        int name = static_cast<int>(station->craftingName);
        if (!none && u)
            for (int entry : unlock)
                if (entry == name) u->CarftingUnlock()[name] = true;
        // Runs for locked stations too, and after the flag is set, so Init can already see a new
        // unlock.
        station->Init();
    }
}

void SceneController::CraftingTableDisplay() {
    // Before a level starts the stations show what the previous level unlocked: index 5 uses
    // record 4, and index 1 stays at 1 because there is no level 0. StartGame later applies the
    // level's own record.
    UnlockStations(std::max(_currentLevelIndex - 1, 1));
}

// Without a record the fields keep the values of the level parsed before.
void SceneController::ParseLevelData() {
    LevelData* d = _levelData();
    if (!d) {
        eng::Log::Error("level record missing: " + std::to_string(_currentLevelIndex));
        return;
    }
    _targetType = d->targetType;
    _levelTime = static_cast<float>(d->clearanceTime);
    _targetGuestCount = d->targetNum;
    _targetGold = static_cast<float>(d->targetAmount);
    _decorateGold = static_cast<float>(d->rewardDecorate);
    _specialFailIndexList = d->specialFail;
    _barOpenCount = d->barCounterNum;
    _rewardGold = static_cast<float>(d->rewardGlod);
    _currentGold = 0;
    // Type 1 is a gold target and type 2 a guest target. Type 1 counts the guests waiting right
    // now, so the guest line has to be filled before this runs. Type 2 starts from the second key
    // threshold: keys {10, 15} start the count at 15, and a list with fewer than two entries
    // starts it at 0.
    if (_targetType == 1) {
        ILevelGuestLine* line = GuestLine();
        _goldModelGuestCount = _currentGuestCount = line ? line->WaitingCount() : 0;
        _keyValueList = d->targetAmountKey;
    } else if (_targetType == 2) {
        _keyValueList = d->targetNumKey;
        _currentGuestCount = _keyValueList.size() > 1 ? _keyValueList[1] : 0;
    }
}

// Needs ParseLevelData to have run for this level: the bar count used here and the time Update
// counts down come from its fields.
void SceneController::StartGame() {
    auto& h = LevelHooks::inst();
    UserData* device = UserData::inst();
    if (device && device->NewRtHand() == CurrentRestaurant()) device->set_NewRtHand(-1);

    CallHook(h.SetDecorationColliders, false);
    if (ILevelBar* bar = Bar()) bar->SetBarOpenCount(_barOpenCount);
    if (ILevelGuestLine* line = GuestLine()) line->StartGuestQueue();
    SetGameTimeState(true);
    SetGameState(EGameState::Playing, "level started");

    // Must come before the check below, which reads the unlock flags; otherwise a station unlocked
    // by this very level would not put the assistant to work.
    UnlockStations(_currentLevelIndex);

    bool works = false;
    if (tbl_user* u = User()) {
        // Looks up with find rather than operator[], so a station with no entry reads as locked
        // and is not added to the user's map.
        auto unlocked = [u](CraftingName n) {
            auto it = u->CarftingUnlock().find(static_cast<int>(n));
            return it != u->CarftingUnlock().end() && it->second;
        };
        // One unlocked station out of three is enough. Restaurants other than 0 share the second
        // set.
        if (u->Restaurant() == 0)
            works = unlocked(CraftingName::Qie_ShengCai) || unlocked(CraftingName::Qie_PeiGen) ||
                    unlocked(CraftingName::Qie_ZhiShi);
        else
            works = unlocked(CraftingName::Qie_CaoMei) || unlocked(CraftingName::Qie_LanMei) ||
                    unlocked(CraftingName::Qie_BingGan);
    }
    CallHook(h.SetAssistantWorking, works);
    GuidCtrl();
}

void SceneController::GuidCtrl() {
    int guide = LevelGuide(CurrentRestaurant(), _currentLevelIndex);
    // A level without a guide, or whose guide is already done, starts normally with input left on.
    if (guide < 0 || NoviceFinished(guide)) return;
    auto& h = LevelHooks::inst();
    // Nothing can open the tutorial without the tutorial screens: the level plays untaught
    // instead of waiting with the input off for a guide that never comes.
    if (!h.OpenNovice) return;
    if (guide == kPlaceGuide || guide == kAssistantGuide) {  // before the first guest
        CallHook(h.OpenNovice, guide);
        // Update returns early in Pause, so the level time does not run down behind the tutorial.
        SetGameState(EGameState::Pause, "placing tutorial");
        return;
    }
    // The tutorial opens with the first guest's order, which switches input back on.
    CallHook(h.SetSceneInputActive, false);
    CallHook(h.ClearCurrentFinish);
    CallHook(h.SetPauseButtonShown, false);
}

void SceneController::Update() {
    if (_gameState != EGameState::Playing) return;
    _levelTime -= world().clock().deltaTime();
    CallHook(LevelHooks::inst().RefreshTimeRatio, _levelTime);
    // Tutorials are allowed down to exactly 5 seconds left; at 4.9 the flag turns false.
    _isOpenGuid = _levelTime >= kGuideMinTime;
    if (_levelTime <= 0) {
        // Leaving Playing before judging means the next Update returns at once, so running out of
        // time is judged a single time. Resurgence also accepts only a level that is in Finish.
        SetGameState(EGameState::Finish, "time up");
        _isOpenGuid = true;
        CheckLevelFinishState();
    }
}

// Switching on starts the guest queue even if the state is Playing already; switching off a second
// time does nothing.
void SceneController::SetGameTimeState(bool state) {
    ILevelGuestLine* line = GuestLine();
    if (state) {
        if (_gameState != EGameState::Playing) SetGameState(EGameState::Playing, "clock on");
        if (line) line->StartGuestQueue();
    } else if (_gameState != EGameState::Pause) {
        SetGameState(EGameState::Pause, "clock off");
        if (line) line->PauseQueue();
    }
}

// Lowers only the number the HUD shows in gold levels. The count that ends the level is
// _currentGuestCount, which RefreshGuest lowers separately.
void SceneController::GoldTargetGuestRefresh(int count) {
    _goldModelGuestCount -= count;
    CallHook(LevelHooks::inst().RefreshHudGuest, _goldModelGuestCount);
}

// Takes guests off the remaining count and ends the level at zero. With 3 left, a count of 2
// leaves 1 and returns; one more guest brings it to 0 and the result is judged. Target types other
// than 1 and 2 change nothing.
void SceneController::RefreshGuest(bool hasTip, int count) {
    auto& h = LevelHooks::inst();
    if (_targetType == 1) {
        _currentGuestCount -= count;
        if (_currentGuestCount > 0) return;
    } else if (_targetType == 2) {
        _currentGuestCount -= count;
        CallHook(h.RefreshHudGuest, _currentGuestCount);
        if (hasTip) _guestModelGuestCount += count;
        int top = _keyValueList.size() > 1 ? _keyValueList[1] : 0;
        // Tipped guests are capped at the second key threshold: with keys {10, 15}, 14 plus 2
        // becomes 15. The inner max keeps the upper bound from falling below 0, since std::clamp
        // is undefined when its bounds are reversed.
        _guestModelGuestCount = std::clamp(_guestModelGuestCount, 0, std::max(top, 0));
        CallHook(h.RefreshGuestRatio, _guestModelGuestCount, _targetGuestCount);
        if (_currentGuestCount > 0) return;
    } else {
        return;
    }
    if (_gameState == EGameState::Playing) SetGameState(EGameState::Finish, "target reached");
    ForcingGuestsToLeave();
    CheckLevelFinishState();
}

// A negative amount takes gold away: 30 with -50 ends at 0. The HUD hears of it only in gold
// levels.
void SceneController::RefreshGold(float gold) {
    _currentGold = std::max(0.0f, _currentGold + gold);
    if (_targetType == 1) CallHook(LevelHooks::inst().RefreshHudGold, _currentGold, _targetGold);
}

// Each threshold gives one key, and one call can pass both: with {100, 200} a value of 250 gives
// two. The flags stay set until ClearLevelData, so a key taken off by ReduceCurrentLevelKeys is
// not earned again in the same level.
void SceneController::SaveCurrentLevelKeys(float currentValue) {
    if (!_keyValueList.empty() && currentValue >= _keyValueList[0] && !_isSaveKey1) {
        _isSaveKey1 = true;
        _currentLevelKeys += 1;
    }
    if (_keyValueList.size() > 1 && currentValue >= _keyValueList[1] && !_isSaveKey2) {
        _isSaveKey2 = true;
        _currentLevelKeys += 1;
    }
}

void SceneController::CheckLevelFinishState() {
    if (_targetType == 1) {
        ILevelBar* bar = Bar();
        // Coins still lying on the counter count as earned: 80 collected and 25 on the counter
        // meet a target of 100.
        float total = _currentGold + (bar ? bar->CoinValueOnCounter() : 0.0f);
        if (total >= _targetGold)
            GameSuccess();
        else
            GameFail();
    } else if (_targetType == 2) {
        // Guests served with a tip, as the HUD and the keys count them: a guest who left
        // unserved is no step towards the target.
        if (_guestModelGuestCount >= _targetGuestCount)
            GameSuccess();
        else
            GameFail();
    }
}

void SceneController::LevelHasSpecialFail(int type) {
    // A copy: the failure path may re-read the level.
    std::vector<int> list = _specialFailIndexList;
    // An entry of -1 stands for no special failure and is skipped even if the caller passes -1.
    for (int t : list)
        if (t != -1 && t == type) GameFail(type);
}

void SceneController::GameSuccess() {
    auto& h = LevelHooks::inst();
    UserData* device = UserData::inst();
    // The flag in the device data makes this event go out once, at the first win of level 1, and
    // not again on replays.
    if (_currentLevelIndex == 1 && device && !device->Event1()) {
        CallHook(h.LogReYunEvent, std::string("event_1"));
        device->set_Event1(true);
    }
    ForcingGuestsToLeave();
    CallHook(h.SucressLevel_User);
    CallHook(h.StopBgm, 1);
    CallHook(h.PlaySound, std::string("level_win"));
    ResetGameAll();
    // The result screens need pauses between them, so they run as a routine and this method
    // returns while the sequence is still going.
    eng::StartRoutine(*this, FinishSequence());
}

// Opens the result, shows the panel 0.2 seconds later and starts the win music 1.5 seconds after
// that. The hooks are fetched again after each wait instead of trusting the earlier reference
// across a suspension.
eng::Routine SceneController::FinishSequence() {
    auto& h = LevelHooks::inst();
    CallHook(h.OpenSuccessResult);
    co_await eng::Wait(0.2);
    if (_gameState == EGameState::Playing) SetGameState(EGameState::Finish, "level won");
    CallHook(LevelHooks::inst().ShowSuccessPanel);
    co_await eng::Wait(1.5);
    auto& after = LevelHooks::inst();
    // The check is made at this late moment because a loading screen may have come up during the
    // waits; win music is then left out. An unset hook counts as no loading screen.
    if (!(after.IsLoadingShowing && after.IsLoadingShowing()))
        CallHook(after.PlayBgm, 1, std::string("bgm_win"));
}

void SceneController::GameFail(int) {
    auto& h = LevelHooks::inst();
    CallHook(h.StopBgm, 1);
    // The configured mode decides what a failure leads to: 0 and 1 offer a revival, 2 gives up
    // straight away, and other values only log an error.
    int mode = GameConfig().resurgence;
    if (mode == 0 || mode == 1) {
        CallHook(h.ShowResurgencePanel);
        // Time stands still while the player decides; Resurgence and ConfirmGiveUpGame leave the
        // time scale as it is.
        world().clock().SetTimeScale(0);
    } else if (mode == 2) {
        ConfirmGiveUpGame();
    } else {
        eng::Log::Error("复活页面配置项有误，请检查！");
    }
}

void SceneController::Resurgence() {
    if (_gameState != EGameState::Finish) return;
    auto& h = LevelHooks::inst();
    const configJson& config = GameConfig();
    ILevelGuestLine* line = GuestLine();
    // Guests in the field go back to the line first, so the WaitingCount read further down
    // includes them.
    if (line) line->ReturnFieldGuestsToLine();

    // The record's time grows with the remaining time, so GetDefaultLevelTime covers the added
    // seconds too.
    if (LevelData* d = _levelData()) d->clearanceTime += config.resurgenceTime;
    _levelTime += static_cast<float>(config.resurgenceTime);
    CallHook(h.RefreshTimeRatio, _levelTime);

    std::vector<GuestBehaviorData> guests;
    if (auto* table = DataManager::Instance().guestLevelDic(CurrentRestaurant())) {
        auto it = table->find(LevelGuestKey(_currentLevelIndex));
        if (it != table->end()) guests = it->second;
    }
    int add = config.resurgenceGuest;
    // Extra guests come all together or not at all: if 3 are configured and the level's list holds
    // 2, none is added and the counters stay put. Otherwise the first 3 of the list are cloned
    // into the line.
    if (static_cast<int>(guests.size()) >= add) {
        for (int i = 0; i < add; ++i)
            if (line) line->AddGuest(guests[i].Clone());
        int waiting = line ? line->WaitingCount() : 0;
        ILevelBar* bar = Bar();
        int seated = bar ? bar->SeatedGuestCount() : 0;
        if (_targetType == 1) {
            // The HUD number cannot exceed the guests really waiting, and seated ones are added
            // only to the count that ends the level. With 1 left, 3 added, 3 waiting and 2 seated,
            // the HUD shows 3 and the level ends after 5.
            _goldModelGuestCount = std::clamp(_goldModelGuestCount + add, 0, waiting);
            _currentGuestCount = _goldModelGuestCount + seated;
            CallHook(h.RefreshHudGuest, _goldModelGuestCount);
        } else if (_targetType == 2) {
            _currentGuestCount = std::clamp(_currentGuestCount + add, 0, waiting) + seated;
            CallHook(h.RefreshHudGuest, _currentGuestCount);
        }
    }

    SetGameState(EGameState::Playing, "revived");
    if (line) line->StartGuestQueue();
    _triggerSpecialFail = false;
}

// Called two seconds after giving up, so it asks about the loading screen then rather than when
// the level was lost.
void SceneController::PlayFailBgm() {
    auto& h = LevelHooks::inst();
    if (h.IsLoadingShowing && h.IsLoadingShowing()) return;
    CallHook(h.PlayBgm, 1, std::string("bgm_lose"));
}

void SceneController::ConfirmGiveUpGame() {
    auto& h = LevelHooks::inst();
    _triggerSpecialFail = false;
    ForcingGuestsToLeave();
    if (_gameState == EGameState::Playing) SetGameState(EGameState::Finish, "gave up");
    CallHook(h.PlaySound, std::string("level_lose"));
    eng::Invoke(*this, "PlayFailBgm", 2.0, [this] { PlayFailBgm(); });
    if (ILevelGuestLine* line = GuestLine()) line->ClearQueue();
    ResetCraftingTableAll();
    CallHook(h.OpenFailResult);
    CallHook(h.FailLevel_Show, _currentLevelIndex);
}

// Ends the level through neither GameSuccess nor GameFail, so no result screen opens.
void SceneController::MidwayQuitGame() {
    if (_gameState != EGameState::Playing) SetGameState(EGameState::Finish, "quit midway");
    ForcingGuestsToLeave();
    if (ILevelGuestLine* line = GuestLine()) line->ClearQueue();
    ResetCraftingTableAll();
    ClearLevelData();
    CallHook(LevelHooks::inst().ClearHudMarks);
    if (auto* economy = NumericalValueManager::Existing(world())) economy->PhysicalPowerReduce(1);
}

// Resets what the player earned: keys, gold and tipped guests. Targets, time and the remaining
// guest count are left for ParseLevelData to overwrite.
void SceneController::ClearLevelData() {
    _isSaveKey1 = _isSaveKey2 = false;
    _currentLevelKeys = 0;
    _currentGold = 0;
    _guestModelGuestCount = 0;
    ForcingGuestsToLeave();
    if (ILevelGuestLine* line = GuestLine()) line->ClearLevelGuests();
    if (ILevelBar* bar = Bar()) bar->ClearSeatsAndCoins();
    ResetGameAll();
}

void SceneController::ResetCraftingTableAll() {
    for (CraftingTableBase* station : Stations()) station->ResetCraftingTable();
}

void SceneController::ResetGameAll() {
    auto& h = LevelHooks::inst();
    CallHook(h.ClearFoodsAll);
    if (PlayerController* cook = PlayerController::Existing(world())) cook->ResetPlayer();
    CallHook(h.ResetAssistant);
    ResetCraftingTableAll();
    // The hint is left alone while a tutorial runs and above the configured level: with a limit of
    // 5, level 5 still closes it and level 6 does not.
    if (!IsNoviceRunning() && _currentLevelIndex <= GameConfig().weakGuidLevel)
        CallHook(h.CloseWeakHandGuid);
}

// The order matters: the index comes first because record lookups depend on it, and the guest line
// is refilled before ParseLevelData, which counts the waiting guests in gold levels.
void SceneController::JumpLevel(int level) {
    _currentLevelIndex = level;
    ClearLevelData();
    if (ILevelGuestLine* line = GuestLine()) line->SaveCurrentLevelGuest();
    ParseLevelData();
}

// Returns the first station with that name, or null when the scene has none.
CraftingTableBase* SceneController::GetCraftingTable(CraftingName name) {
    for (CraftingTableBase* station : Stations())
        if (station->craftingName == name) return station;
    return nullptr;
}

}  // namespace ct
