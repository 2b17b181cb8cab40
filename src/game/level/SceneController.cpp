#include "game/level/SceneController.h"

#include <algorithm>

namespace ct {

void SceneController::Init() {
    LSingleTonMono::Init();
    _gameState = EGameState::None;
}

void SceneController::CraftingTableDisplay() {}

void SceneController::RefreshGold(float gold) { _currentGold = std::max(0.0f, _currentGold + gold); }

void SceneController::LevelHasSpecialFail(int type) {
    for (int t : _specialFailIndexList)
        if (t != -1 && t == type) GameFail(type);
}

void SceneController::GameFail(int) {}

CraftingTableBase* SceneController::GetCraftingTable(CraftingName) { return nullptr; }

}  // namespace ct
