/*
 * Converts the login identity to and from a JSON object through one table of its text fields, used
 * by the device record's OpenDB entry.
 */
#include "game/save/authdb.h"

#include <nlohmann/json.hpp>

#include "game/save/SaveJson.h"

namespace ct {

namespace {

using savejson::json;

// Assigns the field directly, as authdb has no setters or change flag.
#define CT_AUTH_FIELD(name)                                                      \
    savejson::Property<authdb> {                                                 \
#name, [](authdb& a, const json& j) { savejson::FromJson(j, a.name, #name); }, \
            [](const authdb& a) { return savejson::ToJson(a.name); } \
    }

const savejson::Property<authdb> kProps[] = {
    CT_AUTH_FIELD(openid),   CT_AUTH_FIELD(Nickname),  CT_AUTH_FIELD(AvatarURL),
    CT_AUTH_FIELD(Province), CT_AUTH_FIELD(City),      CT_AUTH_FIELD(Gender),
    CT_AUTH_FIELD(unionid),  CT_AUTH_FIELD(loginType),
};

#undef CT_AUTH_FIELD

}  // namespace

json authdb::ToJson() const {
    json o = json::object();
    savejson::WriteProperties(*this, kProps, o);
    return o;
}

// Absent keys leave their fields alone, and a throw keeps the fields already read.
void authdb::ReadJson(const json& j) {
    savejson::ReadProperties(*this, kProps, j);
}

}  // namespace ct
