/*
 * Takes the box id from the player record, or 1 without one, and keeps that box's data. If the
 * table lacks the id, _boxData stays at its default.
 */
#include "game/economy/RewardController.h"

#include "engine/core/Log.h"
#include "game/config/DataManager.h"
#include "game/save/DB.h"

namespace ct {

void RewardController::Init() {
    LSingleTonMono::Init();
    DB* db = DB::inst();
    _levelBoxId = db && db->user ? db->user->LocalLevelBoxId() : 1;
    auto& boxes = DataManager::Instance().levelBoxDic;
    auto it = boxes.find(_levelBoxId);
    if (it == boxes.end()) {
        eng::Log::Error("level box record missing: " + std::to_string(_levelBoxId));
        return;
    }
    _boxData = it->second;
}

}  // namespace ct
