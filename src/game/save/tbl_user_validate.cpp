/*
 * Repairs a loaded record against the game tables, value by value, logging each reset. Single
 * values go back through their setters and so mark the record changed, while map entries are
 * corrected in place. The restaurant is settled first because the level's range depends on it.
 */
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/save/tbl_user.h"

namespace ct {

namespace {

void Reset(const std::string& field, const std::string& was, const std::string& now) {
    eng::Log::Error("save value out of range: " + field + " " + was + ", reset to " + now);
}

}  // namespace

void tbl_user::ValidateOnLoad(const UserTables& t, int maxHeart) {
    // Built with a default date because no date is compared here; its maps are empty, so the map
    // entries below fall back to literals.
    const tbl_user start{eng::DateTime()};  // a new player's values
    // Gives 0 for a restaurant outside the table, so one comparison covers both a missing
    // restaurant and one without levels.
    auto lastLevel = [&t](int rt) {
        return rt >= 0 && rt < static_cast<int>(t.lastLevels.size()) ? t.lastLevels[rt] : 0;
    };
    if (lastLevel(Restaurant_) <= 0) {
        Reset("Restaurant", std::to_string(Restaurant_), std::to_string(start.Restaurant_));
        set_Restaurant(start.Restaurant_);
    }
    // One past the last: every level of the restaurant won.
    if (LocalLevel_ < 1 || LocalLevel_ > lastLevel(Restaurant_) + 1) {
        Reset("LocalLevel", std::to_string(LocalLevel_), std::to_string(start.LocalLevel_));
        set_LocalLevel(start.LocalLevel_);
    }
    if (heart_ < 0 || heart_ > maxHeart) {
        Reset("heart", std::to_string(heart_), std::to_string(start.heart_));
        set_heart(start.heart_);
    }
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(heartTime_) || heartTime_ < 0) {
        Reset("heartTime", std::to_string(heartTime_), std::to_string(start.heartTime_));
        set_heartTime(start.heartTime_);
    }
    // Pairs each field with its setter, so that one loop can test the value directly and still
    // reset it as a tracked change.
    struct Count {
        const char* name;
        int tbl_user::*field;
        void (tbl_user::*set)(int);
    };
    for (const Count& c :
         {Count{"gold", &tbl_user::gold_, &tbl_user::set_gold},
          Count{"diamond", &tbl_user::diamond_, &tbl_user::set_diamond},
          Count{"decorateCoin", &tbl_user::decorateCoin_, &tbl_user::set_decorateCoin},
          Count{"levelKeys", &tbl_user::levelKeys_, &tbl_user::set_levelKeys},
          Count{"decorateKeys", &tbl_user::decorateKeys_, &tbl_user::set_decorateKeys}}) {
        if (this->*c.field >= 0) continue;
        Reset(c.name, std::to_string(this->*c.field), std::to_string(start.*c.field));
        (this->*c.set)(start.*c.field);
    }
    // For a restaurant that does not exist the last level is 0, so any progress but 0 is reset.
    for (auto& [rt, progress] : restaurantPro_)
        if (progress < 0 || progress > lastLevel(rt)) {
            Reset("restaurantPro[" + std::to_string(rt) + "]", std::to_string(progress), "0");
            progress = 0;
        }
    for (auto& [id, level] : CraftingLv_) {
        const UserTables::Station* s = t.FindStation(id);
        if (!s || (level >= 1 && level <= s->maxLevel)) continue;
        Reset("CraftingLv[" + std::to_string(id) + "]", std::to_string(level), "1");
        level = 1;
    }
    for (auto& [id, level] : FoodsLv_) {
        for (const auto& f : t.foods) {
            // A food whose id is not in the table matches no row and keeps its level. The lower
            // bound is tested before the cast, so a negative level is never turned into a large
            // unsigned number.
            if (f.id != id || (level >= 1 && static_cast<size_t>(level) <= f.priceCount)) continue;
            Reset("FoodsLv[" + std::to_string(id) + "]", std::to_string(level), "1");
            level = 1;
        }
    }
}

}  // namespace ct
