// The player's progress record (db_user.dat): currencies, energy, keys, levels per restaurant,
// station and food levels, station unlocks, decoration state, login counters and identity.
// Every setter marks the record changed; changes made inside a list or map do not.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/save/DecorateData.h"
#include "game/save/UserTables.h"
#include "game/save/tbl_db.h"

namespace ct {

class tbl_user : public tbl_db {
  public:
    static constexpr std::string_view type = "user";

    // A new player's values, every date at the game date; the per-table maps stay empty until
    // InitDBUser.
    tbl_user();
    explicit tbl_user(eng::DateTime now);

    // Parses a JSON form into a new record, each present key set through its setter (so the
    // result is marked changed and SAVEDIC is filled). None, with `error` set, when the text is
    // not such a form.
    static std::unique_ptr<tbl_user> Parse(std::string_view text, std::string* error = nullptr);

    std::string ToString() const override;
    nlohmann::json ToJson() const;
    // The values under their property names, `isNewUser` included, for the state snapshot.
    std::string ToSnapshotJson() const;

    // Fills the per-table collections that are still empty (a loaded record keeps its values),
    // and the device record's restaurant hints when those are empty.
    void InitDBUser(const UserTables& tables);
    // A loaded record checked against the tables: each value out of its range (a restaurant or
    // level that does not exist, hearts past 0..maxHeart, a negative currency, a station or
    // food level past its table) falls back to its start value with one log line; the rest is
    // kept. A hand-edited or damaged file must not load into a game that cannot be played.
    void ValidateOnLoad(const UserTables& tables, int maxHeart);
    // One level up for station `id`, lifting its multi-price foods to the new level. `rt` is
    // not used.
    void UpgradeGrade(int id, int rt, const UserTables& tables);
    void UpgradeGrade(int id, int rt, const UserTables::Station* station);

    // Not in the JSON form: this record was created in this run.
    bool isNewUser() const { return isNewUser_; }
    void set_isNewUser(bool v);

