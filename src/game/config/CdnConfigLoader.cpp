/*
 * Obtains the remote configuration and puts it into force. BeginLoadCdnConfig settles the language
 * key and builds the address; the caller fetches it, and FinishLoadCdnConfig judges the reply,
 * falling back from network to cache to the built-in copy. The first one accepted is applied to
 * globalData and the static settings of configJson, and the log lines of the attempt travel with
 * the result. LoadCdnConfigWith runs the whole sequence with a given fetch function.
 * AcceptBuiltInConfig takes the built-in copy alone, without touching network or cache.
 */
#include "game/config/CdnConfigLoader.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "game/config/JsonFields.h"
#include "game/config/LogCapture.h"
#include "game/core/CFunc.h"
#include "game/core/globalData.h"

namespace ct {

namespace {

using nlohmann::json;

// Tries the exact key first, then compares each key with SameKey, so a map whose keys are spelled
// differently still answers. A missing header gives an empty text.
std::string HeaderOf(const eng::HttpResponse& r, const std::string& lowerName) {
    auto it = r.headers.find(lowerName);
    if (it != r.headers.end()) return it->second;
    for (const auto& [k, v] : r.headers)
        if (fields::SameKey(k, lowerName)) return v;
    return "";
}

// An empty part must count as absent, since find would report it in every text and an unset office
// prefix or test host would then match every address.
bool Contains(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

// Without a package version a configuration cannot start the game, and a cached one would
// stop every later offline start: it is neither taken nor cached.
bool NamesAPackage(const std::optional<configJson>& c, const char* source) {
    // A missing configuration passes without a log line, so callers have to check for one
    // themselves.
    if (!c || c->pkg) return true;
    eng::Log::Error(std::string("game.json without pkg refused (") + source + ")");
    return false;
}

// The three tests of a stored copy: not empty, carries "suc", parses, recent enough.
std::optional<configJson> AcceptStored(const std::string& text, const char* source) {
    if (text.empty() || text.find("\"suc\"") == std::string::npos) return std::nullopt;
    auto c = initCdnConfig(text, 0);
    // Stored copies must reach the minimum version; a network reply is not held to it.
    if (!c || c->ver < globalData::inst().allowMinVerGameJson) return std::nullopt;
    if (!NamesAPackage(c, source)) return std::nullopt;
    return c;
}

// A number in the channel block: its text read tolerantly, 0 when missing or not a number.
int BlockInt(const json& block, const char* key) {
    auto it = block.find(key);
    if (it == block.end() || it->is_null()) return 0;
    // Accepts both 12 and "12", because a string is read by its contents and anything else by its
    // JSON text.
    return CFunc::ObjToInt32(it->is_string() ? it->get<std::string>() : it->dump());
}

std::string BlockText(const json& block, const char* key) {
    auto it = block.find(key);
    if (it == block.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Picks the block named after the host's channel, or the block "0" when there is none. Without a
// usable block the configuration keeps its values; with one, all seven fields are overwritten, and
// a key missing from the block becomes 0 or empty.
void ApplyChannel(configJson& c, const CdnConfigSources& sources) {
    json channels = json::parse(c.apk_channel, nullptr, false);
    if (!channels.is_object() || channels.empty()) return;
    std::string name = sources.channelName ? sources.channelName() : "";
    eng::Log::Info("channel:==" + name);
    auto it = channels.find(name);
    if (it == channels.end()) it = channels.find("0");
    if (it == channels.end() || !it->is_object()) return;
    const json& block = *it;
    c.apkautoupdate = BlockInt(block, "apkautoupdate");
    c.apkvercode = BlockInt(block, "apkvercode");
    c.apkaddr = BlockInt(block, "apkaddr");
    c.ad_version = BlockInt(block, "ad_version");
    c.store_icon = BlockInt(block, "store_icon");
    c.apkurl = BlockText(block, "apkurl");
    c.apkver = BlockText(block, "apkver");
}

int MonthOf(std::string_view m) {
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        if (fields::SameKey(m, kMonths[i])) return i + 1;
    return 0;
}

}  // namespace

// Status 200 to 399 passes, so a redirect that reaches this point counts as success and its body
// is judged by the later tests.
bool HttpSucceeded(const std::optional<eng::HttpResponse>& r) {
    return r && r->ok && r->status >= 200 && r->status < 400;
}

// Meant for a reply that HttpSucceeded has turned down: it names the earliest failure, from no
// request at all, through a failed transfer, to the HTTP status.
std::string HttpErrorText(const std::optional<eng::HttpResponse>& r) {
    if (!r) return "no content endpoint configured";
    if (!r->ok) return r->error.empty() ? "request failed" : r->error;
    return "HTTP " + std::to_string(r->status);
}

// Reads a UTC date and returns it as device local time: on a device at UTC+8, 07:48:47 GMT becomes
// 15:48:47. Yields nothing for a malformed date or a zone other than GMT or UTC.
std::optional<eng::DateTime> ParseHttpDate(std::string_view s) {
    // "Wed, 23 Dec 2026 07:48:47 GMT"; the weekday is optional.
    size_t comma = s.find(',');
    if (comma != std::string_view::npos) s.remove_prefix(comma + 1);
    char mon[4] = {};
    int day = 0, year = 0, h = 0, mi = 0, se = 0;
    char zone[8] = {};
    std::string copy(s);
    // Six fields are enough because the zone may be missing. The widths 3 and 7 leave room for the
    // terminating zero in mon and zone and must change together with those arrays.
    if (std::sscanf(copy.c_str(), " %d %3s %d %d:%d:%d %7s", &day, mon, &year, &h, &mi, &se, zone) <
        6)
        return std::nullopt;
    int month = MonthOf(mon);
    // Second 60 is let through for leap seconds. Starting at 1970 also keeps -1, the error value
    // tested below, from being a valid time.
    if (!month || day < 1 || day > 31 || year < 1970 || year > 9999 || h > 23 || mi > 59 ||
        se > 60 || h < 0 || mi < 0 || se < 0)
        return std::nullopt;
    if (zone[0] && !fields::SameKey(zone, "GMT") && !fields::SameKey(zone, "UTC"))
        return std::nullopt;
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = h;
    utc.tm_min = mi;
    utc.tm_sec = se;
    // timegm reads the fields as UTC; mktime would take them as local time and shift the result by
    // the zone offset.
    std::time_t t = timegm(&utc);
    std::tm local{};
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &local)) return std::nullopt;
    return eng::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min, local.tm_sec);
}

// All or nothing: values are collected in a copy of globalData that replaces the original only at
// the end, so a bad entry leaves the current settings untouched. Missing and null keys keep their
// present value.
bool ApplyContentSettings(const std::string& text) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    globalData next = globalData::inst();
    for (auto [key, field] : {std::pair{"resUrl", &next._resUrl},
                              {"webUrl", &next._webUrl},
                              {"officeNetPrefix", &next.officeNetPrefix},
                              {"testServerHost", &next.testServerHost}}) {
        auto it = doc.find(key);
        if (it == doc.end() || it->is_null()) continue;
        if (!it->is_string()) return false;
        *field = it->get<std::string>();
    }
    if (auto it = doc.find("maxDownloadBytes"); it != doc.end() && !it->is_null()) {
        // Refuses zero, negative numbers, fractions and text, so the download limit is always a
        // positive whole number.
        if (!it->is_number_unsigned() || it->get<uint64_t>() == 0) return false;
        next.maxDownloadBytes = static_cast<size_t>(it->get<uint64_t>());
    }
    globalData::inst() = std::move(next);
    return true;
}

