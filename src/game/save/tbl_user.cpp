#include "game/save/tbl_user.h"

#include <nlohmann/json.hpp>

#include "game/save/SaveJson.h"
#include "game/save/UserData.h"

namespace ct {

tbl_user::tbl_user() : tbl_user(GameDate()) {}

tbl_user::tbl_user(eng::DateTime now)
    : regtime_(now), logindate_(now), offLineTime_(now), infinitePowerTime_(now) {}

void tbl_user::set_isNewUser(bool v) {
    isNewUser_ = v;
    set_needsave(true);
}

void tbl_user::set_cid(int64_t v) {
    cid_ = v;
    Changed("cid", savejson::ToJson(cid_));
}
void tbl_user::set_uid(std::string v) {
    uid_ = std::move(v);
}
void tbl_user::set_pwd(std::string v) {
    pwd_ = std::move(v);
    Changed("pwd", savejson::ToJson(pwd_));
}
void tbl_user::set_regtime(eng::DateTime v) {
    regtime_ = v;
    Changed("regtime", savejson::ToJson(regtime_));
}
void tbl_user::set_logintimes(int v) {
    logintimes_ = v;
    Changed("logintimes", savejson::ToJson(logintimes_));
}
void tbl_user::set_logindays(int v) {
    logindays_ = v;
    Changed("logindays", savejson::ToJson(logindays_));
}
void tbl_user::set_logindate(eng::DateTime v) {
    logindate_ = v;
    Changed("logindate", savejson::ToJson(logindate_));
}
void tbl_user::set_offLineTime(eng::DateTime v) {
    offLineTime_ = v;
    Changed("offLineTime", savejson::ToJson(offLineTime_));
}
void tbl_user::set_jltimes(int v) {
    jltimes_ = v;
    Changed("jltimes", savejson::ToJson(jltimes_));
}
void tbl_user::set_fxtimes(int v) {
    fxtimes_ = v;
    Changed("fxtimes", savejson::ToJson(fxtimes_));
}
void tbl_user::set_emojiTime(float v) {
    emojiTime_ = v;
    Changed("emojiTime", savejson::ToJson(emojiTime_));
}
void tbl_user::set_gold(int v) {
    gold_ = v;
    Changed("gold", savejson::ToJson(gold_));
}
void tbl_user::set_diamond(int v) {
    diamond_ = v;
    Changed("diamond", savejson::ToJson(diamond_));
}
void tbl_user::set_heart(int v) {
    heart_ = v;
    Changed("heart", savejson::ToJson(heart_));
}
void tbl_user::set_heartTime(float v) {
    heartTime_ = v;
    Changed("heartTime", savejson::ToJson(heartTime_));
}
void tbl_user::set_infinitePowerTime(eng::DateTime v) {
    infinitePowerTime_ = v;
    Changed("infinitePowerTime", savejson::ToJson(infinitePowerTime_));
}
void tbl_user::set_decorateCoin(int v) {
    decorateCoin_ = v;
    Changed("decorateCoin", savejson::ToJson(decorateCoin_));
}
void tbl_user::set_levelKeys(int v) {
    levelKeys_ = v;
    Changed("levelKeys", savejson::ToJson(levelKeys_));
}
void tbl_user::set_decorateKeys(int v) {
    decorateKeys_ = v;
    Changed("decorateKeys", savejson::ToJson(decorateKeys_));
}
void tbl_user::set_decorateBoxIndex(int v) {
    decorateBoxIndex_ = v;
    Changed("decorateBoxIndex", savejson::ToJson(decorateBoxIndex_));
}
void tbl_user::set_LocalLevelBoxId(int v) {
    LocalLevelBoxId_ = v;
    Changed("LocalLevelBoxId", savejson::ToJson(LocalLevelBoxId_));
}
void tbl_user::set_Restaurant(int v) {
    Restaurant_ = v;
    Changed("Restaurant", savejson::ToJson(Restaurant_));
}
void tbl_user::set_LocalLevel(int v) {
    LocalLevel_ = v;
    Changed("LocalLevel", savejson::ToJson(LocalLevel_));
}
void tbl_user::set_restaurantPro(std::map<int, int> v) {
    restaurantPro_ = std::move(v);
    Changed("restaurantPro", savejson::ToJson(restaurantPro_));
}
void tbl_user::set_restRawardPro(std::vector<int> v) {
    restRawardPro_ = std::move(v);
    Changed("restRawardPro", savejson::ToJson(restRawardPro_));
}
void tbl_user::set_levelKeyCount(std::vector<std::map<int, int>> v) {
    levelKeyCount_ = std::move(v);
    Changed("levelKeyCount", savejson::ToJson(levelKeyCount_));
}
void tbl_user::set_CraftingLv(std::map<int, int> v) {
    CraftingLv_ = std::move(v);
    Changed("CraftingLv", savejson::ToJson(CraftingLv_));
}
void tbl_user::set_FoodsLv(std::map<int, int> v) {
    FoodsLv_ = std::move(v);
    Changed("FoodsLv", savejson::ToJson(FoodsLv_));
}
void tbl_user::set_CarftingUnlock(std::map<int, bool> v) {
    CarftingUnlock_ = std::move(v);
    Changed("CarftingUnlock", savejson::ToJson(CarftingUnlock_));
}
void tbl_user::set_decorateGroup(int v) {
    decorateGroup_ = v;
    Changed("decorateGroup", savejson::ToJson(decorateGroup_));
}
void tbl_user::set_sceneDecorateData(std::vector<int> v) {
    sceneDecorateData_ = std::move(v);
    Changed("sceneDecorateData", savejson::ToJson(sceneDecorateData_));
}
void tbl_user::set_sceneUnlockData(std::map<int, std::vector<int>> v) {
    sceneUnlockData_ = std::move(v);
    Changed("sceneUnlockData", savejson::ToJson(sceneUnlockData_));
}
void tbl_user::set_redPointState(std::vector<int> v) {
    redPointState_ = std::move(v);
    Changed("redPointState", savejson::ToJson(redPointState_));
}
void tbl_user::set_Decorate(DecorateDataSet v) {
    Decorate_ = std::move(v);
    Changed("DecorateData", Decorate_.ToJson());
}

void tbl_user::InitDBUser(const UserTables& tables) {
    if (FoodsLv_.empty()) {
        std::map<int, int> levels;
        for (const auto& f : tables.foods)
            if (f.priceCount > 1) levels.emplace(f.id, 1);
        set_FoodsLv(std::move(levels));
    }
    if (CraftingLv_.empty()) {
        std::map<int, int> levels;
        for (const auto& s : tables.stations) levels.emplace(s.id, 1);
        set_CraftingLv(std::move(levels));
    }
    if (CarftingUnlock_.empty()) {
        std::map<int, bool> unlock;
        for (int name : tables.craftingNames) unlock.emplace(name, false);
        set_CarftingUnlock(std::move(unlock));
    }
    if (levelKeyCount_.empty())
        for (size_t i = 0; i < tables.restaurants.size(); ++i) levelKeyCount_.push_back({{1, -1}});
    if (restaurantPro_.empty()) restaurantPro_.emplace(0, 0);
    if (restRawardPro_.empty()) restRawardPro_.assign(tables.restaurants.size(), 0);
    if (UserData* device = UserData::inst()) {
        if (device->RtShowNew().empty())
            for (int r : tables.restaurants) device->RtShowNew().emplace(r - 1, false);
        if (device->RtShowTip().empty())
            for (int r : tables.restaurants) device->RtShowTip().emplace(r - 1, false);
    }
}

void tbl_user::UpgradeGrade(int id, int rt, const UserTables& tables) {
    UpgradeGrade(id, rt, tables.FindStation(id));
}

void tbl_user::UpgradeGrade(int id, int /*rt*/, const UserTables::Station* station) {
    auto it = CraftingLv_.find(id);
    if (!station || it == CraftingLv_.end()) return;
    // maxLevel counts upgrades: the stored level runs from 1 to maxLevel + 1.
    if (it->second - 1 >= station->maxLevel) return;
    int level = ++it->second;
    for (int food : station->foodIdAry) {
        auto f = FoodsLv_.find(food);
        if (f != FoodsLv_.end()) f->second = level;
    }
}

}  // namespace ct