    // ---- identity and counters
    int64_t cid() const { return cid_; }
    void set_cid(int64_t v);
    const std::string& uid() const { return uid_; }
    void set_uid(std::string v);
    const std::string& pwd() const { return pwd_; }
    void set_pwd(std::string v);
    eng::DateTime regtime() const { return regtime_; }
    void set_regtime(eng::DateTime v);
    int logintimes() const { return logintimes_; }
    void set_logintimes(int v);
    int logindays() const { return logindays_; }
    void set_logindays(int v);
    eng::DateTime logindate() const { return logindate_; }
    void set_logindate(eng::DateTime v);
    eng::DateTime offLineTime() const { return offLineTime_; }
    void set_offLineTime(eng::DateTime v);
    int jltimes() const { return jltimes_; }
    void set_jltimes(int v);
    int fxtimes() const { return fxtimes_; }
    void set_fxtimes(int v);
    float emojiTime() const { return emojiTime_; }
    void set_emojiTime(float v);
    // ---- currencies and energy
    int gold() const { return gold_; }
    void set_gold(int v);
    int diamond() const { return diamond_; }
    void set_diamond(int v);
    int heart() const { return heart_; }
    void set_heart(int v);
    float heartTime() const { return heartTime_; }
    void set_heartTime(float v);
    eng::DateTime infinitePowerTime() const { return infinitePowerTime_; }
    void set_infinitePowerTime(eng::DateTime v);
    int decorateCoin() const { return decorateCoin_; }
    void set_decorateCoin(int v);
    int levelKeys() const { return levelKeys_; }
    void set_levelKeys(int v);
    int decorateKeys() const { return decorateKeys_; }
    void set_decorateKeys(int v);
    int decorateBoxIndex() const { return decorateBoxIndex_; }
    void set_decorateBoxIndex(int v);
    int LocalLevelBoxId() const { return LocalLevelBoxId_; }
    void set_LocalLevelBoxId(int v);
    // ---- levels and restaurants
    int Restaurant() const { return Restaurant_; }
    void set_Restaurant(int v);
    int LocalLevel() const { return LocalLevel_; }
    void set_LocalLevel(int v);
    const std::map<int, int>& restaurantPro() const { return restaurantPro_; }
    std::map<int, int>& restaurantPro() { return restaurantPro_; }
    void set_restaurantPro(std::map<int, int> v);
    const std::vector<int>& restRawardPro() const { return restRawardPro_; }
    std::vector<int>& restRawardPro() { return restRawardPro_; }
    void set_restRawardPro(std::vector<int> v);
    const std::vector<std::map<int, int>>& levelKeyCount() const { return levelKeyCount_; }
    std::vector<std::map<int, int>>& levelKeyCount() { return levelKeyCount_; }
    void set_levelKeyCount(std::vector<std::map<int, int>> v);
    // ---- kitchen
    const std::map<int, int>& CraftingLv() const { return CraftingLv_; }
    std::map<int, int>& CraftingLv() { return CraftingLv_; }
    void set_CraftingLv(std::map<int, int> v);
    const std::map<int, int>& FoodsLv() const { return FoodsLv_; }
    std::map<int, int>& FoodsLv() { return FoodsLv_; }
    void set_FoodsLv(std::map<int, int> v);
    const std::map<int, bool>& CarftingUnlock() const { return CarftingUnlock_; }
    std::map<int, bool>& CarftingUnlock() { return CarftingUnlock_; }
    void set_CarftingUnlock(std::map<int, bool> v);
    // ---- decoration
    int decorateGroup() const { return decorateGroup_; }
    void set_decorateGroup(int v);
    const std::vector<int>& sceneDecorateData() const { return sceneDecorateData_; }
    std::vector<int>& sceneDecorateData() { return sceneDecorateData_; }
    void set_sceneDecorateData(std::vector<int> v);
    const std::map<int, std::vector<int>>& sceneUnlockData() const { return sceneUnlockData_; }
    std::map<int, std::vector<int>>& sceneUnlockData() { return sceneUnlockData_; }
    void set_sceneUnlockData(std::map<int, std::vector<int>> v);
    const std::vector<int>& redPointState() const { return redPointState_; }
    std::vector<int>& redPointState() { return redPointState_; }
    void set_redPointState(std::vector<int> v);
    const DecorateDataSet& Decorate() const { return Decorate_; }
    DecorateDataSet& Decorate() { return Decorate_; }
    void set_Decorate(DecorateDataSet v);

  private:
    bool isNewUser_ = true;
    int64_t cid_ = 0;
    std::string uid_;
    std::string pwd_;
    eng::DateTime regtime_;
    int logintimes_ = 1;
    int logindays_ = 1;
    eng::DateTime logindate_;
    eng::DateTime offLineTime_;
    int jltimes_ = 0;
    int fxtimes_ = 0;
    float emojiTime_ = 0;
    int gold_ = 300;
    int diamond_ = 0;
    int heart_ = 5;
    float heartTime_ = 0;
    eng::DateTime infinitePowerTime_;
    int decorateCoin_ = 0;
    int levelKeys_ = 0;
    int decorateKeys_ = 0;
    int decorateBoxIndex_ = 1;
    int LocalLevelBoxId_ = 1;
    int Restaurant_ = 0;
    int LocalLevel_ = 1;
    std::map<int, int> restaurantPro_;
    std::vector<int> restRawardPro_;
    std::vector<std::map<int, int>> levelKeyCount_;
    std::map<int, int> CraftingLv_;
    std::map<int, int> FoodsLv_;
    std::map<int, bool> CarftingUnlock_;
    int decorateGroup_ = 1;
    std::vector<int> sceneDecorateData_;
    std::map<int, std::vector<int>> sceneUnlockData_;
    std::vector<int> redPointState_;
    DecorateDataSet Decorate_;
};

}  // namespace ct
