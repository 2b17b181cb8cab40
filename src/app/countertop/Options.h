// The desktop program's command line. Flags choose folders, the window and test settings;
// they never change a game rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;    // persistent data
    std::string assetsDir;  // streaming assets
    std::optional<uint64_t> seed;
    std::string now;  // "yyyy-MM-dd HH:mm:ss"
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::string control;      // file, or "-" for standard input
    std::string screenshots;  // the one folder screenshots go to; default <data>/screenshots
    int windowW = 1920, windowH = 1080;
    bool windowSet = false;
    bool fullscreen = false;
    std::string lang;
    std::string cdn;  // content endpoint base URL
    bool dev = false;
    bool autoplay = false;
    bool autoplayHuman = false;  // --autoplay human
    bool printState = false;     // the full snapshot at the end of a headless run
    std::string record;          // write the run as a replay to this file
    std::string replay;          // play this replay back headless and hold the run to it
    bool help = false;
    bool version = false;
};

// Parses argv. On a bad flag returns nullopt and sets error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
