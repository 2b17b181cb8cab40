// Runs one level: parses its record, holds its target, timer, gold, guest counters and keys,
// judges success or failure, revives and clears. Everything inside a level checks its state.
#pragma once

#include <vector>

#include "game/core/LSingleTonMono.h"
#include "game/level/EGameState.h"
#include "game/stations/CraftingName.h"

namespace ct {

class CraftingTableBase;

class SceneController : public LSingleTonMono<SceneController> {
public:
    int _mem = 2048;
    EGameState _gameState = EGameState::None;
    int _currentLevelIndex = 1;
    float _levelTime = 0;
    int _targetType = 0;
    int _targetGuestCount = 0;
    float _targetGold = 0;
    float _currentGold = 0;
    std::vector<int> _specialFailIndexList;
    float _currentLevelKeys = 0;

    bool MemLite() const { return _mem <= 1024; }
    bool IsPlayingOrPause() const {
        return _gameState == EGameState::Playing || _gameState == EGameState::Pause;
    }

    void Init() override;
    void CraftingTableDisplay();
    // Level gold never goes below 0.
    void RefreshGold(float gold);
    void LevelHasSpecialFail(int type);
    void GameFail(int type = 0);
    float GetLevelGold() const { return _currentGold; }
    CraftingTableBase* GetCraftingTable(CraftingName name);
};

}  // namespace ct
