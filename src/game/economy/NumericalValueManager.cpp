/*
 * Mirrors the player's record in memory and applies gains, spending and heart recovery to both.
 * Init copies the record, RefreshLoginData credits the time away, and Update regenerates hearts,
 * stamps the offline time and runs the infinite-energy countdown once a level is in play. The
 * currency and key methods compute from the mirror, clamp, write through the record's setter and
 * then call the hook if there is one. Without a player record they change nothing.
 */
#include "game/economy/NumericalValueManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/config/DataManager.h"
#include "game/economy/BuffController.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/save/DB.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {

tbl_user* User() {
    DB* db = DB::inst();
    return db ? db->user.get() : nullptr;
}

eng::DateTime Now() {
    return tbl_db::GameDate();
}

}  // namespace

void NumericalValueManager::Init() {
    LSingleTonMono::Init();
    DataRefresh();
    // Events carry the player's currencies and energy as this manager holds them.
    if (MyAnalytics* a = MyAnalytics::Instance(world())) {
        // The closures read the members at the time of each event and give 0 once the reference is
        // empty.
        eng::Ref<NumericalValueManager> self(this);
        a->state.gold = [self] { return self ? int64_t{self->_goldCount} : 0; };
        a->state.diamonds = [self] { return self ? int64_t{self->_diamondCount} : 0; };
        a->state.power = [self] { return self ? int64_t{self->_heartCount} : 0; };
    }
}

void NumericalValueManager::DataRefresh() {
    tbl_user* u = User();
    if (!u) {
        eng::Log::Error("NumericalValueManager: no player record");
        return;
    }
    _currentLevel = u->LocalLevel();
    _goldCount = u->gold();
    _diamondCount = u->diamond();
    _heartCount = u->heart();
    _decorateCount = u->decorateCoin();
    _levelKeyCount = u->levelKeys();
    _decorateKeyCount = u->decorateKeys();
    _decorateBoxIndex = u->decorateBoxIndex();
    _loginTime = u->logindate();
    _offlineTime = u->offLineTime();
    // Seconds between the last offline stamp and this login, which RefreshHeartForLogin spends on
    // hearts.
    _offlineTimeScale = static_cast<float>(_loginTime.SecondsSince(_offlineTime));
    _heartNeedTime = u->heartTime();
    _infinitePowerTime = u->infinitePowerTime();
    _decorateGroup = u->decorateGroup();
    // These four point at the record's own data instead of copying it. Changes made through them
    // skip the setters, and DataRefresh has to run again if the record object is replaced.
    _sceneDecorateData = &u->sceneDecorateData();
    m_DecorateData = &u->Decorate();
    _sceneUnlockData = &u->sceneUnlockData();
    _redPointStateList = &u->redPointState();
}

void NumericalValueManager::RefreshLoginData() {
    // The flag keeps the same time away from being credited twice.
    if (_loginRefresh) return;
    _loginRefresh = true;
    RefreshHeartForLogin();
}

void NumericalValueManager::ShowHearts() {
    auto& h = EconomyHooks::inst();
    CallHook(h.SetHeartText, _heartCount, _heartNeedTime, false);
    CallHook(h.RefreshCountDownTime, _heartCount, _heartNeedTime);
}

void NumericalValueManager::RefreshHeartForLogin() {
    tbl_user* u = User();
    if (!u) return;
    auto& h = EconomyHooks::inst();
    // A new day counts from 02:00. Calendar dates, not days of the month, so that a month or
    // year change between the two also refills.
    bool newDay = _loginTime.Date() > _offlineTime.Date() && _loginTime.Hour() >= kDailyRefillHour;
    if (newDay) {
        CallHook(h.PowerRecovery_User, kMaxHeart - u->heart());
        _heartCount = kMaxHeart;
        u->set_heart(_heartCount);
        _heartNeedTime = 0;
        u->set_heartTime(0);
    } else {
        // First the heart already under way is finished, then whole intervals are added. With 1
        // heart, 600 seconds to go and 4300 seconds away, the first step gives heart 2 and leaves
        // 3700 seconds. That holds two intervals of 1800, so the player ends with 4 hearts and a
        // fresh interval.
        if (_offlineTimeScale >= _heartNeedTime && _heartCount <= kMaxHeart - 1) {
            _offlineTimeScale -= _heartNeedTime;
            _heartNeedTime = kHeartInterval;
            u->set_heartTime(_heartNeedTime);
            _heartCount = std::min(kMaxHeart, _heartCount + 1);
            u->set_heart(_heartCount);
            CallHook(h.PowerRecovery_User, 1);
        }
        int n = static_cast<int>(std::floor(_offlineTimeScale / kHeartInterval));
        if (n >= 1) {
            _offlineTimeScale = 0;
            _heartCount = std::min(kMaxHeart, _heartCount + n);
            u->set_heart(_heartCount);
            u->set_heartTime(_heartCount == kMaxHeart ? 0.0f : _heartNeedTime);
            CallHook(h.PowerRecovery_User, n);
        }
    }
    ShowHearts();
    // Update needs both flags to carry on a countdown that was still running at the last exit.
    if (_infinitePowerTime > Now()) {
        BuffController* buff = BuffController::Instance(world());
        buff->PowerBuff = true;
        buff->UsePowerBuff = true;
    }
}

