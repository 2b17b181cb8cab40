/*
 * Decides which experiment bucket the player belongs to and rewrites the configuration
 * accordingly. assignExperiments walks the configured experiments; an open one goes through init,
 * which turns the player id into a digit, the digit into a bucket by weight, stores a changed
 * bucket in the device record and then lets setNewConfig apply that bucket's overrides. Since an
 * override can replace the very map of experiments being walked, entries are looked up again by
 * name instead of being held across that step. The configuration, version, channel and analytics
 * are reached through ABHooks of the current World.
 */
#include "game/config/ABData.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/config/JsonFields.h"
#include "game/config/configJson.h"
#include "game/core/CFunc.h"
#include "game/core/Fun.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"

namespace ct {

namespace {

// Document order matters: overrides apply in the order they are written.
using json = nlohmann::ordered_json;

// Shared by FromJson and ToJson, so a field added here is both read and written. The "ab" key is
// handled apart from it because its values are kept as raw JSON text.
const std::array<fields::Field<ABData>, 7> kFields{{
    {"open", &ABData::open},
    {"ver", &ABData::ver},
    {"channel", &ABData::channel},
    {"arg", &ABData::arg},
    {"stime", &ABData::stime},
    {"etime", &ABData::etime},
    {"ver_ab", &ABData::ver_ab},
}};

struct ChannelCache {
    bool asked = false;
    std::string name;
};

// Keeps empty parts and does not trim: "a,,b" gives three parts and an empty text gives one empty
// part. Callers that treat empty as "all" must test for it before splitting.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool Contains(const std::vector<std::string>& parts, const std::string& s) {
    return std::find(parts.begin(), parts.end(), s) != parts.end();
}

// Gives an empty name while there is no World or no hook. Once the hook has answered, its answer
// is kept for this World, even if it was empty.
std::string HostChannel() {
    eng::World* w = eng::World::Current();
    if (!w) return "";
    auto& cache = w->Service<ChannelCache>();
    const ABHooks& h = ABHooks::inst();
    if (!cache.asked && h.channelName) {  // asked once the host is there to answer
        cache.name = h.channelName();
        cache.asked = true;
    }
    return cache.name;
}

// The pointer leads into the configuration's own map, so it must not be kept across anything that
// changes the experiments.
const ABData* Experiment(ABKeys key) {
    const ABHooks& h = ABHooks::inst();
    configJson* config = h.config ? h.config() : nullptr;
    if (!config) return nullptr;
    auto it = config->ABTest.find(ABKeysName(key));
    return it == config->ABTest.end() ? nullptr : &it->second;
}

void ReportBucket(const std::string& key, const std::string& value) {
    const ABHooks& h = ABHooks::inst();
    if (h.SetABTest_User) {
        h.SetABTest_User(key, value);
        return;
    }
    eng::Log::Info("<color=#0000a0ff>ABTest---> Key : " + key + " , value : " + value + "</color>");
}

// A text the configuration's fields may take as well: the contents of a JSON string that are
// a number or a truth value ("30" for an integer field).
std::optional<std::string> UnquotedScalar(const json& v) {
    if (!v.is_string()) return std::nullopt;
    // Parsing without exceptions: ordinary text such as "abc" comes back discarded and yields
    // nothing, while "30" yields 30 and "true" yields true.
    json inner = json::parse(v.get<std::string>(), nullptr, false);
    if (inner.is_discarded() || !(inner.is_number() || inner.is_boolean())) return std::nullopt;
    return inner.dump();
}

}  // namespace

ABHooks& ABHooks::inst() {
    return eng::World::Current()->Service<ABHooks>();
}

std::optional<ABKeys> ParseABKeys(std::string_view name) {
    if (name == "ConfigAB") return ABKeys::ConfigAB;
    return std::nullopt;
}

std::string ABKeysName(ABKeys key) {
    switch (key) {
        case ABKeys::ConfigAB:
            return "ConfigAB";
    }
    return std::to_string(static_cast<int>(key));
}

std::string ABNumsName(int bucket) {
    static const char* kNames[] = {"a", "b", "c", "d", "e", "f", "g"};
    if (bucket == -1) return "noset";
    if (bucket >= 0 && bucket < 7) return kNames[bucket];
    return std::to_string(bucket);
}

