/*
 * Keeps the device record in memory and turns it to and from JSON. The kProps table ties every
 * saved key to its accessor pair, and Parse, ToJson and ToString all go through it, so a value is
 * saved only if it has an entry there. Setters raise the needsave flag, and saveuserData writes
 * the file only while that flag is up. A newly created record goes through newUserData first;
 * updateData then runs on every start and calls checkPassDay, which compares lastDay with the game
 * date and moves the counters of this record and of the player record together.
 */
#include "game/save/UserData.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/save/DB.h"
#include "game/save/SaveJson.h"
#include "game/save/SaveState.h"
#include "game/save/tbl_user.h"

namespace ct {

namespace {

using savejson::json;
using R = UserData;

// The names are the keys in the file, so renaming an entry orphans the value in existing saves.
// Entry order does not affect the text, which WriteObject sorts by key. fpsgame and OpenDB give no
// append function, so their text is built through a JSON tree.
const savejson::Property<UserData> kProps[] = {
    CT_SAVE_PROPERTY(R, loginnum),
    CT_SAVE_PROPERTY(R, logindaycount),
    CT_SAVE_PROPERTY(R, logindaylink),
    CT_SAVE_PROPERTY(R, lastDay),
    CT_SAVE_PROPERTY(R, passDay),
    CT_SAVE_PROPERTY(R, regtimeUTC),
    CT_SAVE_PROPERTY(R, setupQuality),
    CT_SAVE_PROPERTY(R, autoQualityed),
    CT_SAVE_PROPERTY(R, bBeginFpsNewUser),
    {"fpsgame", [](R& d, const json& j) { savejson::FromJson(j, d.fpsgame, "fpsgame"); },
     [](const R& d) { return savejson::ToJson(d.fpsgame); }},
    CT_SAVE_PROPERTY(R, NoviceGuide),
    CT_SAVE_PROPERTY(R, BgmVolume),
    CT_SAVE_PROPERTY(R, EffectsVolume),
    CT_SAVE_PROPERTY(R, ABTestData),
    CT_SAVE_PROPERTY(R, DayPrizeWhell),
    CT_SAVE_PROPERTY(R, ConfigPrizeFirst),
    CT_SAVE_PROPERTY(R, ContinuitySucessNum),
    CT_SAVE_PROPERTY(R, ContinuitySucessNumPW),
    CT_SAVE_PROPERTY(R, Event1),
    CT_SAVE_PROPERTY(R, Dialog),
    CT_SAVE_PROPERTY(R, RtShowTip),
    CT_SAVE_PROPERTY(R, RtShowNew),
    CT_SAVE_PROPERTY(R, NewRtRed),
    CT_SAVE_PROPERTY(R, NewRtHand),
    CT_SAVE_PROPERTY(R, IsUrgeUpdate),
    {"OpenDB",
     [](R& d, const json& j) {
         // A null leaves a default authdb; a bad value inside throws and fails the whole Parse.
         authdb a;
         if (!j.is_null()) a.ReadJson(j);
         d.set_OpenDB(std::move(a));
     },
     [](const R& d) { return d.OpenDB().ToJson(); }},
    CT_SAVE_PROPERTY(R, Local2Www),
    CT_SAVE_PROPERTY(R, Www2Local),
    CT_SAVE_PROPERTY(R, app_release_no),
    CT_SAVE_PROPERTY(R, adsid),
};

int DayNumberOf(eng::DateTime t) {
    return static_cast<int>(t.DayNumber());
}

// Local time minus the system time zone's offset at that moment.
eng::DateTime SystemLocalToUtc(eng::DateTime local) {
    // std::tm counts years from 1900 and months from 0, so 5 March 2024 is stored as tm_year 124,
    // tm_mon 2, tm_mday 5. With tm_isdst at -1, mktime itself works out whether daylight saving
    // applied at that moment; a fixed 0 or 1 could shift the result by an hour.
    std::tm tm{};
    tm.tm_year = local.Year() - 1900;
    tm.tm_mon = local.Month() - 1;
    tm.tm_mday = local.Day();
    tm.tm_hour = local.Hour();
    tm.tm_min = local.Minute();
    tm.tm_sec = local.Second();
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    std::tm utc{};
    // When either conversion fails, the local value is returned unconverted. std::tm has no
    // milliseconds, so they are carried over from the input.
    if (t == static_cast<std::time_t>(-1) || !gmtime_r(&t, &utc)) return local;
    return eng::DateTime::FromParts(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                                    utc.tm_min, utc.tm_sec, local.Millisecond());
}

}  // namespace

UserData::UserData() : UserData(GameDate()) {}

// Parse starts from this state too, so a file without a lastDay key counts as last used today and
// causes no day change. The field is set directly, which leaves needsave alone.
UserData::UserData(eng::DateTime now) : lastDay_(DayNumberOf(now)) {}

UserData* UserData::inst() {
    SaveState* s = CurrentSaveState();
    return s ? s->userData.get() : nullptr;
}

// Takes ownership: a record already held is destroyed here, so pointers obtained earlier from
// inst() dangle. Without a World the passed record is destroyed on return.
UserData* UserData::set_inst(std::unique_ptr<UserData> record) {
    SaveState* s = CurrentSaveState();
    if (!s) {
        eng::Log::Error("UserData: no World to hold the device record");
        return nullptr;
    }
    s->userData = std::move(record);
    return s->userData.get();
}

// Malformed text, a root that is not an object and a value of the wrong kind all arrive as
// exceptions; the half-filled record is dropped and `error` gets the message. As values pass
// through the setters, a loaded record normally comes back with needsave already raised.
std::unique_ptr<UserData> UserData::Parse(std::string_view text, std::string* error) {
    try {
        json j = json::parse(text.begin(), text.end());
        auto d = std::make_unique<UserData>();
        savejson::ReadProperties(*d, kProps, j);
        return d;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

json UserData::ToJson() const {
    json o = json::object();
    savejson::WriteProperties(*this, kProps, o);
    return o;
}

std::string UserData::ToString() const {
    return savejson::WriteObject(*this, kProps);
}

// The player record has to be in DB::inst() before this runs, otherwise the current game date is
// taken as the registration time.
void UserData::newUserData() {
    DB* db = DB::inst();
    eng::DateTime reg = db && db->user ? db->user->regtime() : GameDate();
    SaveState* s = CurrentSaveState();
    set_regtimeUTC(s && s->settings.localToUtc ? s->settings.localToUtc(reg)
                                               : SystemLocalToUtc(reg));
    set_lastDay(DayNumberOf(GameDate()));
    set_needsave(true);
}

// Low memory stores quality 0 and applies it to the engine at once, while the other branch only
// stores 1. The experiments run last, so they see this start's login count and day flags.
void UserData::updateData(bool memLite) {
    set_loginnum(loginnum_ + 1);
    SaveState* s = CurrentSaveState();
    if (memLite) {
        set_setupQuality(0);
        if (s && s->settings.setQualityLevel) s->settings.setQualityLevel(0);
    } else {
        set_setupQuality(1);
    }
    checkPassDay();
    if (s && s->settings.assignExperiments) s->settings.assignExperiments(*this);
}

void UserData::checkPassDay() {
    DB* db = DB::inst();
    tbl_user* user = db ? db->user.get() : nullptr;
    // Lifts the player's count to the device's but never lowers it: 3 against 5 becomes 5, while 7
    // against 5 stays 7. A new day below then adds one to each.
    if (user && user->logindays() < logindaycount_) user->set_logindays(logindaycount_);
    // Both flags drop before the date check, so a second call on the same day clears what the
    // first one set.
    set_passDay(false);
    set_DayPrizeWhell(false);
    int today = DayNumberOf(GameDate());
    // After a clock set back, lastDay keeps the later day, so winding the date back and forth does
    // not count the same day twice.
    if (lastDay_ >= today) return;  // same day, or the clock went back
    // Has to read lastDay_ before it is moved to today. With lastDay 100 and a streak of 3, day
    // 101 gives 4 and day 103 gives 0.
    set_logindaylink(today - lastDay_ == 1 ? logindaylink_ + 1 : 0);
    set_lastDay(today);
    set_passDay(true);
    set_DayPrizeWhell(true);
    set_logindaycount(logindaycount_ + 1);
    if (user) user->set_logindays(user->logindays() + 1);
}

void UserData::saveuserData(std::string_view /*skm*/) {
    if (!needsave()) return;
    // Lowered before writing and raised again if the write fails. A change to fpsgame alone never
    // raises the flag, so it reaches the file only along with another change.
    set_needsave(false);
    if (!save(ToString(), type)) set_needsave(true);  // the next interval tries again
}

// Like the setters below, this raises needsave even when the value is unchanged. Edits made
// through the non-const accessors, such as ABTestData() or RtShowTip(), bypass the setters and
// leave the flag as it was.
void UserData::set_loginnum(int v) {
    loginnum_ = v;
    set_needsave(true);
}
void UserData::set_logindaycount(int v) {
    logindaycount_ = v;
    set_needsave(true);
}
void UserData::set_logindaylink(int v) {
    logindaylink_ = v;
    set_needsave(true);
}
void UserData::set_lastDay(int v) {
    lastDay_ = v;
    set_needsave(true);
}
void UserData::set_passDay(bool v) {
    passDay_ = v;
    set_needsave(true);
}
void UserData::set_regtimeUTC(eng::DateTime v) {
    regtimeUTC_ = v;
    set_needsave(true);
}
void UserData::set_setupQuality(int v) {
    setupQuality_ = v;
    set_needsave(true);
}
void UserData::set_autoQualityed(int v) {
    autoQualityed_ = v;
    set_needsave(true);
}
void UserData::set_bBeginFpsNewUser(bool v) {
    bBeginFpsNewUser_ = v;
    set_needsave(true);
}
void UserData::set_NoviceGuide(std::vector<int> v) {
    NoviceGuide_ = std::move(v);
    set_needsave(true);
}
void UserData::set_BgmVolume(float v) {
    BgmVolume_ = v;
    set_needsave(true);
}
void UserData::set_EffectsVolume(float v) {
    EffectsVolume_ = v;
    set_needsave(true);
}
// Replaces the whole map; buckets missing from `v` are gone, not merged.
void UserData::set_ABTestData(std::map<std::string, int> v) {
    ABTestData_ = std::move(v);
    set_needsave(true);
}
void UserData::set_DayPrizeWhell(bool v) {
    DayPrizeWhell_ = v;
    set_needsave(true);
}
void UserData::set_ConfigPrizeFirst(bool v) {
    ConfigPrizeFirst_ = v;
    set_needsave(true);
}
void UserData::set_ContinuitySucessNum(int v) {
    ContinuitySucessNum_ = v;
    set_needsave(true);
}
void UserData::set_ContinuitySucessNumPW(int v) {
    ContinuitySucessNumPW_ = v;
    set_needsave(true);
}
void UserData::set_Event1(bool v) {
    Event1_ = v;
    set_needsave(true);
}
void UserData::set_Dialog(int v) {
    Dialog_ = v;
    set_needsave(true);
}
void UserData::set_RtShowTip(std::map<int, bool> v) {
    RtShowTip_ = std::move(v);
    set_needsave(true);
}
void UserData::set_RtShowNew(std::map<int, bool> v) {
    RtShowNew_ = std::move(v);
    set_needsave(true);
}
void UserData::set_NewRtRed(int v) {
    NewRtRed_ = v;
    set_needsave(true);
}
void UserData::set_NewRtHand(int v) {
    NewRtHand_ = v;
    set_needsave(true);
}
void UserData::set_IsUrgeUpdate(bool v) {
    IsUrgeUpdate_ = v;
    set_needsave(true);
}
void UserData::set_OpenDB(authdb v) {
    OpenDB_ = std::move(v);
    set_needsave(true);
}
void UserData::set_Local2Www(std::vector<int> v) {
    Local2Www_ = std::move(v);
    set_needsave(true);
}
void UserData::set_Www2Local(std::vector<int> v) {
    Www2Local_ = std::move(v);
    set_needsave(true);
}
void UserData::set_app_release_no(int v) {
    app_release_no_ = v;
    set_needsave(true);
}
// An empty optional is written as null, which keeps it distinct from an empty string.
void UserData::set_adsid(std::optional<std::string> v) {
    adsid_ = std::move(v);
    set_needsave(true);
}

}  // namespace ct
