// The player record's JSON form: one entry per saved property.
#include <nlohmann/json.hpp>

#include "game/save/SaveJson.h"
#include "game/save/tbl_user.h"

namespace ct {

namespace {

using savejson::json;
using R = tbl_user;

// The one list that reading and both ways of writing share: a property added here is loaded and
// saved, and one left out is lost at the next start. isNewUser is left out on purpose, as it only
// describes the current run.
const savejson::Property<tbl_user> kProps[] = {
    CT_SAVE_PROPERTY(R, cid),
    CT_SAVE_PROPERTY(R, uid),
    CT_SAVE_PROPERTY(R, pwd),
    CT_SAVE_PROPERTY(R, regtime),
    CT_SAVE_PROPERTY(R, logintimes),
    CT_SAVE_PROPERTY(R, logindays),
    CT_SAVE_PROPERTY(R, logindate),
    CT_SAVE_PROPERTY(R, offLineTime),
    CT_SAVE_PROPERTY(R, jltimes),
    CT_SAVE_PROPERTY(R, fxtimes),
    CT_SAVE_PROPERTY(R, emojiTime),
    CT_SAVE_PROPERTY(R, gold),
    CT_SAVE_PROPERTY(R, diamond),
    CT_SAVE_PROPERTY(R, heart),
    CT_SAVE_PROPERTY(R, heartTime),
    CT_SAVE_PROPERTY(R, infinitePowerTime),
    CT_SAVE_PROPERTY(R, decorateCoin),
    CT_SAVE_PROPERTY(R, levelKeys),
    CT_SAVE_PROPERTY(R, decorateKeys),
    CT_SAVE_PROPERTY(R, decorateBoxIndex),
    CT_SAVE_PROPERTY(R, LocalLevelBoxId),
    CT_SAVE_PROPERTY(R, Restaurant),
    CT_SAVE_PROPERTY(R, LocalLevel),
    CT_SAVE_PROPERTY(R, restaurantPro),
    CT_SAVE_PROPERTY(R, restRawardPro),
    CT_SAVE_PROPERTY(R, levelKeyCount),
    CT_SAVE_PROPERTY(R, CraftingLv),
    CT_SAVE_PROPERTY(R, FoodsLv),
    CT_SAVE_PROPERTY(R, CarftingUnlock),
    CT_SAVE_PROPERTY(R, decorateGroup),
    CT_SAVE_PROPERTY(R, sceneDecorateData),
    CT_SAVE_PROPERTY(R, sceneUnlockData),
    CT_SAVE_PROPERTY(R, redPointState),
    {"Decorate",
     [](R& u, const json& j) {
         // A null value still goes through the setter, with a default set, so it replaces the
         // decoration data instead of failing the whole load.
         DecorateDataSet d;
         if (!j.is_null()) d.ReadJson(j);
         u.set_Decorate(std::move(d));
     },
     [](const R& u) { return u.Decorate().ToJson(); },
     [](const R& u, std::string& out) { u.Decorate().AppendJson(out); }},
};

}  // namespace

// Starts from a new player's record, so a key missing from the text keeps its start value, and a
// missing date becomes the current game date. isNewUser is still true in the result until the
// caller clears it. One bad value fails the whole parse: the half-filled record is freed and null
// is returned.
std::unique_ptr<tbl_user> tbl_user::Parse(std::string_view text, std::string* error) {
    try {
        json j = json::parse(text.begin(), text.end());
        auto user = std::make_unique<tbl_user>();
        savejson::ReadProperties(*user, kProps, j);
        return user;
    } catch (const std::exception& e) {  // a parse error or a value of the wrong kind
        if (error) *error = e.what();
        return nullptr;
    }
}

json tbl_user::ToJson() const {
    json o = json::object();
    savejson::WriteProperties(*this, kProps, o);
    return o;
}

std::string tbl_user::ToString() const {
    return savejson::WriteObject(*this, kProps);
}

// Adds isNewUser to the object built for this call, so the flag reaches the snapshot but not the
// text from ToString.
std::string tbl_user::ToSnapshotJson() const {
    json o = ToJson();
    o["isNewUser"] = isNewUser_;
    return savejson::Dump(o);
}

}  // namespace ct