// ---- stored buckets

int ABData::getAB(const UserData& device, ABKeys key) {
    auto it = device.ABTestData().find(ABKeysName(key));
    return it == device.ABTestData().end() ? -1 : it->second;
}

int ABData::getAB(ABKeys key) {
    const UserData* device = UserData::inst();
    return device ? getAB(*device, key) : -1;
}

int ABData::getAB(const std::string& key) {
    auto k = ParseABKeys(key);
    const UserData* device = UserData::inst();
    if (!device) return -1;
    // A known name goes through its enum value, any other is looked up as written, so buckets
    // stored under names without an enum value can still be read.
    if (k) return getAB(*device, *k);
    auto it = device->ABTestData().find(key);
    return it == device->ABTestData().end() ? -1 : it->second;
}

void ABData::setAB(UserData& device, ABKeys key, int value) {
    // Changes a copy and hands the whole map back through the setter, because the setter is what
    // marks the record for saving.
    auto buckets = device.ABTestData();
    buckets[ABKeysName(key)] = value;
    device.set_ABTestData(std::move(buckets));
}

void ABData::setAB(ABKeys key, int value) {
    if (UserData* device = UserData::inst()) setAB(*device, key, value);
}

// Reports the bare switch only; version, channel and dates are left to isOpen.
int ABData::getOpenValue(ABKeys key) {
    const ABData* e = Experiment(key);
    return e ? (e->open ? 1 : 0) : -1;
}

bool ABData::CheckUserABChanged(ABKeys key) {
    const ABData* e = Experiment(key);
    return e && e->UserABChanged;
}

// ---- assignment

bool ABData::isOpen() {
    if (!open) return false;
    const ABHooks& h = ABHooks::inst();
    const std::string verName = h.verName ? h.verName() : "";
    // With no version name from the host this filter is skipped, whereas an unknown channel is
    // still compared below and normally fails a channel list.
    if (!ver.empty() && !verName.empty()) {
        if (gArrVer.empty()) gArrVer = SplitCommas(ver);
        if (!Contains(gArrVer, verName)) return false;
    }
    if (!channel.empty()) {
        if (gArrChannel.empty()) gArrChannel = SplitCommas(channel);
        if (!Contains(gArrChannel, HostChannel())) return false;
    }
    if (stime.empty() && etime.empty()) return true;
    // A bound that is not given keeps its default, year 1 or year 9999, so one comparison serves
    // all cases. Both bounds are inclusive.
    if (!stime.empty()) gStartTime = CFunc::ObjToDateTime(stime);
    if (!etime.empty()) gEndTime = CFunc::ObjToDateTime(etime);
    const eng::DateTime now = Fun::Now();
    return !(now < gStartTime || now > gEndTime);
}

// The name's sum shifts the digit, so different experiments can split the same players
// differently. "ConfigAB" sums to 729, so an end number of 4 gives 733 and thus 3. The second
// modulo brings a negative remainder back into 0 to 9.
int ABData::getNewEnd(ABKeys key, int iENd) {
    int sum = 0;  // the names are ASCII: one UTF-16 code unit per byte
    for (char c : ABKeysName(key)) sum += static_cast<unsigned char>(c);
    return ((iENd + sum) % kBuckets + kBuckets) % kBuckets;
}

