// Base of the saved records: the save folder and file names, the scrambled file encoding and
// change tracking (`needsave`, and `SAVEDIC` with the changed properties' new values).
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace ct {

// The result of reading one record's file.
struct SaveFileRead {
    bool exists = false;  // a file of that name is there
    std::string text;     // the unscrambled JSON text; empty when missing or unreadable
};

class tbl_db {
  public:
    static constexpr std::string_view prefix = "db_";
    static constexpr std::string_view dbSaveForder = "gamedb";

    virtual ~tbl_db() = default;

    // ---- the save folder of the current World
    // Fixes `dbSavePath` from the settings and creates the folder (a failure is ignored: every
    // write creates it again).
    static void CreateDBForder();
    static std::string dbSavePath();
    static bool needjiami();
    // The folder + "/db_" + type + ".dat".
    static std::string FilePath(std::string_view type);

    // The unscrambled text of a record's file, or empty text when it is missing or unreadable.
    static std::string read(std::string_view type);
    static SaveFileRead ReadFile(std::string_view type);
    // Scrambles `data` and writes it atomically: a failed write leaves the previous file whole.
    static bool save(const std::string& data, std::string_view type);
    // Renames the record's file to "<file>.bad-<yyyyMMdd-HHmmss>" so that a new record never
    // overwrites progress that could not be read. True when no file is left under the name.
    // When the rename fails, writes of that type are refused for the rest of the run.
    static bool MoveAside(std::string_view type);

    // The game date: every saved date-time and the day change use it.
    static eng::DateTime GameDate();

    // ---- change tracking
    bool needsave() const { return needsave_; }
    void set_needsave(bool v) { needsave_ = v; }
    const std::map<std::string, std::string>& SAVEDIC() const { return SAVEDIC_; }
    std::map<std::string, std::string>& SAVEDIC() { return SAVEDIC_; }
    // SAVEDIC[key] = value (as compact JSON text).
    void toSave(const std::string& key, const nlohmann::json& value);

    // The record's JSON form: one line, without `needsave` and `SAVEDIC`.
    virtual std::string ToString() const = 0;

  protected:
    // What every tracked setter does: mark changed and note the new value.
    void Changed(const char* key, const nlohmann::json& value) {
        needsave_ = true;
        toSave(key, value);
    }

  private:
    bool needsave_ = false;
    std::map<std::string, std::string> SAVEDIC_;
};

}  // namespace ct
