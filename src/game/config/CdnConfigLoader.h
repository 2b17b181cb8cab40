// Chooses the remote configuration at start-up: the network answer, then the cached copy,
// then the built-in one. The request itself is the caller's (a routine awaiting eng::Http);
// these functions take its answer and the other sources and say what was chosen and why.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Http.h"
#include "engine/time/DateTime.h"
#include "game/config/configJson.h"

namespace ct {

// Time-out of the configuration request.
constexpr double kCdnConfigTimeoutSeconds = 10.0;

// Where the built-in copies live below the streaming-assets folder: text assets ("game",
// "foodSpriteName") as text/<name>.json, the deployment settings as content-settings.json.
std::string BuiltInTextPath(const std::string& streamingAssets, const std::string& name);
std::optional<std::string> ReadBuiltInText(const std::string& streamingAssets,
                                           const std::string& name);
// Reads and applies content-settings.json; a missing file leaves every endpoint empty.
bool LoadContentSettings(const std::string& streamingAssets);

// The preference store as this step needs it; the game wires eng::Preferences in.
struct PreferenceAccess {
    std::function<std::string(const std::string&)> get;  // "" when missing
    std::function<void(const std::string&, const std::string&)> set;
};

struct CdnConfigSources {
    std::function<std::string()> readCache;                   // configuration cache text or ""
    std::function<void(const std::string&)> writeCache;       // stores the cache text
    std::function<std::optional<std::string>()> readBuiltIn;  // built-in text asset "game"
    std::function<std::string()> channelName;                 // the distribution channel
    eng::DateTime deviceNow;                                  // the device's local time now
    eng::DateTime gameDate;                                   // the game date (fall-back)
};

// How the server-anchored clock is to be set: time type 1 from the answer's "Date" header,
// 0 from the device clock.
struct ServerClockSetting {
    int timeType = 0;
    eng::DateTime time;
};

struct CdnConfigResult {
    bool ok = false;
    std::optional<configJson> config;
    std::string source;  // "network", "cache", "built-in"; empty when nothing was accepted
    std::optional<ServerClockSetting> clock;  // set whenever the request succeeded
    std::vector<std::string> log;             // the lines logged while choosing
};

// The deployment settings file of the streaming-assets folder: {"resUrl", "webUrl",
// "officeNetPrefix", "testServerHost", "maxDownloadBytes"}. False (settings unchanged) when it is
// malformed.
bool ApplyContentSettings(const std::string& text);

// lan_sys from the preference "lan_sys", or lang + "_android" written there at once.
void SettleLanSys(const PreferenceAccess& prefs, const std::string& lang);

// Steps before the request: settles lan_sys, sets the working address from the built-in base
// and returns the request address (logged "LoadCdnConfig====" + address). Empty when no
// content base is configured: the network step then fails at once.
std::string BeginLoadCdnConfig(const PreferenceAccess& prefs, const std::string& lang,
                               const std::string& ConfigCdnVer);

// The steps after the request. response is none when no request could be made. On success
// the chosen configuration's settings are applied (auto-save interval, endpoints, channel).
CdnConfigResult FinishLoadCdnConfig(const std::string& url,
                                    const std::optional<eng::HttpResponse>& response,
                                    const CdnConfigSources& sources);

// The settings a chosen configuration brings: auto-save interval, endpoints, channel block.
void ApplyAcceptedConfig(configJson& config, const CdnConfigSources& sources);
// The built-in copy with its settings applied, when it passes the tests of a stored copy: what
// start-up falls back to when no package of another configuration's version can be had.
std::optional<configJson> AcceptBuiltInConfig(const CdnConfigSources& sources);

// Both halves with a synchronous fetch (tests, tools).
CdnConfigResult LoadCdnConfigWith(
    const PreferenceAccess& prefs, const std::string& lang, const std::string& ConfigCdnVer,
    const std::function<std::optional<eng::HttpResponse>(const std::string&)>& fetch,
    const CdnConfigSources& sources);

// An HTTP date ("Wed, 23 Dec 2026 07:48:47 GMT") as device local time.
std::optional<eng::DateTime> ParseHttpDate(std::string_view text);

// A transfer that completed with a success status.
bool HttpSucceeded(const std::optional<eng::HttpResponse>& response);
std::string HttpErrorText(const std::optional<eng::HttpResponse>& response);

}  // namespace ct
