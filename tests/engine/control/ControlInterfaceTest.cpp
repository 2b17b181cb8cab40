/*
 * Sends JSON command lines to a ControlInterface bound to a World and parses the reply to each,
 * checking its ok flag, error text and payload. Every test builds its own world and interface, so
 * frame counts and log indexes start afresh. Within a test they carry over from line to line, and
 * some checks depend on that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"

namespace {

using nlohmann::json;

TEST(ControlInterface, AnswersEachLineAndKeepsGoingAfterErrors) {
    eng::World w({.echoLog = false});
    eng::ControlInterface ctl(w);
    struct Case {
        const char* line;
        bool ok;
        const char* errorPart;
    };
    const Case cases[] = {
        {R"({"cmd":"advance","frames":5})", true, nullptr},
        {R"([1,2,3])", false, "malformed"},
        {R"({"nocmd":1})", false, "missing"},
        {R"({"cmd":"advance","frames":-1})", false, "out of range"},
        {R"({"cmd":"advance","seconds":"two"})", false, "needs"},
        {R"({"cmd":"focus"})", false, "focus needs"},
        {R"({"cmd":"state"})", true, nullptr},
    };
    // One interface answers all the lines in turn, so a refused line must leave it able to serve
    // the next one.
    for (const Case& c : cases) {
        json r = json::parse(ctl.HandleLine(c.line));
        EXPECT_EQ(r["ok"].get<bool>(), c.ok) << c.line;
        if (c.errorPart) {
            EXPECT_NE(r["error"].get<std::string>().find(c.errorPart), std::string::npos) << c.line;
        }
    }
    // Only the first line may move the clock. A count of 5 shows that the refused advances, -1
    // frames and "two" seconds, ran no frames before failing.
    EXPECT_EQ(w.clock().frameCount(), 5);
}

TEST(ControlInterface, GameCommandsAndStateSectionsPlugIn) {
    eng::World w({.echoLog = false});
    eng::ControlInterface ctl(w);
    int taps = 0;
    ctl.SetCommand("tap", [&](const json& cmd, json& reply, std::string& err) {
        if (!cmd.contains("object")) {
            err = "tap needs an object";
            return false;
        }
        ++taps;
        reply["tapped"] = cmd["object"];
        return true;
    });
    // The provider reads taps when the state is asked for, so it reports 1 although it was added
    // while the count was 0.
    ctl.AddStateProvider([&](json& s) { s["taps"] = taps; });
    json r = json::parse(ctl.HandleLine(R"({"cmd":"tap","object":"Griddle"})"));
    EXPECT_TRUE(r["ok"].get<bool>());
    EXPECT_EQ(r["tapped"], "Griddle");
    json s = json::parse(ctl.HandleLine(R"({"cmd":"state"})"));
    EXPECT_EQ(s["state"]["taps"], 1);
}

TEST(ControlInterface, LogCommandReturnsLinesSinceAnIndex) {
    eng::World w({.echoLog = false});
    eng::ControlInterface ctl(w);
    eng::Log::Info("first");
    eng::Log::Error("second");
    json r = json::parse(ctl.HandleLine(R"({"cmd":"log","since":1})"));
    ASSERT_EQ(r["lines"].size(), 1u);
    EXPECT_EQ(r["lines"][0]["text"], "second");
    EXPECT_EQ(r["lines"][0]["level"], "error");
    // Indexes count from zero: "first" is 0 and "second" is 1, so next is 2, the value to pass as
    // since to get only newer lines.
    EXPECT_EQ(r["next"], 2);
}

}  // namespace
