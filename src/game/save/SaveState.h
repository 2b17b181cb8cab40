// The save subsystem's per-World state: what the game keeps in statics (`DB.inst`,
// `UserData.inst`, the save folder). A fresh World starts with fresh state.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "game/save/SaveSettings.h"

namespace ct {

class DB;
class UserData;

struct SaveState {
    SaveState();
    ~SaveState();
    SaveState(const SaveState&) = delete;
    SaveState& operator=(const SaveState&) = delete;

    SaveSettings settings;
    std::string dbSavePath;
    std::unique_ptr<DB> db;              // DB.inst
    std::unique_ptr<UserData> userData;  // UserData.inst
    // Record types whose unreadable file could not be moved aside: never overwritten this run.
    std::set<std::string, std::less<>> blocked;
    // Writes that failed this run (a read-only folder, a full disk): the screens tell the
    // player when it grows.
    int failedWrites = 0;
};

// The current World's save state; none without a current World.
SaveState* CurrentSaveState();

}  // namespace ct
