/*
 * Converts a recorded run between its structs and lines of JSON. To write, the caller asks for the
 * header line and then one line per entry. To read, ParseReplay takes the first line that is not
 * blank as the header and the rest as entries, and gives up at the first one it cannot use.
 * Settings, commands and content stay JSON text inside the structs, so users of the header need no
 * JSON types; they are parsed when written and dumped when read.
 */
#include "engine/control/ReplayFile.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/File.h"

namespace eng {

using nlohmann::json;

namespace {

std::string Dump(const json& j) {
    // Compact, so the result stays on one line, and invalid UTF-8 is replaced where a plain dump
    // would throw. Keys come out sorted: {"seconds":3,"cmd":"advance"} becomes
    // {"cmd":"advance","seconds":3}.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool ReadHeader(const json& j, ReplayHeader& h, std::string& error) {
    if (!j.is_object() || !j.contains("replay")) {
        error = "not a recording: its first line has no \"replay\"";
        return false;
    }
    // Compared before the other fields are looked at, so a recording of another format is reported
    // as such and not as one with missing fields.
    if (j["replay"] != kReplayFormat) {
        error = "a recording of format " + Dump(j["replay"]) + "; this program reads format " +
                std::to_string(kReplayFormat);
        return false;
    }
    auto seed = j.find("seed");
    auto now = j.find("now");
    auto screen = j.find("screen");
    auto every = j.find("hashEvery");
    // Everything is checked before anything is stored, so a refused header leaves h as it was. The
    // seed must be a whole number without a sign: -1 and 7.0 are both refused.
    if (seed == j.end() || !seed->is_number_unsigned() || now == j.end() || !now->is_string() ||
        screen == j.end() || !screen->is_array() || screen->size() != 2 ||
        !(*screen)[0].is_number_integer() || !(*screen)[1].is_number_integer() ||
        every == j.end() || !every->is_number_integer() || every->get<int>() < 1) {
        error = "the header needs \"seed\", \"now\", \"screen\": [w, h] and \"hashEvery\"";
        return false;
    }
    h.seed = seed->get<uint64_t>();
    h.now = now->get<std::string>();
    h.screenWidth = (*screen)[0].get<int>();
    h.screenHeight = (*screen)[1].get<int>();
    h.hashEvery = every->get<int>();
    // Settings may be left out and then read as "{}".
    h.settings = Dump(j.value("settings", json::object()));
    return true;
}

bool ReadEntry(const json& j, ReplayEntry& e, std::string& error) {
    // On a value that is not an object, find gives end(), so the lookup may come before the type
    // test.
    auto frame = j.find("frame");
    if (!j.is_object() || frame == j.end() || !frame->is_number_integer() ||
        frame->get<int64_t>() < 0) {
        error = "a line without its \"frame\"";
        return false;
    }
    e.frame = frame->get<int64_t>();
    using K = ReplayEntry::Kind;
    // Fills the kind and the text only when the key is there and otherwise leaves the entry alone,
    // so calls can be chained. A string is taken without its quotes; any other value is kept as
    // JSON text.
    auto text = [&](const char* key, K kind) {
        auto it = j.find(key);
        if (it == j.end()) return false;
        e.kind = kind;
        e.text = it->is_string() ? it->get<std::string>() : Dump(*it);
        return true;
    };
    if (j.contains("cmd") || j.contains("input")) {
        const json& c = j.contains("cmd") ? j["cmd"] : j["input"];
        if (!c.is_object() || !c.contains("cmd")) {
            error = "a command that is not a command object";
            return false;
        }
        text(j.contains("cmd") ? "cmd" : "input", j.contains("cmd") ? K::Command : K::Input);
        return true;
    }
    if (text("failed", K::Failed)) {
        auto n = j.find(j.contains("input") ? "input" : "command");
        e.ofInput = j.contains("input");
        if (n == j.end() || !n->is_number_integer() || n->get<int>() < 1) {
            error = "\"failed\" needs the number of its \"command\" or \"input\"";
            return false;
        }
        e.number = n->get<int>();
        return true;
    }
    // The first of these keys that the line holds decides its kind, and the calls after it do not
    // run.
    if (text("hash", K::Hash) || text("end", K::End) || text("content", K::Content)) return true;
    // Only the line's own keys are seen here: the "screen" of a touch sits inside its "input"
    // object and does not make the line a change of screen size.
    if (auto s = j.find("screen"); s != j.end()) {
        if (!s->is_array() || s->size() != 2 || !(*s)[0].is_number_integer() ||
            !(*s)[1].is_number_integer()) {
            error = "\"screen\" needs [w, h]";
            return false;
        }
        e.kind = K::Screen;
        e.width = (*s)[0].get<int>();
        e.height = (*s)[1].get<int>();
        return true;
    }
    // An unknown line fails the whole recording, since skipping it could drop something the run
    // depended on.
    error = "a line of no known kind";
    return false;
}

}  // namespace

// Written with their keys in this order (the frame first), easier to read than sorted.
std::string ReplayHeaderLine(const ReplayHeader& h) {
    // The settings must be valid JSON, since a failed parse is not reported here. The line comes
    // back without a line break, which the caller adds.
    nlohmann::ordered_json j = {
        {"replay", kReplayFormat},
        {"seed", h.seed},
        {"now", h.now},
        {"screen", {h.screenWidth, h.screenHeight}},
        {"hashEvery", h.hashEvery},
        {"settings", nlohmann::ordered_json::parse(h.settings, nullptr, false)}};
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ReplayEntryLine(const ReplayEntry& e) {
    nlohmann::ordered_json j = {{"frame", e.frame}};
    using K = ReplayEntry::Kind;
    switch (e.kind) {
        case K::Command:
            // Parsed so that the command is nested as an object and not written as a quoted
            // string; the ordered type keeps the keys in the order of the text.
            j["cmd"] = nlohmann::ordered_json::parse(e.text, nullptr, false);
            break;
        case K::Input:
            j["input"] = nlohmann::ordered_json::parse(e.text, nullptr, false);
            break;
        case K::Failed:
            j["failed"] = e.text;
            j[e.ofInput ? "input" : "command"] = e.number;
            break;
        case K::Hash:
            j["hash"] = e.text;
            break;
        case K::Screen:
            j["screen"] = {e.width, e.height};
            break;
        case K::Content:
            j["content"] = nlohmann::ordered_json::parse(e.text, nullptr, false);
            break;
        case K::End:
            j["end"] = e.text;
            break;
    }
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Replay> ParseReplay(const std::string& text, std::string& error) {
    Replay r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        // Blank lines are counted too, so the number in an error matches what an editor shows.
        ++number;
        // Including \r lets the blank lines of a file with Windows line ends pass.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        json j = json::parse(line, nullptr, false);
        std::string why;
        bool ok = !j.is_discarded();
        if (!ok) why = "not JSON";
        if (ok && !header) {
            ok = ReadHeader(j, r.header, why);
            header = true;
        } else if (ok) {
            ReplayEntry e;
            ok = ReadEntry(j, e, why);
            // Equal frames are fine, as several things can happen in one: a tap at 180 and its
            // failure at 180. A line for 179 after them is refused.
            if (ok && !r.entries.empty() && e.frame < r.entries.back().frame) {
                ok = false;
                why = "frame " + std::to_string(e.frame) + " after frame " +
                      std::to_string(r.entries.back().frame);
            }
            if (ok) r.entries.push_back(std::move(e));
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
    }
    // Reached with no header only when the text is empty or blank. A recording without an end
    // entry is accepted; the caller has to look for one if it matters.
    if (!header) {
        error = "an empty recording";
        return std::nullopt;
    }
    return r;
}

std::optional<Replay> ReadReplay(const std::string& path, std::string& error) {
    auto text = File::ReadAll(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // Errors from here on carry a line number but not the path, so a caller that wants both must
    // add the path.
    return ParseReplay(*text, error);
}

}  // namespace eng