// The name comes without folder or extension: "game" leads to text/game.json.
std::string BuiltInTextPath(const std::string& streamingAssets, const std::string& name) {
    return eng::File::Join(streamingAssets, "text/" + name + ".json");
}

std::optional<std::string> ReadBuiltInText(const std::string& streamingAssets,
                                           const std::string& name) {
    return eng::File::ReadAll(BuiltInTextPath(streamingAssets, name));
}

bool LoadContentSettings(const std::string& streamingAssets) {
    const std::string path = eng::File::Join(streamingAssets, "content-settings.json");
    auto text = eng::File::ReadAll(path);
    if (!text) return true;  // no settings: no network content
    if (ApplyContentSettings(*text)) return true;
    eng::Log::Error("content settings unreadable: " + path);
    return false;
}

// The key is fixed on the first start and then read back, so a later change of lang does not alter
// it as long as the preference is stored.
void SettleLanSys(const PreferenceAccess& prefs, const std::string& lang) {
    std::string stored = prefs.get ? prefs.get("lan_sys") : "";
    if (stored.empty()) {
        stored = lang + "_" + globalData::inst().ResForder;
        if (prefs.set) prefs.set("lan_sys", stored);
    }
    configJson::lan_sys() = stored;
}

std::string BeginLoadCdnConfig(const PreferenceAccess& prefs, const std::string& lang,
                               const std::string& ConfigCdnVer) {
    // Has to come first, because setResUrl below takes the key it settles.
    SettleLanSys(prefs, lang);
    globalData& g = globalData::inst();
    // Without a content address the game runs on stored copies: the empty result tells
    // LoadCdnConfigWith to skip the fetch.
    if (g.defaultResUrl().empty()) {
        g._nowResUrl.clear();
        return "";
    }
    g.setResUrl(g.defaultResUrl(), configJson::lan_sys());
    // The version goes into the query, so a new version asks for a new address and does not get a
    // reply cached under the old one.
    std::string url = g.resUrl() + "/game.json?t=" + ConfigCdnVer;
    eng::Log::Info("LoadCdnConfig====" + url);
    return url;
}

namespace {
CdnConfigResult Choose(const std::string& url, const std::optional<eng::HttpResponse>& response,
                       const CdnConfigSources& sources);
}  // namespace

