// The analytics event catalogue: turns game events into the SDK's page, click, show and task
// events and user properties. One parameter map is shared by every event: filled, sent, cleared.
// The game's state that events carry (restaurant, level, currencies) comes through hooks the
// managers that own it set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/Slot.h"
#include "game/core/LSingleTonMono.h"

namespace ct {

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;

// Name -> value, in the order first set (a name set again keeps its place).
class AnalyticsParams {
  public:
    void Set(const std::string& key, AnalyticsValue value);
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    const std::vector<std::pair<std::string, AnalyticsValue>>& entries() const { return entries_; }
    // The map as a JSON object text.
    std::string ToJson() const;

  private:
    std::vector<std::pair<std::string, AnalyticsValue>> entries_;
};

// What events read of the game. Each hook is set by the manager that owns the value; unset, it
// reads 0.
struct AnalyticsGameState {
    eng::Slot<int()> restaurant{
        "AnalyticsGameState.restaurant"};                // current restaurant index, from 0
    eng::Slot<int()> level{"AnalyticsGameState.level"};  // current level
    eng::Slot<int64_t()> gold{"AnalyticsGameState.gold"};
    eng::Slot<int64_t()> diamonds{"AnalyticsGameState.diamonds"};
    eng::Slot<int64_t()> power{"AnalyticsGameState.power"};
};

class MyAnalytics : public LSingleTonMono<MyAnalytics> {
  public:
    AnalyticsParams m_Dt;
    std::vector<AnalyticsParams> m_List;
    AnalyticsGameState state;

    // ---- the kinds, each sending m_Dt and clearing it
    void PVBegin(const std::string& page);
    void PVEnd(const std::string& page);
    void Click(const std::string& page, const std::string& container, const std::string& action);
    void Show(const std::string& page, const std::string& container, const std::string& action);
    void Task(const std::string& page, const std::string& container, const std::string& action,
              bool status);
    void SetOnceUser();
    void SetUserProperty();
    void AddUserProperty();

    // ---- events
    void StartLevel_Show(int lvid);
    void SuccessLevel_Show(int lvid, int keys);
    void FailLevel_Show(int lvid);
    void GetCurrency_Task(int moneyid, int way, int64_t num);
    void ConsumeCurrency_Task(int moneyid, int channel1, int64_t num1);
    void GetDecorativeCoin_Task();
    void ConsumeDecorativeCoin_Task(int64_t num2, int lvid);
    void BoxOpen_Show(int boxid);
    void Upgrade_Click(int itemid, int lvid);
    void OpenGuide_Task(int guideid);
    void FinishGuide_Task(int guideid);
    void UIPage_Show(int menuid);
    void UnLockRt_Task(int shop);
    void Urge_Click();
    void FirstDecMisson_Click(int missonID, const std::string& iconName);
    void RewardVideo_Click(int rewardid);
    void RewardVideoOK_Show(int rewardid);
    void FCM_Task(int passid);

    // ---- user properties
    void SucressLevel_User();
    void Decorate_User();
    void Upgrade_User();
    void RewardNum_User();
    void PowerRecovery_User(int64_t n);
    void PowerConsume_User(int64_t n);
    void TotalCoins_User(int64_t n);
    void TotalStars_User(int64_t n);
    void TotalGems_User(int64_t n);
    void Realname_User(const std::string& t);
    void SetABTest_User(const std::string& key, const std::string& value);

    // The "list" argument of an event: a one-element JSON array holding the map, or "" when
    // the map is empty.
    static std::string ListText(const AnalyticsParams& map);

  private:
    int Shop() const;  // the current restaurant, counted from 1
    int CurrentLevel() const;
    std::string TakeList();  // m_Dt into m_List, as text; both start fresh
    std::string TakeMap();
};

}  // namespace ct
