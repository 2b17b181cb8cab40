/*
 * Turns the player's actions into commands that feed the world's Input or its interface. Most
 * handlers first resolve a target to a screen point, then queue touches there. A tap or a touch
 * returns without stepping, so its effect shows once the caller advances; press and swipe step
 * frames through the ControlInterface while their finger is down. The handlers keep a pointer to
 * the World, and some a reference to the ControlInterface, so both must outlive the registered
 * commands.
 */
#include "engine/control/InputCommands.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/control/ControlInterface.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"

namespace eng {

using nlohmann::json;

namespace {

std::optional<Vec2> ReadPoint(const json& v) {
    // The array test comes first because indexing a constant value of another type is an error.
    // Elements after the second are ignored, so [3, 4, 9] reads as (3, 4).
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number())
        return std::nullopt;
    return Vec2{v[0].get<float>(), v[1].get<float>()};
}

// Where a tap on the command's target lands on the screen: "object" (a path or a name; the
// centre of its collider, else its position), "world" [x, y] or "screen" [x, y].
bool TargetScreenPoint(World& w, const json& cmd, Vec2& out, std::string& err) {
    // "screen" wins over "object", and "object" over "world". An "object" that is not a string is
    // passed over, so "world" is tried next.
    if (auto it = cmd.find("screen"); it != cmd.end()) {
        auto p = ReadPoint(*it);
        if (!p) {
            err = "\"screen\" needs [x, y]";
            return false;
        }
        out = *p;
    } else {
        Vec2 world;
        if (auto o = cmd.find("object"); o != cmd.end() && o->is_string()) {
            // A path from the root, or a bare name found anywhere (first in tree order).
            const std::string& name = o->get<std::string>();
            Node* n = w.Find(name);
            if (!n && name.find('/') == std::string::npos) n = w.root()->FindDeep(name);
            // A node waiting to be destroyed can still be found in the tree, but it counts as gone
            // here.
            if (!n || n->IsDestroyPending()) {
                err = "no object " + o->get<std::string>();
                return false;
            }
            if (!n->activeInHierarchy()) {
                err = "object is hidden: " + o->get<std::string>();
                return false;
            }
            auto* c = n->GetComponent<Collider2D>();
            // The collider's centre is preferred because a node's own position may lie outside the
            // shape that takes the tap.
            world = c ? c->bounds().center() : n->position().xy();
        } else if (auto p = cmd.find("world"); p != cmd.end()) {
            auto pt = ReadPoint(*p);
            if (!pt) {
                err = "\"world\" needs [x, y]";
                return false;
            }
            world = *pt;
        } else {
            err = "needs \"object\", \"world\" or \"screen\"";
            return false;
        }
        Camera* cam = Camera::Main(w);
        if (!cam) {
            err = "no camera";
            return false;
        }
        out = cam->WorldToScreenPoint(Vec3(world));
    }
    // Checked for all three kinds of target, with the edges included: on a screen 1920 wide, x =
    // 1920 passes and 1920.5 fails.
    if (out.x < 0 || out.y < 0 || out.x > w.screenWidth() || out.y > w.screenHeight()) {
        err = "target is off screen";
        return false;
    }
    return true;
}

// "stationary" is not accepted, although TouchPhaseName can return it: a finger that rests sends
// no event of its own to replay.
std::optional<TouchPhase> PhaseNamed(const std::string& name) {
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "ended") return TouchPhase::Ended;
    if (name == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

}  // namespace

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
        case TouchPhase::Stationary:
            break;
    }
    return "stationary";
}

// Writes the keys that the "touch" handler reads. Only the finger, phase and position are kept;
// the handler fills the other fields of the touch with empty values.
json TouchCommand(const Touch& t) {
    return {{"cmd", "touch"},
            {"finger", t.id},
            {"phase", TouchPhaseName(t.phase)},
            {"screen", {t.position.x, t.position.y}}};
}

