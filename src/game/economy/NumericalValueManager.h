// The one owner of the player's spendable values while the game runs: gold, diamonds,
// decoration coins, hearts with their regeneration and infinite energy, both key kinds, the
// decoration-box position and the highest unlocked level. Every change clamps, writes the
// player record through its setter and reports.
#pragma once

#include <map>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/LSingleTonMono.h"
#include "game/save/DecorateData.h"

namespace ct {

class NumericalValueManager : public LSingleTonMono<NumericalValueManager> {
  public:
    static constexpr int kMaxHeart = 5;
    static constexpr float kHeartInterval = 1800.0f;  // seconds for one heart
    static constexpr int kDailyRefillHour = 2;
    static constexpr int kLevelBoxSpan = 20;

    int _currentLevel = 1;
    int _goldCount = 0;
    int _diamondCount = 0;
    int _heartCount = 5;
    int _decorateCount = 0;
    int _levelKeyCount = 0;
    int _decorateKeyCount = 0;
    int _decorateBoxIndex = 1;
    float _heartNeedTime = 0;
    eng::DateTime _loginTime;
    eng::DateTime _offlineTime;
    float _offlineTimeScale = 0;
    eng::DateTime _infinitePowerTime;
    int _decorateGroup = 1;
    // The player record's own collections (changed in place by the decoration code).
    std::vector<int>* _sceneDecorateData = nullptr;
    DecorateDataSet* m_DecorateData = nullptr;
    std::map<int, std::vector<int>>* _sceneUnlockData = nullptr;
    std::vector<int>* _redPointStateList = nullptr;
    bool _loginRefresh = false;

    void Init() override;
    // Copies every mirrored value from the player record.
    void DataRefresh();
    // The login recovery, once per process.
    void RefreshLoginData();
    // Offline energy recovery and the daily refill.
    void RefreshHeartForLogin();
    // Energy regeneration and the infinite-energy countdown.
    void Update() override;

    void PhysicalPowerAdd(int value);
    void PhysicalPowerReduce(int value);
    void AddGold(int value, bool refreshUI = true);
    void RefreshDiamond(int diamond, bool refreshUI = true);
    void RefreshDecorateCoin(int value);
    void RefreshLevelKey(int value);
    void RefreshDecorateKey(int value);
    void RefreshDecorateBoxIndex(int value);
    void OpenInfinitePower();
    void StartInfinitePowerCountDown();
    // The best key count of a level in the current restaurant.
    void SaveLevelKeyCount(int level, int keyCount);
    // 0 without a record, else recorded keys + 1.
    int GetLevelKeyCount(int level) const;
    // [gold, diamonds] of the level box covering the level being played; empty when the box
    // record is missing.
    std::vector<int> GetLevelBoxReward() const;
    void SaveDecorateData();

    int LevelIndex() const { return _currentLevel; }
    void SetLevelIndex(int level);

    int GetGoldNum() const { return _goldCount; }
    int GetHeartNum() const { return _heartCount; }
    float GetHeartTime() const { return _heartNeedTime; }
    int GetDiamondNum() const { return _diamondCount; }
    int GetDecorateCoinNum() const { return _decorateCount; }
    int GetDecorateGroup() const { return _decorateGroup; }
    int GetLevelBoxKey() const { return _levelKeyCount; }
    int GetDecorateBoxKey() const { return _decorateKeyCount; }
    int GetDecorateBoxIndex() const { return _decorateBoxIndex; }
    std::vector<int>* GetSceneDecorateData() const { return _sceneDecorateData; }
    DecorateDataSet* GetDecorateData() const { return m_DecorateData; }
    std::map<int, std::vector<int>>* GetSceneUnlockData() const { return _sceneUnlockData; }
    std::vector<int>* GetRedPointData() const { return _redPointStateList; }

    // The level box record id of a level index.
    static int LevelBoxId(int levelIndex) { return levelIndex / kLevelBoxSpan + 1; }

  private:
    void ShowHearts();
};

}  // namespace ct