void ABData::init(configJson& config, ABKeys key, UserData& device) {
    const std::string name = ABKeysName(key);
    auto found = config.ABTest.find(name);
    if (found == config.ABTest.end()) return;
    ABData& e = found->second;

    const DB* db = DB::inst();
    const std::string uid = db && db->user ? db->user->uid() : "";
    const int v = getNewEnd(key, CFunc::Get_EndNumber(uid, 1));
    // No weights means no assignment: the stored bucket stays and no overrides are applied.
    if (e.arg.empty()) return;

    int s = 0, bucket = -1;
    const std::vector<std::string> weights = SplitCommas(e.arg);
    for (size_t i = 0; i < weights.size(); ++i) {
        const int w = CFunc::ObjToInt32(weights[i]);
        // Each weight covers the half-open range from s to s + w. With "3,3,4" digits 0 to 2 fall
        // in bucket 0, 3 to 5 in bucket 1 and 6 to 9 in bucket 2; a weight of 0 covers nothing.
        if (s <= v && v < s + w) {
            bucket = static_cast<int>(i);
            break;
        }
        s += w;
    }
    if (bucket < 0) return;  // the weights leave v uncovered: keep what was stored
    // A first assignment differs from the stored -1 and so counts as a change. An unchanged bucket
    // is neither saved nor reported again, but its overrides are still applied below, since they
    // alter only the configuration in memory.
    if (bucket != getAB(device, key)) {
        e.UserABChanged = true;
        setAB(device, key, bucket);
        ReportBucket(e.ab_StartWords + name, ABNumsName(bucket));
    }
    setNewConfig(config, key, device);  // may replace config.ABTest: `e` is not used after
}

void ABData::setNewConfig(configJson& config, ABKeys key, const UserData& device) {
    const std::string name = ABKeysName(key);
    auto found = config.ABTest.find(name);
    if (found == config.ABTest.end()) return;
    auto entry = found->second.ab.find(ABNumsName(getAB(device, key)));
    if (entry == found->second.ab.end()) return;
    const std::string text = entry->second;  // the experiment may go with the overrides
    eng::Log::Info(name + "__AB__" + text);
    const json overrides = json::parse(text, nullptr, false);
    if (!overrides.is_object()) return;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // The value is first offered as its own JSON text. If the field refuses it, a quoted
        // number or truth value is tried once more without quotes: "30" fits a text field at once
        // and an integer field on the second try.
        if (config.SetField(it.key(), it.value().dump())) continue;
        auto unquoted = UnquotedScalar(it.value());
        if (!unquoted || !config.SetField(it.key(), *unquoted)) break;
    }
}

void assignExperiments(configJson& config, UserData& device) {
    // The names are copied first because init may replace the map, which would invalidate an
    // iterator over it.
    std::vector<std::string> names;
    for (const auto& [name, experiment] : config.ABTest) names.push_back(name);
    for (const std::string& name : names) {
        auto key = ParseABKeys(name);
        if (!key) {
            eng::Log::Error("AB_ not find:" + name);
            continue;
        }
        auto it = config.ABTest.find(name);
        if (it == config.ABTest.end()) continue;  // an override took it away
        if (it->second.isOpen())
            ABData::init(config, *key, device);
        else
            ABData::setAB(device, *key, -1);
    }
}

void AssignExperiments(UserData& device) {
    const ABHooks& h = ABHooks::inst();
    if (configJson* config = h.config ? h.config() : nullptr) assignExperiments(*config, device);
}

// ---- JSON form

std::optional<ABData> ABData::FromJson(const std::string& text, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<ABData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("experiment is not an object");
    ABData d;
    json plain = json::object();
    const json* buckets = nullptr;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Separates the bucket block from the plain fields, so that the field reader does not have
        // to deal with a nested object.
        if (fields::SameKey(it.key(), "ab"))
            buckets = &it.value();
        else
            plain[it.key()] = it.value();
    }
    std::string error;
    if (!fields::ReadFields(plain, d, kFields, &error)) return fail(error);
    if (buckets && !buckets->is_null()) {
        if (!buckets->is_object()) return fail("ab is not an object");
        // A bucket entry that is no object is kept; it overrides nothing.
        for (auto it = buckets->begin(); it != buckets->end(); ++it)
            d.ab[it.key()] = it.value().dump();
    }
    return d;
}

std::string ABData::ToJson() const {
    json doc = json::object();
    fields::WriteFields(doc, *this, kFields);
    json buckets = json::object();
    for (const auto& [name, text] : ab) {
        json e = json::parse(text, nullptr, false);
        // Text that does not parse is written as null. Read back, it becomes the text null, which
        // is no object, so setNewConfig applies nothing from it.
        buckets[name] = e.is_discarded() ? json(nullptr) : e;
    }
    doc["ab"] = buckets;
    return doc.dump();
}

}  // namespace ct
