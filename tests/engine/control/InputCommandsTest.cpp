/*
 * Drives a small scene through text commands, as an outside controller would, and checks what the
 * simulated fingers reach. A command line goes to the control interface, touches enter the world's
 * input, and either a button's listener or the tap gesture's callback records the result. A
 * command for a tap or click only begins the touch, so tests send "advance" to run the frames it
 * needs before they look at the records, while "press" runs its own frames. Replies are JSON with
 * an "ok" flag, and a refusal carries an "error" text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace {

using nlohmann::json;

// A camera, two tappable stations, and a canvas whose pause button covers the top-left corner.
const char* kScene = R"({
  "name": "Level",
  "children": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Griddle", "position": [-3, 0, 0],
     "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
    {"name": "Fridge", "position": [3, 0, 0],
     "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
    {"name": "Behind", "position": [-8, 4, 0],
     "components": [{"type": "BoxCollider2D", "size": [3, 3]}]},
    {"name": "Canvas", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080]}],
     "children": [
       {"name": "Pause", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
           "sizeDelta": [400, 300], "anchoredPosition": [0, 0]},
          {"type": "Image"}, {"type": "Button"}]}
     ]}
  ]})";

class InputCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types must be known before the scene is built, because the JSON refers to
        // them by name.
        eng::RegisterEngineComponents(w.components());
        ASSERT_NE(eng::InstantiateJson(w, kScene), nullptr);
        auto* tap = w.CreateNode("Gestures")->AddComponent<eng::TapGesture>();
        tap->onStateChanged = [this](const eng::TapGesture& g) {
            // The callback runs on other state changes too. Only Ended is a finished tap.
            if (g.state() != eng::GestureState::Ended) return;
            // Finds the object under the finger when the tap ends. A tap that hits no collider is
            // recorded as "(floor)", so a miss shows up in the list instead of vanishing.
            auto* hit = eng::Physics2D::TopmostAtScreenPoint(w, g.focus());
            tapped.push_back(hit ? hit->node().name : "(floor)");
        };
        w.Find("Level/Canvas/Pause")->GetComponent<eng::Button>()->onClick.AddListener([this] {
            ++pauses;
        });
        eng::AddInputCommands(ctl, w);
        w.Step();
    }
    json Do(const std::string& line) { return json::parse(ctl.HandleLine(line)); }

    // Declared before ctl, which is built from it: members are made in this order and destroyed in
    // reverse.
    eng::World w{{.echoLog = false}};
    eng::ControlInterface ctl{w};
    std::vector<std::string> tapped;
    int pauses = 0;
};

TEST_F(InputCommandsTest, TapsReachSceneObjectsThroughGesturesInOrder) {
    EXPECT_TRUE(Do(R"({"cmd":"tap","object":"Level/Fridge"})")["ok"]);
    Do(R"({"cmd":"advance","frames":2})");
    // The Griddle's box is 2 by 2 around (-3, 0), so y 0.5 is inside it though not at its centre.
    EXPECT_TRUE(Do(R"({"cmd":"tap","world":[-3, 0.5]})")["ok"]);
    Do(R"({"cmd":"advance","frames":2})");
    EXPECT_EQ(tapped, (std::vector<std::string>{"Fridge", "Griddle"}));
}

TEST_F(InputCommandsTest, RawTouchesMakeATapAsAWindowsMouseDoes) {
    // Where a tap on the fridge lands, then the same finger down and up there as raw touches,
    // one frame apart, as a window hands over a click.
    json at = Do(R"({"cmd":"tap","object":"Level/Fridge"})")["screen"];
    // Lets the first tap finish. It is the first "Fridge" in the list checked below, and the raw
    // touches make the second.
    Do(R"({"cmd":"advance","frames":2})");
    // One object serves both touches. Only the phase changes, so the finger goes down and up at
    // the same point and counts as a tap, not a drag.
    json touch = {{"cmd", "touch"}, {"finger", 0}, {"screen", at}};
    touch["phase"] = "began";
    EXPECT_TRUE(Do(touch.dump())["ok"]);
    Do(R"({"cmd":"advance","frames":1})");
    touch["phase"] = "ended";
    EXPECT_TRUE(Do(touch.dump())["ok"]);
    Do(R"({"cmd":"advance","frames":2})");
    EXPECT_EQ(tapped, (std::vector<std::string>{"Fridge", "Fridge"}));
    // A mouse dragged out of the window reports points off the screen: taken as they are.
    EXPECT_TRUE(Do(R"({"cmd":"touch","finger":0,"phase":"canceled","screen":[-5, 2000]})")["ok"]);
}

TEST_F(InputCommandsTest, TheInterfaceSwallowsTouchesOverItsButtons) {
    // "Behind" lies under the pause button: clicking the button never taps the station.
    EXPECT_TRUE(Do(R"({"cmd":"click","ui":"Level/Canvas/Pause"})")["ok"]);
    Do(R"({"cmd":"advance","frames":2})");
    EXPECT_EQ(pauses, 1);
    // The tap is aimed at the station, but the button above it takes the touch, so pauses goes up
    // instead.
    EXPECT_TRUE(Do(R"({"cmd":"tap","object":"Level/Behind"})")["ok"]);
    Do(R"({"cmd":"advance","frames":2})");
    EXPECT_EQ(pauses, 2);
    // Not even a "(floor)" entry: the gesture never finished a tap for these touches, rather than
    // finishing one that missed.
    EXPECT_TRUE(tapped.empty());
}

TEST_F(InputCommandsTest, BadTargetsAreRefusedWithAReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each reason is a piece of text that the error must contain. The empty one matches any error,
    // so for the missing button only the refusal itself is checked.
    const Case cases[] = {
        {R"({"cmd":"tap","object":"Level/Nothing"})", "no object"},
        {R"({"cmd":"tap","world":[100, 0]})", "off screen"},
        {R"({"cmd":"tap"})", "needs"},
        {R"({"cmd":"click","ui":"Level/Canvas/Missing"})", ""},
        {R"({"cmd":"swipe","world":[[0,0]]})", "two points"},
        {R"({"cmd":"press","object":"Level/Fridge","seconds":-1})", "out of range"},
        {R"({"cmd":"touch","finger":0,"phase":"down","screen":[1, 1]})", "\"phase\""},
        {R"({"cmd":"touch","phase":"began","screen":[1, 1]})", "\"finger\""},
        {R"({"cmd":"touch","finger":0,"phase":"began","screen":[1]})", "[x, y]"},
    };
    for (const Case& c : cases) {
        json r = Do(c.line);
        EXPECT_FALSE(r["ok"]) << c.line;
        EXPECT_NE(r["error"].get<std::string>().find(c.reason), std::string::npos) << c.line;
    }
    // The object still exists but is inactive, and that gets a reason of its own rather than "no
    // object".
    w.Find("Level/Fridge")->SetActive(false);
    EXPECT_NE(
        Do(R"({"cmd":"tap","object":"Level/Fridge"})")["error"].get<std::string>().find("hidden"),
        std::string::npos);
}

TEST_F(InputCommandsTest, PressHoldsTheFingerForTheTimeGiven) {
    int64_t before = w.clock().frameCount();
    json r = Do(R"({"cmd":"press","object":"Level/Griddle","seconds":1})");
    EXPECT_TRUE(r["ok"]);
    // One second is 60 frames, and the whole press takes one more. No "advance" is sent, so the
    // command itself ran them before it replied.
    EXPECT_EQ(r["frame"].get<int64_t>() - before, 61);
    EXPECT_TRUE(tapped.empty());  // held too long for a tap
}

}  // namespace
