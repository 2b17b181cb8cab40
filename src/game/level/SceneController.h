// Runs one level: parses its record, holds its target, timer, gold, guest counters and keys,
// judges success or failure, revives and clears. Everything inside a level checks its state.
#pragma once

#include <string>
#include <vector>

#include "game/config/TableRecords.h"
#include "game/core/LSingleTonMono.h"
#include "game/economy/EconomyHooks.h"
#include "game/level/EGameState.h"
#include "game/stations/CraftingName.h"

namespace eng {
class Routine;
}

namespace ct {

class CraftingTableBase;

class SceneController : public LSingleTonMono<SceneController>, public ILevelInPlay {
  public:
    // Special failure types of a level record.
    static constexpr int kFailBurn = 1;
    static constexpr int kFailLeave = 2;
    static constexpr int kFailAngry = 3;
    static constexpr int kFailThrow = 4;
    static constexpr float kGuideMinTime = 5.0f;  // no tutorial opens with less time left

    int _mem = 2048;
    float _levelTime = 0;
    int _targetType = 0;
    int _targetGuestCount = 0;
    float _targetGold = 0;
    float _currentGold = 0;
    float _decorateGold = 0;
    std::vector<int> _specialFailIndexList;
    int _currentGuestCount = 0;
    int _barOpenCount = 0;
    std::vector<int> _keyValueList;
    float _rewardGold = 0;
    bool _isOpenGuid = true;
    bool _triggerSpecialFail = false;
    int _goldModelGuestCount = 0;
    int _guestModelGuestCount = 0;
    bool _isSaveKey1 = false;
    bool _isSaveKey2 = false;
    float _currentLevelKeys = 0;

    bool MemLite() const { return _mem <= 1024; }
    // The scene settings: _mem.
    void Load(const nlohmann::json& fields) override;
    // The economy's questions about the level in play (ILevelInPlay).
    bool LevelStateSet() const override { return _gameState != EGameState::None; }
    int LevelIndexInPlay() const override { return _currentLevelIndex; }
    bool IsPlayingOrPause() const {
        return _gameState == EGameState::Playing || _gameState == EGameState::Pause;
    }

    // Every change of the level state goes through here with the reason for it, so a state
    // seen in a log or a test can be traced to the one place that set it.
    EGameState GameState() const { return _gameState; }
    const char* StateReason() const { return _stateReason; }
    void SetGameState(EGameState state, const char* reason);

    // The level being (or about to be) played.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    // Points at another level without preparing it (JumpLevel prepares it).
    void SelectLevel(int level) { _currentLevelIndex = level; }

    // The current level's record, owned by the level table of the current restaurant; null
    // when the table has none.
    LevelData* _levelData() const { return LevelDataAt(_currentLevelIndex); }
    // Any level's record in the current restaurant's table, null when it has none.
    LevelData* LevelDataAt(int level) const;

    void Init() override;
    void Update() override;
    void CraftingTableDisplay();
    void ParseLevelData();
    void StartGame();
    void GuidCtrl();
    void SetGameTimeState(bool state);
    void GoldTargetGuestRefresh(int count);
    void RefreshGuest(bool hasTip, int count);
    // Level gold never goes below 0.
    void RefreshGold(float gold);
    void SaveCurrentLevelKeys(float currentValue);
    void ReduceCurrentLevelKeys(int value) { _currentLevelKeys -= value; }
    void CheckLevelFinishState();
    void LevelHasSpecialFail(int type);
    void GameSuccess();
    void GameFail(int type = 0);
    void Resurgence();
    void ConfirmGiveUpGame();
    void MidwayQuitGame();
    void ClearLevelData();
    void ResetGameAll();
    void JumpLevel(int level);
    CraftingTableBase* GetCraftingTable(CraftingName name);

    float GetLevelGold() const { return _currentGold; }
    float GetLevelKeyCount() const { return _currentLevelKeys; }
    float GetLevelTime() const { return _levelTime; }
    float GetDefaultLevelTime() const;
    int GetCurrentGuestCount() const { return _currentGuestCount; }
    int GetTargetGuestCount() const { return _targetGuestCount; }
    float GetTargetGold() const { return _targetGold; }
    int GetTargetType() const { return _targetType; }
    const std::vector<int>& GetKeyValue() const { return _keyValueList; }
    float GetRewardGold() const { return _rewardGold; }
    const std::vector<int>& GetSpecialType() const { return _specialFailIndexList; }
    int GetBarOpenCount() const { return _barOpenCount; }
    int GoldModelGuestCount() const { return _goldModelGuestCount; }
    bool isOpenGuid() const { return _isOpenGuid; }
    bool triggerSpecialFail() const { return _triggerSpecialFail; }
    void set_triggerSpecialFail(bool v) { _triggerSpecialFail = v; }

  private:
    EGameState _gameState = EGameState::None;
    const char* _stateReason = "";
    int _currentLevelIndex = 1;

    // Unlocks the stations a level record lists and re-initialises every station.
    void UnlockStations(int levelIndex);
    void ResetCraftingTableAll();
    void PlayFailBgm();
    eng::Routine FinishSequence();
};

// The guest-list key of a level ("level_12").
std::string LevelGuestKey(int level);
// The tutorial a level opens the first time it is played (its guide number), -1 for none.
int LevelGuide(int restaurant, int level);

}  // namespace ct
