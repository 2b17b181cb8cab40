/*
 * Holds the save database in the current World's SaveState and moves the player and device records
 * between memory and their files. Create has to come first, since inst() returns null until then;
 * initDB then loads both records, and saveUser writes the player record whenever its needsave flag
 * is up. A record whose file cannot be parsed is logged, its file is moved aside, and a fresh
 * record takes its place if none is held.
 */
#include "game/save/DB.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/save/SaveState.h"
#include "game/save/UserData.h"

namespace ct {

namespace {

// A version-4 GUID in its 36-character hyphenated lower-case form.
std::string NewGuid(eng::Random& r) {
    uint64_t hi = r.NextU64(), lo = r.NextU64();
    // Bits 12 to 15 of hi are the first digit of the third group, which so reads 4xxx. The top two
    // bits of lo become 10, so the fourth group starts with 8, 9, a or b.
    hi = (hi & ~0xF000ull) | 0x4000ull;                          // version 4
    lo = (lo & ~0xC000000000000000ull) | 0x8000000000000000ull;  // RFC 4122 variant
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48),
                  static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return buf;
}

// With seededGuid the id comes from the World's own generator and uses up two of its draws, so it
// follows from the seed; otherwise a separate generator is seeded from entropy.
std::string NewPlayerGuid() {
    eng::World* w = eng::World::Current();
    SaveState* s = CurrentSaveState();
    if (s && s->settings.seededGuid && w) return NewGuid(w->random());
    eng::Random entropy(eng::Random::EntropySeed());
    return NewGuid(entropy);
}

}  // namespace

DB* DB::Create(SaveSettings settings) {
    SaveState* s = CurrentSaveState();
    if (!s) {
        eng::Log::Error("DB: no World to hold the save database");
        return nullptr;
    }
    s->settings = std::move(settings);
    // A second call destroys the previous DB and its player record, so pointers taken from it must
    // not be kept.
    s->db = std::make_unique<DB>();
    tbl_db::CreateDBForder();
    return s->db.get();
}

DB* DB::inst() {
    SaveState* s = CurrentSaveState();
    return s ? s->db.get() : nullptr;
}

void DB::initDB(bool memLite) {
    initUser();
    initUserData();
    // The count is raised after initUser has returned, so the file written there for a new player
    // does not include this login.
    if (!user) return;
    user->set_logintimes(user->logintimes() + 1);
    user->set_logindate(tbl_db::GameDate());
    if (UserData* device = UserData::inst()) device->updateData(memLite);
}

bool DB::initUser() {
    SaveFileRead file = tbl_db::ReadFile(tbl_user::type);
    eng::Log::Info("initUser:" + file.text);
    if (!file.text.empty()) {
        std::string error;
        if (auto loaded = tbl_user::Parse(file.text, &error)) {
            loaded->ClearSAVEDIC();
            loaded->set_isNewUser(false);
            // Marks even an unchanged record as due, so the next saveUser writes it.
            loaded->set_needsave(true);
            user = std::move(loaded);
            return true;
        }
        eng::Log::Error("initUser Error:" + error);
    }
    // Whatever is under the name could not be read: keep it under another name.
    if (file.exists) tbl_db::MoveAside(tbl_user::type);
    user = std::make_unique<tbl_user>();
    user->set_cid(0);
    user->set_uid(NewPlayerGuid());
    eng::Log::Info("initUser" + user->uid());
    saveUser("insert", true);
    return false;
}

void DB::initUserData() {
    SaveFileRead file = tbl_db::ReadFile(UserData::type);
    eng::Log::Info("inituserdata=====" + file.text);
    bool loaded = false;
    if (!file.text.empty()) {
        std::string error;
        if (auto record = UserData::Parse(file.text, &error)) {
            UserData::set_inst(std::move(record));
            loaded = true;
        } else {
            eng::Log::Error("initUser Error:" + error);
        }
    }
    // Keep an unreadable file under another name before the record is written again.
    if (!loaded && file.exists) tbl_db::MoveAside(UserData::type);
    // A device record that is already set stays in use when the file gives none; only without one
    // is a new record made.
    if (!UserData::inst()) {
        eng::Log::Info("inituserdata=====" + file.text);
        if (UserData* device = UserData::set_inst(std::make_unique<UserData>()))
            device->newUserData();
    }
}

void DB::saveUser(std::string_view /*skm*/, bool /*need2web*/) {
    if (!user || !user->needsave()) return;
    // Lowered before the write rather than after it, so that a change raising the flag meanwhile
    // is not lost.
    user->set_needsave(false);
    // Still due when the write failed: the next interval tries again.
    if (!tbl_db::save(user->ToString(), tbl_user::type)) user->set_needsave(true);
}

}  // namespace ct
