// A recorded run as JSON lines: a header (seed, start date, virtual screen, how often the state
// is hashed, the program's settings), then in the order they happened every command that acted
// on the game with the frame it ran at, the input the window handed over, the content the game
// loaded, and the state hash every so many frames, closed by the end line and its hash.
//
//   {"replay":1,"seed":7,"now":"2026-03-01 10:00:00","screen":[1920,1080],"hashEvery":300,
//    "settings":{...}}
//   {"frame":0,"cmd":{"cmd":"advance","seconds":3}}
//   {"frame":2,"content":{"package":2,...}}
//   {"frame":180,"cmd":{"cmd":"tap","object":"X"}}
//   {"frame":180,"failed":"object is hidden: X","command":2}
//   {"frame":300,"hash":"0f3a..."}
//   {"frame":412,"input":{"cmd":"touch","finger":0,"phase":"began","screen":[960,540]}}
//   {"frame":413,"screen":[1280,720]}
//   {"frame":900,"end":"9c1d..."}
//
// "cmd" lines are the control stream's commands, replayed in order; "input" lines came from
// the window (its touches, keys and focus, also in the form of commands) and are replayed at
// their frame, even inside a running command. "failed" tells that the command (or "input")
// with that 1-based number failed when recorded, and why. "screen" is the virtual screen from
// that frame on. "content" is what the game read its content from, once it had loaded it: a
// recording made on other content cannot be played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

constexpr int kReplayFormat = 1;
constexpr int kReplayHashEvery = 300;  // frames: five seconds of game

struct ReplayHeader {
    uint64_t seed = 0;
    std::string now;  // the device clock at the start, "yyyy-MM-dd HH:mm:ss"
    int screenWidth = 1920;
    int screenHeight = 1080;
    int hashEvery = kReplayHashEvery;
    std::string settings = "{}";  // a JSON object: the program's own settings of the run
};

struct ReplayEntry {
    enum class Kind { Command, Input, Failed, Hash, Screen, Content, End };
    Kind kind = Kind::Command;
    int64_t frame = 0;
    // Command, Input, Content: JSON; Failed: the error; Hash, End: the hash
    std::string text;
    int number = 0;             // Failed: the command's (or input's) number, from 1
    bool ofInput = false;       // Failed: the number counts inputs
    int width = 0, height = 0;  // Screen
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayEntry> entries;
};

std::string ReplayHeaderLine(const ReplayHeader& header);
std::string ReplayEntryLine(const ReplayEntry& entry);
// Reads a recording; nullopt and the reason (with the line number) when it cannot be used.
std::optional<Replay> ReadReplay(const std::string& path, std::string& error);
std::optional<Replay> ParseReplay(const std::string& text, std::string& error);

}  // namespace eng