void NumericalValueManager::Update() {
    ILevelInPlay* level = LevelInPlay(world());
    if (!level || !level->LevelStateSet()) return;
    tbl_user* u = User();
    if (!u) return;
    auto& h = EconomyHooks::inst();

    if (_heartCount >= 0 && _heartCount <= kMaxHeart - 1) {
        // The timer runs down frame by frame, and the heart is granted on the first update that
        // finds it at or below zero.
        if (_heartNeedTime > 0) {
            _heartNeedTime -= world().clock().deltaTime();
            u->set_heartTime(_heartNeedTime);
        } else {
            _heartNeedTime = kHeartInterval;
            u->set_heartTime(_heartNeedTime);
            _heartCount = std::min(kMaxHeart, _heartCount + 1);
            u->set_heart(_heartCount);
            CallHook(h.PowerRecovery_User, 1);
            eng::Log::Info("============体力自然恢复值：  " + std::to_string(1));
            CallHook(h.EnableStartButton);
        }
        // On reaching five hearts, the default SetHeartText stores a timer of 0 over the interval
        // just written.
        ShowHearts();
    }

    eng::DateTime now = Now();
    // Moving the stamp along during play keeps played time from counting as time away at the next
    // login.
    if (u->offLineTime() != now) u->set_offLineTime(now);

    BuffController* buff = BuffController::Existing(world());
    if (!buff || !buff->PowerBuff) return;
    // Seconds left of infinite energy. At zero or below both flags are cleared, which ends the
    // countdown.
    float r = static_cast<float>(_infinitePowerTime.SecondsSince(now));
    if (r <= 0 && buff->UsePowerBuff) {
        buff->PowerBuff = false;
        buff->UsePowerBuff = false;
        CallHook(h.SetHeartText, kMaxHeart, 0.0f, false);
    } else if (buff->UsePowerBuff) {
        CallHook(h.SetHeartText, kMaxHeart, r, true);
    }
    _heartNeedTime = 0;
    // SetHeartText has just written five hearts to the record, so reading it back brings the
    // mirror to five as well. A replacement hook that skips that write would leave the old count
    // here.
    _heartCount = u->heart();
}

void NumericalValueManager::PhysicalPowerAdd(int) {
    tbl_user* u = User();
    if (!u) return;
    _heartCount = std::clamp(_heartCount + 1, 0, kMaxHeart);
    u->set_heart(_heartCount);
    // Below the maximum the wait for the next heart starts over at a full interval; at five hearts
    // there is nothing to wait for.
    _heartNeedTime = _heartCount < kMaxHeart ? kHeartInterval : 0.0f;
    u->set_heartTime(_heartNeedTime);
}

void NumericalValueManager::PhysicalPowerReduce(int value) {
    tbl_user* u = User();
    if (!u) return;
    _heartCount = std::clamp(_heartCount - 1, 0, kMaxHeart);
    u->set_heart(_heartCount);
    // Only the step from five to four starts the timer. At lower counts it is already running and
    // is kept, so spending another heart does not lengthen the wait.
    if (_heartCount == kMaxHeart - 1) _heartNeedTime = kHeartInterval;
    u->set_heartTime(_heartNeedTime);
    CallHook(EconomyHooks::inst().PowerConsume_User, value);
}

void NumericalValueManager::AddGold(int value, bool refreshUI) {
    tbl_user* u = User();
    if (!u) return;
    // A negative value spends. Spending more than there is leaves 0 and reports no failure: 30
    // with -50 becomes 0. Callers must check the balance first.
    _goldCount = std::max(0, eng::SaturatingAdd(_goldCount, value));
    u->set_gold(_goldCount);
    auto& h = EconomyHooks::inst();
    CallHook(h.TotalCoins_User, u->gold());
    if (refreshUI) CallHook(h.SetGoldText, _goldCount);
}

void NumericalValueManager::RefreshDiamond(int diamond, bool refreshUI) {
    tbl_user* u = User();
    if (!u) return;
    _diamondCount = std::max(0, eng::SaturatingAdd(_diamondCount, diamond));
    u->set_diamond(_diamondCount);
    auto& h = EconomyHooks::inst();
    CallHook(h.TotalGems_User, _diamondCount);
    if (refreshUI) CallHook(h.SetDiamondText, _diamondCount);
}

void NumericalValueManager::RefreshDecorateCoin(int value) {
    tbl_user* u = User();
    if (!u) return;
    // The same floor of 0 applies to decoration coins and to both kinds of key below.
    _decorateCount = std::max(0, eng::SaturatingAdd(_decorateCount, value));
    u->set_decorateCoin(_decorateCount);
    CallHook(EconomyHooks::inst().TotalStars_User, u->decorateCoin());
}