void AddInputCommands(ControlInterface& ctl, World& world) {
    World* w = &world;
    ctl.SetCommand("tap", [w](const json& cmd, json& reply, std::string& err) {
        Vec2 p;
        if (!TargetScreenPoint(*w, cmd, p, err)) return false;
        Input& in = w->System<Input>();
        // A free id is asked for each time, so that the tap does not take over a finger that
        // earlier "touch" commands still hold down.
        int id = in.FreeFingerId();
        in.TouchDown(id, p);
        in.TouchUp(id, p);
        reply["screen"] = {p.x, p.y};
        return true;
    });
    // One touch event as a window hands it over (a finger going down, moving, lifting): what a
    // recording of the window's mouse plays back. A window's point may lie off the screen
    // (the mouse dragged out of it), so "screen" is taken as it is.
    ctl.SetCommand("touch", [w](const json& cmd, json& reply, std::string& err) {
        // A missing phase becomes an empty string, which names none. A phase of another type makes
        // value() throw, and Handle turns that into an error reply.
        auto phase = PhaseNamed(cmd.value("phase", ""));
        if (!phase) {
            err = "touch needs \"phase\": began, moved, ended or canceled";
            return false;
        }
        auto finger = cmd.find("finger");
        if (finger == cmd.end() || !finger->is_number_integer() || finger->get<int>() < 0) {
            err = "touch needs \"finger\": a number from 0";
            return false;
        }
        Vec2 p;
        if (auto s = cmd.find("screen"); s != cmd.end()) {
            auto pt = ReadPoint(*s);
            if (!pt) {
                err = "\"screen\" needs [x, y]";
                return false;
            }
            p = *pt;
        } else if (!TargetScreenPoint(*w, cmd, p, err)) {
            // "object" and "world" targets still have to land on the screen; only an explicit
            // "screen" point skips that test.
            return false;
        }
        // One event per command: the sender must see to it that a finger that began is also ended
        // or canceled.
        w->System<Input>().InjectTouch({finger->get<int>(), *phase, p, {}, 0});
        reply["screen"] = {p.x, p.y};
        return true;
    });
    ctl.SetCommand("press", [w, &ctl](const json& cmd, json& reply, std::string& err) {
        Vec2 p;
        if (!TargetScreenPoint(*w, cmd, p, err)) return false;
        double seconds = cmd.value("seconds", 1.0);
        // Tested before the finger goes down, so a refused press leaves nothing held. The upper
        // limit of 60 seconds is 3600 frames.
        if (seconds < 0 || seconds > 60) {
            err = "press: seconds out of range";
            return false;
        }
        Input& in = w->System<Input>();
        int id = in.FreeFingerId();
        in.TouchDown(id, p);
        // Rounded to the nearest frame: 0.5 s holds for 30 frames, while 0.005 s rounds to none,
        // so down and up then meet in the same input phase.
        ctl.StepFrames(static_cast<int64_t>(seconds / Clock::kFixedStep + 0.5));
        in.TouchUp(id, p);
        // One more frame lets the game handle the lift before the reply goes out, unless the run
        // is quitting.
        ctl.StepFrames(1);
        reply["screen"] = {p.x, p.y};
        reply["frame"] = w->clock().frameCount();
        return true;
    });
    ctl.SetCommand("swipe", [w, &ctl](const json& cmd, json& reply, std::string& err) {
        // Here "world" wins over "screen", the other way round from a single target.
        auto it = cmd.find("world");
        bool screen = false;
        if (it == cmd.end()) {
            it = cmd.find("screen");
            screen = true;
        }
        if (it == cmd.end() || !it->is_array() || it->size() < 2) {
            err = "swipe needs \"world\" or \"screen\": [[x, y], ...] with two points or more";
            return false;
        }
        std::vector<Vec2> pts;
        for (const json& v : *it) {
            // Each point is wrapped as a small command, such as {"world": [1, 2]}, to get the same
            // conversion and screen test as a tap. All are converted before the finger goes down,
            // so a bad point sends no touch at all, and a camera that moves during the swipe does
            // not bend the path.
            json one = {{screen ? "screen" : "world", v}};
            Vec2 p;
            if (!TargetScreenPoint(*w, one, p, err)) return false;
            pts.push_back(p);
        }
        Input& in = w->System<Input>();
        int id = in.FreeFingerId();
        in.TouchDown(id, pts.front());
        for (size_t i = 1; i < pts.size(); ++i) {
            // Stepping before each move gives every event its own frame. Three points take four
            // frames: down, move, move, up. More points therefore make a slower swipe.
            ctl.StepFrames(1);
            in.TouchMove(id, pts[i]);
        }
        ctl.StepFrames(1);
        in.TouchUp(id, pts.back());
        ctl.StepFrames(1);
        reply["frame"] = w->clock().frameCount();
        return true;
    });
    ctl.SetCommand("click", [w](const json& cmd, json& reply, std::string& err) {
        auto it = cmd.find("ui");
        if (it == cmd.end() || !it->is_string()) {
            err = "click needs \"ui\": path";
            return false;
        }
        UiClickResult r = ClickUi(*w, it->get<std::string>());
        if (!r) {
            // If the reason is empty, Handle puts "failed" in its place.
            err = r.reason;
            return false;
        }
        reply["screen"] = {r.screenPoint.x, r.screenPoint.y};
        return true;
    });
    // What an interface text reads now, as the player sees it (the element or its first text).
    ctl.SetCommand(
        "text",
        [w](const json& cmd, json& reply, std::string& err) {
            auto it = cmd.find("ui");
            if (it == cmd.end() || !it->is_string()) {
                err = "text needs \"ui\": path";
                return false;
            }
            Node* n = FindUi(*w, it->get<std::string>());
            Text* t = n ? n->GetComponentInChildren<Text>(true) : nullptr;
            // An unknown path and an element without a text give the same error. Past this test n
            // is not null either, since t was found through it.
            if (!t) {
                err = "no text at \"" + it->get<std::string>() + "\"";
                return false;
            }
            reply["text"] = t->text;
            // Tells whether the addressed element is active, not the text found below it: a hidden
            // text under an active element still reports true.
            reply["shown"] = n->activeInHierarchy();
            return true;
        },
        CommandKind::Reads);
}

}  // namespace eng
