/*
 * Turns configuration text into a configJson and back, and overrides single fields. Plain keys go
 * through the kFields table, while pkg, apk_channel and ABTest have their own reading and writing
 * code. Both entry points for input fill a separate object and hand it over only when reading
 * succeeded, so a failure halfway never reaches the caller's configuration.
 */
#include "game/config/configJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/config/JsonFields.h"

namespace ct {

namespace {

// Document order is kept: experiment overrides apply in the order they are written.
using json = nlohmann::ordered_json;

// Held as a World service, so each World has its own values and a new World starts again from
// these defaults.
struct Statics {
    std::string lan_sys = "configJson";
    int gAutoSaveTime = 60;
};

// Reading, writing and SetField share this table, so a plain field added here works in all three.
// The array size has to match the number of rows: a larger size would leave blank entries at the
// end.
const std::array<fields::Field<configJson>, 38> kFields{{
    {"state", &configJson::state},
    {"ver", &configJson::ver},
    {"NetStatus", &configJson::NetStatus},
    {"saveTime", &configJson::saveTime},
    {"cdnUrl", &configJson::cdnUrl},
    {"webUrl", &configJson::webUrl},
    {"apkautoupdate", &configJson::apkautoupdate},
    {"apkvercode", &configJson::apkvercode},
    {"apkaddr", &configJson::apkaddr},
    {"ad_version", &configJson::ad_version},
    {"store_icon", &configJson::store_icon},
    {"apkurl", &configJson::apkurl},
    {"apkver", &configJson::apkver},
    {"ad_cd", &configJson::ad_cd},
    {"ad_interstitial", &configJson::ad_interstitial},
    {"upgradeShop", &configJson::upgradeShop},
    {"ttUpdateHour", &configJson::ttUpdateHour},
    {"testInt", &configJson::testInt},
    {"goldDeficit", &configJson::goldDeficit},
    {"hyposthenia", &configJson::hyposthenia},
    {"hypostheniaDia", &configJson::hypostheniaDia},
    {"doubleGold", &configJson::doubleGold},
    {"doubleGoldLevel", &configJson::doubleGoldLevel},
    {"resurgence", &configJson::resurgence},
    {"resurgenceTime", &configJson::resurgenceTime},
    {"resurgenceGuest", &configJson::resurgenceGuest},
    {"resurgenceDia", &configJson::resurgenceDia},
    {"infiniteStrengthTime", &configJson::infiniteStrengthTime},
    {"infiniteStrengthLevelList", &configJson::infiniteStrengthLevelList},
    {"rewardGold", &configJson::rewardGold},
    {"rewardDiamond", &configJson::rewardDiamond},
    {"playerSpeed", &configJson::playerSpeed},
    {"fcm", &configJson::fcm},
    {"weakGuidLevel", &configJson::weakGuidLevel},
    {"zsLevel", &configJson::zsLevel},
    {"autoPickup", &configJson::autoPickup},
    {"prizeLevel", &configJson::prizeLevel},
    {"shoreShow", &configJson::shoreShow},
}};

// The keys with structure of their own. False, with a reason, on a value of the wrong shape.
bool ReadStructured(const std::string& key, const json& v, configJson& c, std::string& why) {
    if (fields::SameKey(key, "pkg")) {
        if (v.is_null()) {
            c.pkg.reset();
            return true;
        }
        // The package reader takes text, so the parsed value is dumped again for it. On failure it
        // supplies the reason and c.pkg keeps its old value.
        auto list = JsonPackage::ReadPkgDataList(v.dump(), &why);
        if (!list) return false;
        c.pkg = std::move(*list);
        return true;
    }
    if (fields::SameKey(key, "apk_channel")) {
        if (v.is_null())
            c.apk_channel = "{}";
        else if (v.is_object())
            c.apk_channel = v.dump();
        else
            return why = "apk_channel is not an object", false;
        return true;
    }
    // ABTest
    c.ABTest.clear();
    if (v.is_null()) return true;
    // The comma expression stores the reason first, then returns false. By now the old experiments
    // are already cleared, so a failure leaves c partly changed; callers therefore pass an object
    // they can throw away.
    if (!v.is_object()) return why = "ABTest is not an object", false;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!it.value().is_object()) return why = "ABTest." + it.key() + " is not an object", false;
        std::string bad;
        auto e = ABData::FromJson(it.value().dump(), &bad);
        if (!e) return why = "ABTest." + it.key() + ": " + bad, false;
        // ABTest is replaced as a whole, not merged: an experiment missing from the new value is
        // gone afterwards.
        c.ABTest[it.key()] = std::move(*e);
    }
    return true;
}

