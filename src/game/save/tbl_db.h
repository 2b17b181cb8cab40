// Base of the saved records: the save folder and file names, the scrambled file encoding and
// change tracking (`needsave`, and `SAVEDIC` with the changed properties' new values).
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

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
    // The properties changed since the last clear, each with its value as compact JSON text.
    // Made from the record's JSON form when asked: a setter only notes the name, so a value
    // set every frame costs no formatting until a save or a reader wants it.
    std::map<std::string, std::string> SAVEDIC() const;
    void ClearSAVEDIC() { changed_.clear(); }

    // The record's JSON form: one line, without `needsave` and `SAVEDIC`.
    virtual std::string ToString() const = 0;

  protected:
    // What every tracked setter does: mark changed and note the property. `jsonKey` is the
    // property's name in the JSON form when the noted name differs from it.
    void Changed(std::string_view key, std::string_view jsonKey = {}) {
        needsave_ = true;
        for (const Noted& n : changed_)
            if (n.key == key) return;
        changed_.push_back({key, jsonKey.empty() ? key : jsonKey});
    }

  private:
    struct Noted {
        std::string_view key, jsonKey;  // the setters' literals
    };
    bool needsave_ = false;
    std::vector<Noted> changed_;
};

}  // namespace ct
