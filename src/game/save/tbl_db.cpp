/*
 * Stores each record as one file in the save folder, scrambled unless the settings turn that off.
 * CreateDBForder has to run first, since it fills the dbSavePath that the other calls build on;
 * while it is empty, reads find nothing and saves fail. ReadFile tells a missing file from an
 * unreadable one, MoveAside renames a file out of the way, and a failed rename blocks the type so
 * that save leaves the file untouched. All of this state belongs to the current World.
 */
#include "game/save/tbl_db.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/save/CChangeStr.h"
#include "game/save/SaveJson.h"
#include "game/save/SaveState.h"

namespace ct {

namespace {
// The type "userdata" gives db_userdata.dat.
std::string FileName(std::string_view type) {
    return std::string(tbl_db::prefix) + std::string(type) + ".dat";
}
}  // namespace

void tbl_db::CreateDBForder() {
    SaveState* s = CurrentSaveState();
    if (!s) return;
    if (s->settings.persistentDataPath.empty()) {  // never fall back to the working folder
        eng::Log::Error("no persistent-data folder: saves are off");
        s->dbSavePath.clear();
        return;
    }
    s->dbSavePath = eng::File::Join(s->settings.persistentDataPath, std::string(dbSaveForder));
    if (!eng::File::IsDirectory(s->dbSavePath)) eng::File::CreateDirectories(s->dbSavePath);
}

std::string tbl_db::dbSavePath() {
    SaveState* s = CurrentSaveState();
    return s ? s->dbSavePath : std::string();
}

bool tbl_db::needjiami() {
    SaveState* s = CurrentSaveState();
    return s ? s->settings.needjiami : true;
}

std::string tbl_db::FilePath(std::string_view type) {
    return eng::File::Join(dbSavePath(), FileName(type));
}

// `exists` stays false only when there is no file or no save folder. A file that cannot be read or
// unscrambled returns with `exists` true and `text` left at its default.
SaveFileRead tbl_db::ReadFile(std::string_view type) {
    SaveFileRead out;
    SaveState* s = CurrentSaveState();
    if (!s || s->dbSavePath.empty()) return out;
    std::string path = FilePath(type);
    if (!eng::File::Exists(path)) return out;
    out.exists = true;
    auto raw = eng::File::ReadAll(path);
    if (!raw) {
        eng::Log::Error("存档文件失败" + FileName(type));
        return out;
    }
    if (!s->settings.needjiami) {
        out.text = std::move(*raw);
        return out;
    }
    auto text = CChangeStr::jje(*raw, s->settings.scramble);
    if (!text) {
        eng::Log::Error("存档文件失败" + FileName(type));
        return out;
    }
    out.text = std::move(*text);
    return out;
}

std::string tbl_db::read(std::string_view type) {
    return ReadFile(type).text;
}

bool tbl_db::save(const std::string& data, std::string_view type) {
    SaveState* s = CurrentSaveState();
    if (!s || s->dbSavePath.empty()) {
        eng::Log::Error("存档文件保存失败=========" + FileName(type));
        return false;
    }
    std::string path = FilePath(type);
    // Checked before any writing, because a write would replace the only copy of the unreadable
    // file.
    if (s->blocked.count(type)) {
        eng::Log::Error("save not written: the unreadable " + path + " is kept in its place");
        return false;
    }
    std::string text = s->settings.needjiami ? CChangeStr::jja(data, s->settings.scramble) : data;
    if (!eng::File::WriteAtomic(path, text)) {
        eng::Log::Info("文件写入失败:" + path + " Error:" + "the file could not be written whole");
        // Counts only writes that were tried and failed; a missing folder or a blocked type
        // returns earlier without counting.
        ++s->failedWrites;
        return false;
    }
    return true;
}

// Returns true when the path is free for a new save, which includes there being no file at all.
bool tbl_db::MoveAside(std::string_view type) {
    SaveState* s = CurrentSaveState();
    if (!s || s->dbSavePath.empty()) return false;
    std::string path = FilePath(type);
    if (!eng::File::Exists(path)) return true;
    std::string base = path + ".bad-" + GameDate().ToString("yyyyMMdd-HHmmss");
    std::string aside = base;
    // Keeps earlier copies: if the name ending in .bad-20240305-140709 is taken, -1 is added, then
    // -2 and so on.
    for (int n = 1; eng::File::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (!eng::File::Rename(path, aside)) {
        eng::Log::Error("cannot move the unreadable " + path +
                        " aside; it is kept and not overwritten");
        s->blocked.emplace(type);
        return false;
    }
    eng::Log::Error("unreadable save kept as " + aside);
    return true;
}

// The configured date wins, then the World's clock; the last line lets a record be constructed
// without a World.
eng::DateTime tbl_db::GameDate() {
    if (SaveState* s = CurrentSaveState(); s && s->settings.serverDate)
        return s->settings.serverDate();
    if (eng::World* w = eng::World::Current()) return w->deviceClock().Now();
    return eng::DeviceClock().Now();
}

std::map<std::string, std::string> tbl_db::SAVEDIC() const {
    std::map<std::string, std::string> out;
    if (changed_.empty()) return out;
    // Parsing with exceptions off gives a discarded value on bad text, which is no object, so
    // every noted key then maps to "null". Values come from the record as it is now, not as it was
    // when the change was noted.
    nlohmann::json form = nlohmann::json::parse(ToString(), nullptr, false);
    for (const Noted& n : changed_) {
        auto it = form.is_object() ? form.find(n.jsonKey) : form.end();
        out[std::string(n.key)] = it == form.end() ? "null" : savejson::Dump(*it);
    }
    return out;
}

}  // namespace ct
