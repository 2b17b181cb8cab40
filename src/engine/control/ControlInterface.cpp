/*
 * Runs JSON commands against a World by looking up each name in a map of handlers. A text line is
 * parsed, dispatched through Handle and written back as one compact line of JSON. The constructor
 * registers the built-in commands; later registrations go into the same map, and providers add
 * their sections to the snapshot. Stepping commands share step_ and quit_, so a replaced stepper
 * serves them too and a quit cuts their loops short.
 */
#include "engine/control/ControlInterface.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/Slot.h"
#include "engine/scene/World.h"

namespace eng {

using nlohmann::json;

namespace {
constexpr int64_t kMaxAdvanceFrames = 60LL * 60 * 60 * 24;  // one simulated day per command
}

// The stepper and the built-in handlers capture this, so the object has to stay where it was made:
// a copy's handlers would still act on the first one.
ControlInterface::ControlInterface(World& world) : world_(world) {
    step_ = [this] { world_.Step(); };
    AddBuiltIns();
}

void ControlInterface::SetCommand(const std::string& name, Handler h, CommandKind kind) {
    // The latest registration of a name wins, built-ins included. A handler must not replace its
    // own name while it runs, since that destroys the function being executed.
    commands_[name] = {std::move(h), kind};
}
void ControlInterface::AddStateProvider(StateProvider p) {
    providers_.push_back(std::move(p));
}

void ControlInterface::FillState(json& state) const {
    const Clock& c = world_.clock();
    state["frame"] = c.frameCount();
    // Rounded to the microsecond: sums of 1/60 s steps carry float noise in the last digits.
    auto round6 = [](double t) { return std::round(t * 1e6) / 1e6; };
    state["time"] = round6(c.time());
    state["unscaledTime"] = round6(c.unscaledTime());
    state["timeScale"] = c.timeScale();
    state["now"] = world_.deviceClock().Now().ToString();
    // Hooks the start-up left empty: a booted game must list none.
    state["wiring"]["unbound"] = world_.slotRegistry()->Unbound();
    // Providers run last, in the order they were added, so one that writes a key such as "time"
    // replaces the value set above.
    for (auto& p : providers_) p(state);
}

void ControlInterface::AddBuiltIns() {
    SetCommand("advance", [this](const json& cmd, json& reply, std::string& err) {
        int64_t frames = 0;
        // "frames" wins when both are numbers, and a fraction is cut off: 2.9 gives 2.
        if (auto it = cmd.find("frames"); it != cmd.end() && it->is_number()) {
            frames = it->get<int64_t>();
        } else if (auto s = cmd.find("seconds"); s != cmd.end() && s->is_number()) {
            // Adding a half rounds to the nearest frame: 3 seconds of 1/60 s steps give 180 even
            // if the quotient falls a hair short.
            frames = static_cast<int64_t>(s->get<double>() / Clock::kFixedStep + 0.5);
        } else {
            err = "advance needs \"frames\" or \"seconds\"";
            return false;
        }
        if (frames < 0 || frames > kMaxAdvanceFrames) {
            err = "advance: frames out of range";
            return false;
        }
        // A quit asked for by the world ends the loop after the frame that asked. The command
        // still succeeds, so "frame" tells the caller how far it got; once quit_ is set, a further
        // advance steps nothing.
        for (int64_t i = 0; i < frames && !quit_; ++i) {
            step_();
            if (world_.quitRequested()) quit_ = true;
        }
        reply["frame"] = world_.clock().frameCount();
        return true;
    });
    SetCommand(
        "state",
        [this](const json&, json& reply, std::string&) {
            json state = json::object();
            FillState(state);
            reply["state"] = std::move(state);
            return true;
        },
        CommandKind::Reads);
    SetCommand(
        "hash",
        [this](const json&, json& reply, std::string& err) {
            if (!stateHash_) {
                err = "no state hash in this program";
                return false;
            }
            reply["hash"] = stateHash_();
            reply["frame"] = world_.clock().frameCount();
            return true;
        },
        CommandKind::Reads);
    SetCommand(
        "log",
        [this](const json& cmd, json& reply, std::string&) {
            int64_t since = 0;
            if (auto it = cmd.find("since"); it != cmd.end() && it->is_number_integer())
                since = it->get<int64_t>();
            json lines = json::array();
            for (const LogLine& l : world_.Logs().Since(since))
                lines.push_back({{"index", l.index},
                                 {"level", l.level == LogLevel::Error ? "error" : "info"},
                                 {"text", l.text}});
            reply["lines"] = std::move(lines);
            reply["next"] = world_.Logs().NextIndex();
            return true;
        },
        CommandKind::Reads);
    SetCommand("focus", [this](const json& cmd, json& reply, std::string& err) {
        auto it = cmd.find("value");
        if (it == cmd.end() || !it->is_boolean()) {
            err = "focus needs \"value\": true or false";
            return false;
        }
        world_.SetFocus(it->get<bool>());
        reply["focused"] = world_.focused();
        return true;
    });
    SetCommand("quit", [this](const json&, json&, std::string&) {
        quit_ = true;
        return true;
    });
}

std::string ControlInterface::HandleLine(const std::string& line) {
    // With exceptions off, bad text parses to a discarded value, which Handle answers with an
    // error.
    json cmd = json::parse(line, nullptr, false);
    return Handle(cmd).dump(-1, ' ', false, json::error_handler_t::replace);
}

json ControlInterface::Handle(const json& cmd) {
    auto fail = [](const std::string& e) { return json{{"ok", false}, {"error", e}}; };
    if (cmd.is_discarded() || !cmd.is_object()) return fail("malformed command: not a JSON object");
    auto name = cmd.find("cmd");
    if (name == cmd.end() || !name->is_string()) return fail("missing \"cmd\"");
    std::string n = name->get<std::string>();
    auto it = commands_.find(n);
    if (it == commands_.end()) return fail("unknown command: " + n);
    // Picked once, so the same observer hears the start and the finish even if the handler sets
    // another. Malformed and unknown commands have already returned and are not observed.
    CommandObserver* observer = it->second.kind == CommandKind::Acts ? observer_ : nullptr;
    if (observer) observer->CommandStarting(cmd);
    json reply = {{"ok", true}, {"cmd", n}};
    std::string err;
    bool ok = false;
    try {
        // The scope ends with the try block, before the observer hears the result.
        WorldScope scope(world_);
        ok = it->second.handler(cmd, reply, err);
    } catch (const std::exception& e) {
        err = std::string("command failed: ") + e.what();
    }
    // An empty error means success to the observer, so a failure must carry some text.
    if (!ok && err.empty()) err = "failed";
    if (observer) observer->CommandFinished(cmd, ok ? std::string() : err);
    // Built afresh, so fields the handler wrote before failing do not leak into the error reply.
    if (!ok) return {{"ok", false}, {"cmd", n}, {"error", err}};
    return reply;
}

}  // namespace eng
