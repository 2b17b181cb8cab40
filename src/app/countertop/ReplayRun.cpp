/*
 * Writes a run's options as the JSON text of a recording's header, reads that text back into the
 * options of a playback, and picks the data folder for both. ReplaySettingsJson and
 * ApplyReplaySettings must keep the same keys and autoplay words, or a playback starts a different
 * game. ApplyReplaySettings has to run before the World is built, because the seed, clock and
 * screen size come from the options it fills.
 */
#include "ReplayRun.h"

#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

namespace app {

using nlohmann::json;
namespace fs = std::filesystem;

std::string ReplaySettingsJson(const Options& o, const RunSettings& run) {
    json s = {{"version", CT_VERSION},
              {"systemLanguage", run.systemLanguage},
              {"language", run.language},
              {"autoplay", !o.autoplay       ? "off"
                           : o.autoplayHuman ? "human"
                                             : "instant"},
              {"dev", o.dev}};
    return s.dump();
}

bool ApplyReplaySettings(const eng::ReplayHeader& h, Options& o, RunSettings& run,
                         std::string& error) {
    // With exceptions off, text that is not JSON gives a discarded value, which fails the object
    // test below like any other bad header.
    json s = json::parse(h.settings, nullptr, false);
    if (!s.is_object() || !s.contains("systemLanguage") || !s["systemLanguage"].is_string()) {
        error = "the recording's settings lack the language";
        return false;
    }
    o.seed = h.seed;
    o.now = h.now;
    o.windowW = h.screenWidth;
    o.windowH = h.screenHeight;
    o.windowSet = true;
    o.headless = true;
    // "human" sets both flags, "instant" only the first; a missing key counts as "off".
    const std::string autoplay = s.value("autoplay", "off");
    o.autoplay = autoplay != "off";
    o.autoplayHuman = autoplay == "human";
    o.dev = s.value("dev", false);
    run.systemLanguage = s["systemLanguage"].get<std::string>();
    run.language = s.value("language", "");
    return true;
}

std::string RecordedVersion(const eng::ReplayHeader& h) {
    json s = json::parse(h.settings, nullptr, false);
    return s.is_object() ? s.value("version", "") : "";
}

FreshDataFolder::~FreshDataFolder() {
    std::error_code ec;
    if (temporary_) fs::remove_all(path_, ec);
}

bool FreshDataFolder::Make(const std::string& given, std::string& error) {
    std::error_code ec;
    if (!given.empty()) {
        if (fs::exists(given, ec) && !fs::is_empty(given, ec)) {
            error = "--data-dir " + given +
                    " holds files: a recording and its playback start from a new player in an "
                    "empty folder";
            return false;
        }
        path_ = given;
        return true;
    }
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder: " + ec.message();
        return false;
    }
    // mkdtemp replaces the six X's in place, so afterwards name holds the folder really made.
    std::string name = (base / "countertop-replay-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
        error = "cannot make a temporary data folder in " + base.string();
        return false;
    }
    path_ = name;
    // Set only on this path, so the destructor leaves a folder given by --data-dir alone.
    temporary_ = true;
    return true;
}

}  // namespace app