void NumericalValueManager::RefreshLevelKey(int value) {
    tbl_user* u = User();
    if (!u) return;
    _levelKeyCount = std::max(0, eng::SaturatingAdd(_levelKeyCount, value));
    u->set_levelKeys(_levelKeyCount);
}

void NumericalValueManager::RefreshDecorateKey(int value) {
    tbl_user* u = User();
    if (!u) return;
    _decorateKeyCount = std::max(0, eng::SaturatingAdd(_decorateKeyCount, value));
    u->set_decorateKeys(_decorateKeyCount);
}

void NumericalValueManager::RefreshDecorateBoxIndex(int value) {
    tbl_user* u = User();
    if (!u) return;
    int boxes = static_cast<int>(DataManager::Instance().placeBoxDic.size());
    // The value is the new position, not an amount to add. The upper end is included, so 12 boxes
    // allow 0 to 12.
    _decorateBoxIndex = std::clamp(value, 0, boxes);
    u->set_decorateBoxIndex(_decorateBoxIndex);
}

void NumericalValueManager::OpenInfinitePower() {
    // The screen does not open while a period is still running.
    if (_infinitePowerTime > Now()) return;
    CallHook(EconomyHooks::inst().OpenInfinitePowerScreen);
}

void NumericalValueManager::StartInfinitePowerCountDown() {
    tbl_user* u = User();
    if (!u) return;
    float minutes = GameConfig().infiniteStrengthTime;
    // The end time is saved rather than the time left, so the period also runs out while the game
    // is closed. A setting of 30 minutes shows as 1800 seconds.
    _infinitePowerTime = Now().AddMinutes(minutes);
    u->set_infinitePowerTime(_infinitePowerTime);
    CallHook(EconomyHooks::inst().SetHeartText, kMaxHeart, minutes * 60.0f, true);
    // Update shows this countdown only while PowerBuff is set as well.
    BuffController::Instance(world())->UsePowerBuff = true;
}

void NumericalValueManager::SaveLevelKeyCount(int level, int keyCount) {
    tbl_user* u = User();
    if (!u) return;
    int rt = u->Restaurant();
    if (rt < 0) return;
    // This is a copy, so the record stays as it was until the setter at the end.
    auto lists = u->levelKeyCount();
    // Lists for restaurants not seen before are added empty: index 3 with two lists present grows
    // them to four.
    if (static_cast<size_t>(rt) >= lists.size()) lists.resize(rt + 1);
    auto& keys = lists[rt];
    auto it = keys.find(level);
    if (it == keys.end()) {
        keys[level] = keyCount;
    } else if (it->second < keyCount) {
        it->second = keyCount;
    } else {
        // An equal or lower count leaves the best in place and saves nothing.
        return;
    }
    // Through the setter, so the record is saved with the new best.
    u->set_levelKeyCount(std::move(lists));
}

int NumericalValueManager::GetLevelKeyCount(int level) const {
    tbl_user* u = User();
    if (!u) return 0;
    int rt = u->Restaurant();
    const auto& lists = u->levelKeyCount();
    if (rt < 0 || static_cast<size_t>(rt) >= lists.size()) return 0;
    auto it = lists[rt].find(level);
    if (it == lists[rt].end()) return 0;
    // Recorded counts of 0, 1 and 2 come back as 1, 2 and 3, which leaves 0 to mean no record.
    // Counts outside that range also give 0.
    return it->second >= 0 && it->second <= 2 ? it->second + 1 : 0;
}

std::vector<int> NumericalValueManager::GetLevelBoxReward() const {
    ILevelInPlay* level = LevelInPlay(world());
    // With no level in play the highest unlocked level decides. Level 19 belongs to box 1, level
    // 20 to box 2 and level 45 to box 3.
    int index = level ? level->LevelIndexInPlay() : _currentLevel;
    auto& boxes = DataManager::Instance().levelBoxDic;
    auto it = boxes.find(LevelBoxId(index));
    if (it == boxes.end()) {
        eng::Log::Error("level box record missing: " + std::to_string(LevelBoxId(index)));
        return {};
    }
    const BoxData& box = it->second;
    // A missing reward counts as 0, so a box that was found gives two entries; callers should test
    // for an empty result before indexing.
    return {box.rewardGold.empty() ? 0 : box.rewardGold[0],
            box.rewardDiamond.empty() ? 0 : box.rewardDiamond[0]};
}

void NumericalValueManager::SaveDecorateData() {
    tbl_user* u = User();
    if (!u) return;
    // The decoration code changes this data in place, so it is passed back through its own setter
    // to have the record saved.
    u->set_Decorate(u->Decorate());
}

void NumericalValueManager::SetLevelIndex(int level) {
    _currentLevel = level;
    if (tbl_user* u = User()) u->set_LocalLevel(level);
}

}  // namespace ct