// ReadStructured takes a key that is neither pkg nor apk_channel to be ABTest, so this test must
// come before it. A new structured key needs its own branch there as well as a place here.
bool IsStructured(const std::string& key) {
    return fields::SameKey(key, "pkg") || fields::SameKey(key, "apk_channel") ||
           fields::SameKey(key, "ABTest");
}

// Structured keys are read as they are met; the rest are collected in one object and read together
// through kFields at the end. The first failure stops the reading.
bool ReadConfig(const json& doc, configJson& c, std::string& why) {
    if (!doc.is_object()) return why = "not a JSON object", false;
    json plain = json::object();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (IsStructured(it.key())) {
            if (!ReadStructured(it.key(), it.value(), c, why)) return false;
        } else {
            plain[it.key()] = it.value();
        }
    }
    return fields::ReadFields(plain, c, kFields, &why);
}

}  // namespace

// Returns a reference into the current World's service, so assigning to it changes the value for
// that World. A World must be current.
std::string& configJson::lan_sys() {
    return eng::World::Current()->Service<Statics>().lan_sys;
}
int& configJson::gAutoSaveTime() {
    return eng::World::Current()->Service<Statics>().gAutoSaveTime;
}

// An absent pkg is written as null, which ReadStructured reads back as absent.
std::string configJson::ToJson() const {
    json doc = json::object();
    fields::WriteFields(doc, *this, kFields);
    if (pkg) {
        json list = json::array();
        for (const auto& d : pkg->pkgdatas)
            list.push_back({{"n", d.n}, {"dir", d.dir}, {"v", d.v}, {"file", d.file}});
        doc["pkg"] = {{"pkgver", pkg->pkgver}, {"pkgdatas", list}};
    } else {
        doc["pkg"] = nullptr;
    }
    // The channel block is held as text, so it is parsed again to nest as an object rather than as
    // a quoted string. With exceptions off, bad text gives a discarded value, written as an empty
    // object.
    doc["apk_channel"] = json::parse(apk_channel, nullptr, false);
    if (doc["apk_channel"].is_discarded()) doc["apk_channel"] = json::object();
    json ab = json::object();
    // This parse throws on bad text, so it relies on ABData::ToJson giving valid JSON.
    for (const auto& [name, experiment] : ABTest) ab[name] = json::parse(experiment.ToJson());
    doc["ABTest"] = ab;
    return doc.dump();
}

// The value must be JSON text: a string needs its own quotes, and bare text such as abc is
// refused. The change is made on a copy that replaces this object only on success.
bool configJson::SetField(const std::string& name, const std::string& valueJson) {
    json value = json::parse(valueJson, nullptr, false);
    if (value.is_discarded()) return false;
    configJson copy = *this;
    std::string why;
    if (IsStructured(name)) {
        if (!ReadStructured(name, value, copy, why)) return false;
    } else {
        const auto* f = fields::FindField(kFields, name);
        if (!f || !fields::SetField(value, copy, *f)) return false;
    }
    *this = std::move(copy);
    return true;
}

// c starts with the default values and is returned only if the whole document was read. Text that
// does not parse never reaches ReadConfig.
std::optional<configJson> initCdnConfig(const std::string& text, int isLocal) {
    json doc = json::parse(text, nullptr, false);
    configJson c;
    std::string why;
    if (doc.is_discarded())
        why = "text is not JSON";
    else if (ReadConfig(doc, c, why))
        return c;
    if (isLocal == 1) eng::Log::Error("CdnConfig error" + why);
    return std::nullopt;
}

}  // namespace ct