CdnConfigResult FinishLoadCdnConfig(const std::string& url,
                                    const std::optional<eng::HttpResponse>& response,
                                    const CdnConfigSources& sources) {
    // Must be opened before Choose runs, so that the messages about refused sources end up in the
    // result.
    LogCapture capture;
    CdnConfigResult result = Choose(url, response, sources);
    result.log = capture.Lines();
    return result;
}

namespace {
// Tries each source only if the ones before it gave no configuration. The clock is decided from
// the reply's header before the body is looked at, so a reply with an unusable body still sets it,
// while a failed request leaves it alone.
CdnConfigResult Choose(const std::string& url, const std::optional<eng::HttpResponse>& response,
                       const CdnConfigSources& sources) {
    CdnConfigResult result;
    globalData& g = globalData::inst();
    if (!HttpSucceeded(response)) {
        eng::Log::Error("Http获取远程参数返回失败了" + HttpErrorText(response));
    } else {
        std::string date = HeaderOf(*response, "date");
        // The server's date is used only for addresses that contain neither the office prefix nor
        // the test host; those, and replies without a date, run on the device clock. A date that
        // cannot be read falls back to gameDate, still with the setting 1.
        if (!Contains(url, g.officeNetPrefix) && !Contains(url, g.testServerHost) &&
            !date.empty()) {
            eng::DateTime at = ParseHttpDate(date).value_or(sources.gameDate);
            result.clock = ServerClockSetting{1, at};
            eng::Log::Info("serverTime:" + at.ToString() + "?t=" + date);
        } else {
            result.clock = ServerClockSetting{0, sources.deviceNow};
        }
        const std::string& text = response->body;
        // The quoted word is a cheap first test that turns away replies such as an HTML error page
        // before they are parsed.
        if (text.find("\"suc\"") == std::string::npos) {
            eng::Log::Error("Http获取远程参数请求失败");
        } else if (auto c = initCdnConfig(text, 1); c && NamesAPackage(c, "network")) {
            result.config = std::move(c);
            result.source = "network";
            // Only a configuration whose state is "suc" is cached, though another one may still be
            // used for this start. It is written before ApplyAcceptedConfig runs, so the cache
            // holds it without the channel's values and a later start can apply its own channel.
            if (result.config->state == "suc" && sources.writeCache)
                sources.writeCache(result.config->ToJson());
        }
    }
    if (!result.config) {
        if (auto c = AcceptStored(sources.readCache ? sources.readCache() : "", "cache")) {
            result.config = std::move(c);
            result.source = "cache";
        }
    }
    if (!result.config) {
        eng::Log::Error("读取本地缓存失败，开始尝试读取本地存储");
        auto builtIn = sources.readBuiltIn ? sources.readBuiltIn() : std::nullopt;
        if (auto c = AcceptStored(builtIn.value_or(""), "built-in")) {
            result.config = std::move(c);
            result.source = "built-in";
        }
    }
    // With every source refused the result goes back without ok or a configuration, and globalData
    // keeps what BeginLoadCdnConfig set.
    if (!result.config) return result;
    ApplyAcceptedConfig(*result.config, sources);
    result.ok = true;
    return result;
}
}  // namespace

// Changes c as well as the global settings, since the channel block is merged into it. Empty
// addresses and a save time below 10 leave the current values in force.
void ApplyAcceptedConfig(configJson& c, const CdnConfigSources& sources) {
    globalData& g = globalData::inst();
    if (c.saveTime >= 10) configJson::gAutoSaveTime() = c.saveTime;
    // Replaces the address set in BeginLoadCdnConfig, with the same language key, so later content
    // comes from the host the configuration names.
    if (!c.cdnUrl.empty()) g.setResUrl(c.cdnUrl, configJson::lan_sys());
    if (!c.webUrl.empty()) g.setWebUrl(c.webUrl);
    ApplyChannel(c, sources);
}

std::optional<configJson> AcceptBuiltInConfig(const CdnConfigSources& sources) {
    auto text = sources.readBuiltIn ? sources.readBuiltIn() : std::nullopt;
    auto c = AcceptStored(text.value_or(""), "built-in");
    if (c) ApplyAcceptedConfig(*c, sources);
    return c;
}

CdnConfigResult LoadCdnConfigWith(
    const PreferenceAccess& prefs, const std::string& lang, const std::string& ConfigCdnVer,
    const std::function<std::optional<eng::HttpResponse>(const std::string&)>& fetch,
    const CdnConfigSources& sources) {
    LogCapture capture;
    std::string url = BeginLoadCdnConfig(prefs, lang, ConfigCdnVer);
    std::optional<eng::HttpResponse> response;
    // A skipped fetch leaves the response empty, which FinishLoadCdnConfig treats like a failed
    // request and answers from the stored copies.
    if (!url.empty() && fetch) response = fetch(url);
    CdnConfigResult result = FinishLoadCdnConfig(url, response, sources);
    // Replaces the log gathered inside FinishLoadCdnConfig with that of the outer capture, which
    // was already open while the address was built.
    result.log = capture.Lines();
    return result;
}

}  // namespace ct
