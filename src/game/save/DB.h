// The save database: owns the player record for the life of the run, loads (or creates) both
// records at start-up and counts the login. One per World, reached as DB::inst().
#pragma once

#include <memory>
#include <string_view>

#include "game/save/SaveSettings.h"
#include "game/save/tbl_user.h"

namespace ct {

class DB {
  public:
    static constexpr const char* timeFormat = "yyyy-MM-dd HH:mm:ss";

    // Creates the current World's database with these settings, makes it DB::inst() and
    // creates the save folder. Nothing is read yet. None without a current World.
    static DB* Create(SaveSettings settings);
    static DB* inst();

    // Start-up load: both records, then the login count and the device record's refresh.
    // `memLite` is the level controller's low-memory verdict.
    void initDB(bool memLite = false);
    // Loads the player record (true) or creates and writes a new player (false). An
    // unreadable file is moved aside first, so no progress is overwritten.
    bool initUser();
    // Loads the device record, or creates a new one (written at the next save).
    void initUserData();
    // Writes the player record when it has unsaved changes. `skm` ("insert" / "update") and
    // `need2web` only reached a web sync that is switched off.
    void saveUser(std::string_view skm, bool need2web);

    std::unique_ptr<tbl_user> user;
    const bool isOpenSaveWeb = false;  // no record leaves the device
};

}  // namespace ct
