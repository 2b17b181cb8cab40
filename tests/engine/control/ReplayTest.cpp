/*
 * Records a short session of a small purse game to a file, plays it back, and checks that playback
 * reaches the same state hashes. Both sides build a fresh ToyGame, so the only things carried from
 * one to the other are the recording's text, its header and the content probe. RecordSession
 * produces that text, Lines and Text split it into JSON lines and join it again so a test can
 * alter a single line, and Play parses and runs the result. The last test needs no game: it gives
 * the parser broken files and checks which line it blames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/control/ControlInterface.h"
#include "engine/control/ReplayFile.h"
#include "engine/control/ReplayPlayer.h"
#include "engine/control/ReplayRecorder.h"
#include "engine/io/Checksum.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// A World with a tiny game behind the interface: "add" puts n into a purse and notes the
// frame; the state is the purse, that frame, the clock and the screen.
struct ToyGame {
    eng::World w{{.seed = 3, .echoLog = false}};
    eng::ControlInterface ctl{w};
    int purse = 0;
    // Stays -1 until the first "add" succeeds.
    int64_t addedAt = -1;
    std::function<void()> afterStep;  // a window's input between two frames

    // The callbacks capture this, so a ToyGame has to stay where it was built for as long as ctl
    // may call them.
    ToyGame() {
        ctl.SetCommand("add", [this](const json& cmd, json&, std::string& err) {
            if (!cmd.contains("n")) {
                err = "add needs n";
                return false;
            }
            purse += cmd["n"].get<int>();
            // Putting the frame into the state makes timing visible to the hash: 5 added at frame
            // 451 instead of 450 leaves the same purse but another addedAt.
            addedAt = w.clock().frameCount();
            return true;
        });
        ctl.AddStateProvider([this](json& s) {
            s["purse"] = purse;
            s["addedAt"] = addedAt;
            s["screen"] = {w.screenWidth(), w.screenHeight()};
        });
        // Hashes the same state that FillState gives to readers. The dump is stable because
        // nlohmann's objects keep their keys sorted.
        ctl.SetStateHash([this] {
            json s = json::object();
            ctl.FillState(s);
            return eng::Crc64Hex(s.dump());
        });
        ctl.SetStepper([this] {
            w.Step();
            // Runs after the step, so the callback sees the frame count that step ended on.
            // Playback leaves it unset, and inputs and resizes then come from the recording alone.
            if (afterStep) afterStep();
        });
    }
    json Run(const std::string& line) { return json::parse(ctl.HandleLine(line)); }
};

std::string Content(int version) {
    return json{{"tables", version}}.dump();
}

// Records the toy session: commands (one failing, one read), a window input inside an advance,
// a resize between two frames, and the content once it "loaded".
std::string RecordSession(const std::string& path) {
    ToyGame g;
    eng::ReplayHeader h;
    h.seed = 3;
    h.now = "2026-03-01 10:00:00";
    // Must exist before the first command, or that command would be absent from the recording.
    eng::ReplayRecorder rec(g.w, g.ctl, path, h);
    EXPECT_TRUE(rec.ok()) << rec.error();
    // Content appears once the frame count reaches 2, which is what puts the "2 content" line into
    // the expected list.
    rec.SetContentProbe([&g] { return g.w.clock().frameCount() >= 2 ? Content(1) : ""; });
    g.afterStep = [&] {
        // Frame 450 lies inside the second advance (400 to 900), so this input falls between two
        // frames of one running command.
        if (g.w.clock().frameCount() == 450) rec.Input({{"cmd", "add"}, {"n", 5}});
        if (g.w.clock().frameCount() == 700) g.w.SetScreenSize(1280, 720);
    };
    g.Run(R"({"cmd":"advance","frames":400})");
    g.Run(R"({"cmd":"add","n":2})");
    g.Run(R"({"cmd":"state"})");
    g.Run(R"({"cmd":"add"})");
    g.Run(R"({"cmd":"advance","frames":500})");
    // The end line has to be in the file before it is read back; a recording without its last line
    // is refused as cut short.
    rec.Finish();
    return *eng::File::ReadAll(path);
}

// Plays a recording's text on a new game. A contentVersion other than the recorded 1 stands for a
// game whose tables have changed since.
eng::ReplayOutcome Play(const std::string& text, int contentVersion = 1) {
    std::string error;
    auto replay = eng::ParseReplay(text, error);
    EXPECT_TRUE(replay) << error;
    // EXPECT_TRUE does not leave the function, so this return keeps the lines below from using an
    // empty result.
    if (!replay) return {};
    ToyGame g;
    // The screen size is part of the hashed state, so it must match the recording's before the
    // first frame is played.
    g.w.SetScreenSize(replay->header.screenWidth, replay->header.screenHeight);
    eng::ReplayPlayer player(g.w, g.ctl, *replay);
    player.SetContentProbe([&] { return Content(contentVersion); });
    return player.Play();
}

std::vector<json> Lines(const std::string& text) {
    std::vector<json> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(json::parse(l));
    return out;
}
// Undoes Lines: one compact JSON text per line, each with its newline, so an edited recording can
// be parsed again.
std::string Text(const std::vector<json>& lines) {
    std::string s;
    for (const json& l : lines) s += l.dump() + "\n";
    return s;
}

TEST(Replay, RecordsWhatActedAtItsFrameAndPlaysBackToTheSameHashes) {
    eng::test::TempDir dir;
    const std::string text = RecordSession(dir.path() + "/run.jsonl");
    auto lines = Lines(text);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0]["replay"], 1);
    EXPECT_EQ(lines[0]["seed"], 3);
    std::vector<std::string> kinds;
    // Starts at 1 to skip the header, which has no "frame". A line holding several of the keys
    // adds one entry for each, in the order of the key list.
    for (size_t i = 1; i < lines.size(); ++i) {
        const json& l = lines[i];
        for (const char* k : {"cmd", "input", "failed", "hash", "screen", "content", "end"})
            if (l.contains(k)) kinds.push_back(std::to_string(l["frame"].get<int>()) + " " + k);
    }
    // The read ("state") is left out; the failing "add" is followed by its failure; the input
    // and the resize come inside the second advance, the resize at the frame count it was set.
    const std::vector<std::string> want = {"0 cmd",    "2 content",  "300 hash", "400 cmd",
                                           "400 cmd",  "400 failed", "400 cmd",  "450 input",
                                           "600 hash", "700 screen", "900 hash", "900 end"};
    EXPECT_EQ(kinds, want) << text;

    const eng::ReplayOutcome out = Play(text);
    EXPECT_TRUE(out.ok) << out.message;
    // The two advances add up to 400 + 500 = 900 frames.
    EXPECT_EQ(out.frame, 900);
    EXPECT_EQ(out.hashesChecked, 4);
}

TEST(Replay, ADifferenceFailsAtTheFrameItShowsAndSaysWhat) {
    eng::test::TempDir dir;
    const auto lines = Lines(RecordSession(dir.path() + "/run.jsonl"));
    // Index of the first matching line. When there is none the test is marked failed, and 0 keeps
    // the later indexing within bounds.
    auto find = [&](const std::function<bool(const json&)>& pred) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (pred(lines[i])) return i;
        ADD_FAILURE() << "no such line";
        return size_t{0};
    };
    const size_t add =
        find([](const json& l) { return l.contains("cmd") && l["cmd"].contains("n"); });
    const size_t failing = find([](const json& l) {
        return l.contains("cmd") && l["cmd"]["cmd"] == "add" && !l["cmd"].contains("n");
    });
    const size_t input = find([](const json& l) { return l.contains("input"); });
    struct Case {
        const char* what;
        std::function<void(std::vector<json>&)> change;
        // Where playback must stop, which can be later than the altered line: a wrong state is
        // noticed only at the next hash.
        int64_t frame;
        const char* says;
    };
    // With n = 3 the purse ends at 3 + 5 = 8 instead of 7; the change is made at frame 400 and the
    // next hash is at 600, so it fails there. A command whose success or failure flips is caught
    // at once, at 400. The "add" is command 2 because the first advance is command 1.
    const Case cases[] = {
        {"one command changed", [&](auto& l) { l[add]["cmd"]["n"] = 3; }, 600,
         "game state differs"},
        {"a failure that now succeeds", [&](auto& l) { l[failing]["cmd"]["n"] = 1; }, 400,
         "succeeded; when recorded it failed: add needs n"},
        {"a success that now fails", [&](auto& l) { l[add]["cmd"].erase("n"); }, 400,
         "command 2 (frame 400, {\"cmd\":\"add\"}) failed: add needs n"},
        {"an input a frame late", [&](auto& l) { l[input]["frame"] = 451; }, 600,
         "game state differs"},
        {"cut short", [](auto& l) { l.pop_back(); }, 900, "cut short"},
    };
    for (const Case& c : cases) {
        // Each case edits its own copy, so the changes never add up.
        auto changed = lines;
        c.change(changed);
        const eng::ReplayOutcome out = Play(Text(changed));
        EXPECT_FALSE(out.ok) << c.what;
        EXPECT_EQ(out.frame, c.frame) << c.what << ": " << out.message;
        EXPECT_NE(out.message.find("frame " + std::to_string(c.frame) + ":"), std::string::npos)
            << c.what << ": " << out.message;
        EXPECT_NE(out.message.find(c.says), std::string::npos) << c.what << ": " << out.message;
    }
    // The recording is unaltered here; only the content differs. That is noticed at frame 2, where
    // the content line stands, long before the first hash at 300.
    const eng::ReplayOutcome other = Play(Text(lines), 2);
    EXPECT_FALSE(other.ok);
    EXPECT_EQ(other.frame, 2);
    EXPECT_NE(other.message.find("other content"), std::string::npos) << other.message;
}

TEST(Replay, AnUnusableFileIsRefusedWithItsLine) {
    const std::string header =
        R"({"replay":1,"seed":3,"now":"2026-03-01 10:00:00","screen":[1920,1080],"hashEvery":300})";
    struct Case {
        std::string text;
        // A part of the message, not all of it, so the wording after it is free to change.
        const char* says;
    };
    const Case cases[] = {
        {"", "empty"},
        {R"({"cmd":{"cmd":"advance"}})", "line 1: not a recording"},
        {R"({"replay":2,"seed":3})", "line 1: a recording of format 2"},
        {R"({"replay":1,"seed":-3,"now":"x","screen":[1,1],"hashEvery":300})",
         "line 1: the header"},
        {header + "\nnot json", "line 2: not JSON"},
        {header + "\n" + R"({"cmd":{"cmd":"advance"}})", "line 2: a line without its \"frame\""},
        {header + "\n" + R"({"frame":1,"cmd":"advance"})", "line 2: a command that is not"},
        {header + "\n" + R"({"frame":1,"failed":"x"})", "line 2: \"failed\" needs"},
        {header + "\n" + R"({"frame":5,"hash":"a"})" + "\n" + R"({"frame":4,"hash":"b"})",
         "line 3: frame 4 after frame 5"},
        {header + "\n" + R"({"frame":5,"what":1})", "line 2: a line of no known kind"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::ParseReplay(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
