// The device record (db_userdata.dat): settings and flags that belong to the device rather
// than to progress (volumes, finished tutorials, experiment buckets, daily flags, restaurant
// hints, login-day counters). Its setters mark it changed but note nothing in SAVEDIC.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/save/authdb.h"
#include "game/save/tbl_db.h"

namespace ct {

class UserData : public tbl_db {
  public:
    static constexpr std::string_view type = "userdata";

    // A new record's defaults, `lastDay` at the game date's day.
    UserData();
    explicit UserData(eng::DateTime now);

    // The current World's record (`UserData.inst`); none before start-up loads or creates it.
    static UserData* inst();
    // Makes `record` the current World's record; none without a current World.
    static UserData* set_inst(std::unique_ptr<UserData> record);

    // Parses a JSON form into a new record through the setters; none, with `error`, on failure.
    static std::unique_ptr<UserData> Parse(std::string_view text, std::string* error = nullptr);
    std::string ToString() const override;
    nlohmann::json ToJson() const;

    // Run once when the record is created: the UTC copy of the player's registration time and
    // today as the last day, so the first start is no day change.
    void newUserData();
    // Run at every start: count the login, apply the low-memory quality, detect a new day and
    // assign the experiments.
    void updateData(bool memLite);
    // The day change: streak, daily flags and both login-day counters.
    void checkPassDay();
    // Writes the record when it has unsaved changes (`skm` has no effect on the local file).
    void saveuserData(std::string_view skm);

    int fpsgame = 0;  // saved, but a plain field: no change tracking

    int loginnum() const { return loginnum_; }
    void set_loginnum(int v);
    int logindaycount() const { return logindaycount_; }
    void set_logindaycount(int v);
    int logindaylink() const { return logindaylink_; }
    void set_logindaylink(int v);
    int lastDay() const { return lastDay_; }
    void set_lastDay(int v);
    bool passDay() const { return passDay_; }
    void set_passDay(bool v);
    eng::DateTime regtimeUTC() const { return regtimeUTC_; }
    void set_regtimeUTC(eng::DateTime v);
    int setupQuality() const { return setupQuality_; }
    void set_setupQuality(int v);
    int autoQualityed() const { return autoQualityed_; }
    void set_autoQualityed(int v);
    bool bBeginFpsNewUser() const { return bBeginFpsNewUser_; }
    void set_bBeginFpsNewUser(bool v);
    const std::vector<int>& NoviceGuide() const { return NoviceGuide_; }
    std::vector<int>& NoviceGuide() { return NoviceGuide_; }
    void set_NoviceGuide(std::vector<int> v);
    float BgmVolume() const { return BgmVolume_; }
    void set_BgmVolume(float v);
    float EffectsVolume() const { return EffectsVolume_; }
    void set_EffectsVolume(float v);
    const std::map<std::string, int>& ABTestData() const { return ABTestData_; }
    std::map<std::string, int>& ABTestData() { return ABTestData_; }
    void set_ABTestData(std::map<std::string, int> v);
    bool DayPrizeWhell() const { return DayPrizeWhell_; }
    void set_DayPrizeWhell(bool v);
    bool ConfigPrizeFirst() const { return ConfigPrizeFirst_; }
    void set_ConfigPrizeFirst(bool v);
    int ContinuitySucessNum() const { return ContinuitySucessNum_; }
    void set_ContinuitySucessNum(int v);
    int ContinuitySucessNumPW() const { return ContinuitySucessNumPW_; }
    void set_ContinuitySucessNumPW(int v);
    bool Event1() const { return Event1_; }
    void set_Event1(bool v);
    int Dialog() const { return Dialog_; }
    void set_Dialog(int v);
    const std::map<int, bool>& RtShowTip() const { return RtShowTip_; }
    std::map<int, bool>& RtShowTip() { return RtShowTip_; }
    void set_RtShowTip(std::map<int, bool> v);
    const std::map<int, bool>& RtShowNew() const { return RtShowNew_; }
    std::map<int, bool>& RtShowNew() { return RtShowNew_; }
    void set_RtShowNew(std::map<int, bool> v);
    int NewRtRed() const { return NewRtRed_; }
    void set_NewRtRed(int v);
    int NewRtHand() const { return NewRtHand_; }
    void set_NewRtHand(int v);
    bool IsUrgeUpdate() const { return IsUrgeUpdate_; }
    void set_IsUrgeUpdate(bool v);
    const authdb& OpenDB() const { return OpenDB_; }
    authdb& OpenDB() { return OpenDB_; }
    void set_OpenDB(authdb v);
    const std::vector<int>& Local2Www() const { return Local2Www_; }
    std::vector<int>& Local2Www() { return Local2Www_; }
    void set_Local2Www(std::vector<int> v);
    const std::vector<int>& Www2Local() const { return Www2Local_; }
    std::vector<int>& Www2Local() { return Www2Local_; }
    void set_Www2Local(std::vector<int> v);
    int app_release_no() const { return app_release_no_; }
    void set_app_release_no(int v);
    const std::optional<std::string>& adsid() const { return adsid_; }
    void set_adsid(std::optional<std::string> v);

  private:
    int loginnum_ = 0;
    int logindaycount_ = 1;
    int logindaylink_ = 1;
    int lastDay_ = 0;
    bool passDay_ = false;
    eng::DateTime regtimeUTC_ = eng::DateTime::FromParts(1, 1, 1);
    int setupQuality_ = 0;
    int autoQualityed_ = 0;
    bool bBeginFpsNewUser_ = false;
    std::vector<int> NoviceGuide_;
    float BgmVolume_ = 1;
    float EffectsVolume_ = 1;
    std::map<std::string, int> ABTestData_;
    bool DayPrizeWhell_ = false;
    bool ConfigPrizeFirst_ = false;
    int ContinuitySucessNum_ = 0;
    int ContinuitySucessNumPW_ = 0;
    bool Event1_ = false;
    int Dialog_ = 0;
    std::map<int, bool> RtShowTip_;
    std::map<int, bool> RtShowNew_;
    int NewRtRed_ = -1;
    int NewRtHand_ = -1;
    bool IsUrgeUpdate_ = false;
    authdb OpenDB_;
    std::vector<int> Local2Www_;
    std::vector<int> Www2Local_;
    int app_release_no_ = 0;
    std::optional<std::string> adsid_;
};

}  // namespace ct
