/*
 * Keeps the player's values in memory, gives them their start values, fills the collections that
 * depend on the game tables and raises station levels. The tracked setters store the value and
 * then note the property's name in the base class, which looks up the value only when SAVEDIC is
 * asked for. InitDBUser has to run before UpgradeGrade can do anything, because an upgrade only
 * moves entries that are already in the maps. Code that edits a collection in place, as
 * UpgradeGrade does, leaves needsave as it was.
 */
#include "game/save/tbl_user.h"

#include <nlohmann/json.hpp>

#include "game/save/SaveJson.h"
#include "game/save/UserData.h"

namespace ct {

// The game date is read once and handed on, so the four dates of a new record are equal.
tbl_user::tbl_user() : tbl_user(GameDate()) {}

tbl_user::tbl_user(eng::DateTime now)
    : regtime_(now), logindate_(now), offLineTime_(now), infinitePowerTime_(now) {}

// Raises only the save flag: isNewUser is not in the JSON form, from which SAVEDIC takes its
// values, so no property is noted.
void tbl_user::set_isNewUser(bool v) {
    isNewUser_ = v;
    set_needsave(true);
}

void tbl_user::set_cid(int64_t v) {
    cid_ = v;
    Changed("cid");
}
void tbl_user::set_uid(std::string v) {
    uid_ = std::move(v);
}
void tbl_user::set_pwd(std::string v) {
    pwd_ = std::move(v);
    Changed("pwd");
}
void tbl_user::set_regtime(eng::DateTime v) {
    regtime_ = v;
    Changed("regtime");
}
void tbl_user::set_logintimes(int v) {
    logintimes_ = v;
    Changed("logintimes");
}
void tbl_user::set_logindays(int v) {
    logindays_ = v;
    Changed("logindays");
}
void tbl_user::set_logindate(eng::DateTime v) {
    logindate_ = v;
    Changed("logindate");
}
void tbl_user::set_offLineTime(eng::DateTime v) {
    offLineTime_ = v;
    Changed("offLineTime");
}
void tbl_user::set_jltimes(int v) {
    jltimes_ = v;
    Changed("jltimes");
}
void tbl_user::set_fxtimes(int v) {
    fxtimes_ = v;
    Changed("fxtimes");
}
void tbl_user::set_emojiTime(float v) {
    emojiTime_ = v;
    Changed("emojiTime");
}
void tbl_user::set_gold(int v) {
    gold_ = v;
    Changed("gold");
}
void tbl_user::set_diamond(int v) {
    diamond_ = v;
    Changed("diamond");
}
void tbl_user::set_heart(int v) {
    heart_ = v;
    Changed("heart");
}
void tbl_user::set_heartTime(float v) {
    heartTime_ = v;
    Changed("heartTime");
}
void tbl_user::set_infinitePowerTime(eng::DateTime v) {
    infinitePowerTime_ = v;
    Changed("infinitePowerTime");
}
void tbl_user::set_decorateCoin(int v) {
    decorateCoin_ = v;
    Changed("decorateCoin");
}
void tbl_user::set_levelKeys(int v) {
    levelKeys_ = v;
    Changed("levelKeys");
}
void tbl_user::set_decorateKeys(int v) {
    decorateKeys_ = v;
    Changed("decorateKeys");
}
void tbl_user::set_decorateBoxIndex(int v) {
    decorateBoxIndex_ = v;
    Changed("decorateBoxIndex");
}
void tbl_user::set_LocalLevelBoxId(int v) {
    LocalLevelBoxId_ = v;
    Changed("LocalLevelBoxId");
}
void tbl_user::set_Restaurant(int v) {
    Restaurant_ = v;
    Changed("Restaurant");
}
void tbl_user::set_LocalLevel(int v) {
    LocalLevel_ = v;
    Changed("LocalLevel");
}
void tbl_user::set_restaurantPro(std::map<int, int> v) {
    restaurantPro_ = std::move(v);
    Changed("restaurantPro");
}
void tbl_user::set_restRawardPro(std::vector<int> v) {
    restRawardPro_ = std::move(v);
    Changed("restRawardPro");
}
void tbl_user::set_levelKeyCount(std::vector<std::map<int, int>> v) {
    levelKeyCount_ = std::move(v);
    Changed("levelKeyCount");
}
void tbl_user::set_CraftingLv(std::map<int, int> v) {
    CraftingLv_ = std::move(v);
    Changed("CraftingLv");
}
void tbl_user::set_FoodsLv(std::map<int, int> v) {
    FoodsLv_ = std::move(v);
    Changed("FoodsLv");
}
void tbl_user::set_CarftingUnlock(std::map<int, bool> v) {
    CarftingUnlock_ = std::move(v);
    Changed("CarftingUnlock");
}
void tbl_user::set_decorateGroup(int v) {
    decorateGroup_ = v;
    Changed("decorateGroup");
}
void tbl_user::set_sceneDecorateData(std::vector<int> v) {
    sceneDecorateData_ = std::move(v);
    Changed("sceneDecorateData");
}
void tbl_user::set_sceneUnlockData(std::map<int, std::vector<int>> v) {
    sceneUnlockData_ = std::move(v);
    Changed("sceneUnlockData");
}
void tbl_user::set_redPointState(std::vector<int> v) {
    redPointState_ = std::move(v);
    Changed("redPointState");
}
// The noted name and the JSON name differ here, so both are passed; the second must match the
// "Decorate" entry of kProps, or the changed value cannot be found in the JSON form.
void tbl_user::set_Decorate(DecorateDataSet v) {
    Decorate_ = std::move(v);
    Changed("DecorateData", "Decorate");
}

// Emptiness is tested for each collection on its own, so a loaded record that lacks just one of
// them gets that one filled and keeps the others. A collection that has entries is not extended
// when the tables gain new ids.
void tbl_user::InitDBUser(const UserTables& tables) {
    if (FoodsLv_.empty()) {
        std::map<int, int> levels;
        // A food with a single price gets no entry, and UpgradeGrade later passes over it for that
        // reason.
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
    // One map per restaurant, each starting with the single entry 1 -> -1.
    if (levelKeyCount_.empty())
        for (size_t i = 0; i < tables.restaurants.size(); ++i) levelKeyCount_.push_back({{1, -1}});
    if (restaurantPro_.empty()) restaurantPro_.emplace(0, 0);
    if (restRawardPro_.empty()) restRawardPro_.assign(tables.restaurants.size(), 0);
    if (UserData* device = UserData::inst()) {
        // The hints are keyed from zero while the table's restaurant numbers are lowered by one:
        // restaurant 1 becomes key 0.
        if (device->RtShowNew().empty())
            for (int r : tables.restaurants) device->RtShowNew().emplace(r - 1, false);
        if (device->RtShowTip().empty())
            for (int r : tables.restaurants) device->RtShowTip().emplace(r - 1, false);
    }
}

void tbl_user::UpgradeGrade(int id, int rt, const UserTables& tables) {
    UpgradeGrade(id, rt, tables.FindStation(id));
}

// Does nothing when the station is null, has no stored level or is already at the top. With
// maxLevel 3, a stored 3 passes the test (3 - 1 < 3) and becomes 4; a stored 4 stops there.
void tbl_user::UpgradeGrade(int id, int /*rt*/, const UserTables::Station* station) {
    auto it = CraftingLv_.find(id);
    if (!station || it == CraftingLv_.end()) return;
    // maxLevel counts upgrades: the stored level runs from 1 to maxLevel + 1.
    if (it->second - 1 >= station->maxLevel) return;
    int level = ++it->second;
    // The foods are set to the station's new level, not raised by one, so a food that had drifted
    // from its station falls back in step.
    for (int food : station->foodIdAry) {
        auto f = FoodsLv_.find(food);
        if (f != FoodsLv_.end()) f->second = level;
    }
}

}  // namespace ct
