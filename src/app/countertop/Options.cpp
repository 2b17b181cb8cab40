/*
 * Turns the command line into an Options value, or into an error message at the first word it
 * cannot accept. ParseOptions walks the words once, left to right; a flag sets a switch or
 * consumes the word after it, and numbers, dates and sizes are checked on the spot. Rules between
 * flags wait until the walk is over, so they hold in whatever order the flags were given. The help
 * text is separate from the parser.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "engine/time/DateTime.h"

namespace app {

// The same text is the manual page (help2man reads --help): options start their line with
// two spaces and a dash; a line ending in a colon after a blank line opens a section, whose
// text is indented.
const char* Usage() {
    // The parser does not read this text, so a flag added to ParseOptions has to be described here
    // by hand.
    return "Usage: countertop [OPTION]...\n"
           "Countertop, a casual restaurant time-management cooking game: guests order at the\n"
           "bar counter, you tap stations and guests, the cook walks there, cooks and serves.\n"
           "With a display it opens a window; without one (or with --headless) a run with no\n"
           "bounds is a short demo in which the bot plays the first level and tells how it went.\n"
           "\n"
           "Options:\n"
           "  --headless              run without a window (also when there is no display)\n"
           "  --data-dir DIR          persistent data (default $XDG_DATA_HOME/countertop)\n"
           "  --assets DIR            streaming assets (default: the installed share folder\n"
           "                          beside the program, else the build tree's assets)\n"
           "  --seed N                seed every random draw (and the player's id)\n"
           "  --now \"yyyy-MM-dd HH:mm:ss\"  set the device clock at start; it then runs on\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S simulated seconds\n"
           "  --control FILE|-        read JSON-line commands, answer JSON lines (in a window\n"
           "                          too: the game then advances only by command)\n"
           "  --screenshots DIR       the folder the screenshot command writes into (default\n"
           "                          <data>/screenshots); its paths are relative to it\n"
           "  --print-state           end a headless run with the full game state (JSON)\n"
           "  --record FILE           write the run as a replay: its seed, date and settings,\n"
           "                          every command and window input with its frame, and a\n"
           "                          hash of the game state every 300 frames (a new player,\n"
           "                          in an empty --data-dir or a temporary one)\n"
           "  --replay FILE           play a replay back headless (seed, date and settings\n"
           "                          from it); exit 1 naming the first frame that differs\n"
           "  --window WxH            window (or headless virtual screen) size; a window\n"
           "                          otherwise keeps the size and place it had last time\n"
           "  --fullscreen            start fullscreen (F11 toggles)\n"
           "  --lang CODE             interface language (zh, en), else the one chosen in the\n"
           "                          settings, else from the locale\n"
           "  --cdn URL               content endpoint for configuration and package\n"
           "  --autoplay [PACE]       let the bot play from the current level; PACE is instant\n"
           "                          (the default) or human (reacts in 0.6 s, one order at a\n"
           "                          time)\n"
           "  --dev                   enable developer aids\n"
           "  --help                  print this help and exit\n"
           "  --version               print the version and exit\n"
           "\n"
           "Control interface:\n"
           "  One JSON object per line in, one answer per line out: {\"cmd\":\"state\"} reads\n"
           "  the game state, {\"cmd\":\"advance\",\"frames\":N} steps it, {\"cmd\":\"tap\",...}\n"
           "  and {\"cmd\":\"click\",...} play, {\"cmd\":\"screenshot\",\"path\":P} takes a\n"
           "  picture; the README (share/doc/countertop) lists every command.\n"
           "\n"
           "Keys in the window:\n"
           "  Escape pauses or goes back, F11 toggles fullscreen, F12 saves a screenshot.\n";
}

namespace {
// Accepts a string only if the whole of it is the number: "12" passes, while "12x", " 12", "+12"
// and an empty string fail, and so does a value too large for T. With an unsigned T a minus sign
// fails too, which is why --seed needs no range test.
template <class T>
bool ParseNumber(const char* s, T& out) {
    const char* end = s + std::strlen(s);
    auto r = std::from_chars(s, end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// The flags that take any text as their value.
std::string* TextFlag(Options& o, const std::string& flag) {
    // Returns a pointer to the member to fill, or nullptr when the flag is not one of these. It
    // points into `o`, which must outlive its use.
    if (flag == "--data-dir") return &o.dataDir;
    if (flag == "--assets") return &o.assetsDir;
    if (flag == "--control") return &o.control;
    if (flag == "--screenshots") return &o.screenshots;
    if (flag == "--lang") return &o.lang;
    if (flag == "--cdn") return &o.cdn;
    if (flag == "--record") return &o.record;
    if (flag == "--replay") return &o.replay;
    return nullptr;
}
}  // namespace

namespace {
// A replay brings the run's settings with it; a recording must be playable offline.
bool CheckReplayFlags(const Options& o, const std::vector<std::string>& given, std::string& error) {
    if (!o.replay.empty()) {
        // Looks at the flags as typed rather than at their values, so --window counts even when it
        // asks for the default size. The message names the first match in this list, not on the
        // command line: with --seed 1 --record f it is --record.
        for (const char* f :
             {"--record", "--control", "--seed", "--now", "--window", "--lang", "--autoplay",
              "--cdn", "--dev", "--frames", "--seconds", "--fullscreen"})
            if (std::find(given.begin(), given.end(), f) != given.end()) {
                error =
                    std::string("--replay takes the run's settings from the recording: no ") + f;
                return false;
            }
    }
    if (!o.record.empty() && !o.cdn.empty()) {
        error = "--record plays the built-in content: no --cdn";
        return false;
    }
    return true;
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps `i` past the value so that the loop does not read it as a flag. The next word is
        // taken whatever it looks like: this lets "-" through for --control, and it makes
        // --data-dir --headless name a folder called --headless.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        // Values are skipped over and do not land in this list; CheckReplayFlags relies on that.
        given.push_back(a);
        if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--dev")
            o.dev = true;
        else if (a == "--autoplay") {
            // Without a pace word `i` stays put and the next word is read on its own: in
            // --autoplay --dev both take effect, while in --autoplay fast the word fast ends in
            // the unknown flag error.
            o.autoplay = true;
            // The pace is optional: a following word is taken only when it names one.
            if (i + 1 < argc &&
                (std::string(argv[i + 1]) == "human" || std::string(argv[i + 1]) == "instant"))
                o.autoplayHuman = std::string(argv[++i]) == "human";
        } else if (a == "--print-state")
            o.printState = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (std::string* text = TextFlag(o, a)) {
            if (!value(v)) return std::nullopt;
            *text = v;
        } else if (a == "--seed") {
            uint64_t s;
            // A missing value and a malformed one give the same message, as this one replaces what
            // value() set. `s` has no initial value and is read only after ParseNumber succeeded.
            if (!value(v) || !ParseNumber(v, s)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--frames") {
            int64_t n;
            // `n` is compared only once it has been parsed. Zero passes, and stays distinct from
            // no --frames at all because the member is a std::optional.
            if (!value(v) || !ParseNumber(v, n) || n < 0) {
                error = "--frames needs a number >= 0";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s;
            if (!value(v) || !ParseNumber(v, s) || s < 0) {
                error = "--seconds needs a number >= 0";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--now") {
            // The parsed date serves only as a check; the text itself is what is kept.
            if (!value(v) || !eng::DateTime::Parse(v)) {
                error = "--now needs \"yyyy-MM-dd HH:mm:ss\"";
                return std::nullopt;
            }
            o.now = v;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            std::string s = v;
            size_t x = s.find('x');
            int w = 0, h = 0;
            // The split is at the first x: 1280x720 gives 1280 and 720, while in 1280x720x2 the
            // second part is 720x2 and fails. A missing x is tested first, as the substr calls
            // rely on a found position. Each side may be at most 16384.
            if (x == std::string::npos || !ParseNumber(s.substr(0, x).c_str(), w) ||
                !ParseNumber(s.substr(x + 1).c_str(), h) || w < 320 || h < 240 || w > 16384 ||
                h > 16384) {
                error = "--window needs WxH, at least 320x240";
                return std::nullopt;
            }
            o.windowW = w;
            o.windowH = h;
            // Tells a size that was asked for from the default, even when both are 1920x1080.
            o.windowSet = true;
        } else {
            error = "unknown flag: " + a;
            return std::nullopt;
        }
    }
    if (!CheckReplayFlags(o, given, error)) return std::nullopt;
    return o;
}

}  // namespace app
