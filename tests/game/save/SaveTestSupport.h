// Shared set-up of the save tests: a World with a set device date, a fresh persistent-data
// folder per test, and small configuration tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/save/DB.h"
#include "game/save/SaveSettings.h"
#include "game/save/UserData.h"
#include "game/save/UserTables.h"

namespace ct::testing {

inline std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ct-save-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string();
}

// Foods 101 (three prices), 102 (one price), 103 (two prices); station 1 raises 101 and 102,
// station 2 raises 103; two restaurants with ids 1 and 2.
inline UserTables SmallTables() {
    UserTables t;
    t.foods = {{101, 3}, {102, 1}, {103, 2}};
    // maxLevel counts upgrades: a station of maxLevel 2 has levels 1 to 3, as food 101 prices.
    t.stations = {{1, 2, {101, 102}}, {2, 1, {103}}, {5, 1, {}}};
    t.restaurants = {1, 2};
    for (int v = 0; v <= 34; ++v)
        if (v != 22) t.craftingNames.push_back(v);
    return t;
}

class SaveTest : public ::testing::Test {
  protected:
    SaveTest() : dir_(MakeTempDir()) {}
    ~SaveTest() override {
        world_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // One run of the game: a fresh World (fresh per-World state) at `now`, the database created.
    eng::World& NewRun(eng::DateTime now, uint64_t seed = 7) {
        world_.reset();
        world_ = std::make_unique<eng::World>(eng::WorldOptions{.seed = seed, .echoLog = false});
        world_->deviceClock().SetNow(now);
        DB::Create(Settings());
        return *world_;
    }
    // A whole start: new run, records loaded or created, login counted.
    DB& Start(eng::DateTime now, bool memLite = false) {
        NewRun(now);
        DB::inst()->initDB(memLite);
        return *DB::inst();
    }

    virtual SaveSettings Settings() {
        SaveSettings s;
        s.persistentDataPath = dir_;
        s.localToUtc = [](eng::DateTime t) { return t.AddHours(-8); };  // a UTC+8 device
        return s;
    }

    std::string SaveDir() const { return eng::File::Join(dir_, "gamedb"); }
    std::string UserFile() const { return eng::File::Join(SaveDir(), "db_user.dat"); }
    std::string DeviceFile() const { return eng::File::Join(SaveDir(), "db_userdata.dat"); }
    eng::World& world() { return *world_; }

    std::string dir_;
    std::unique_ptr<eng::World> world_;
};

}  // namespace ct::testing
