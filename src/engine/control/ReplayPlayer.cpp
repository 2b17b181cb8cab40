/*
 * Drives a World from a list of recorded entries and stops at the first one that disagrees with
 * what happens. Play() walks the entries with one cursor, stepping frames until an entry's frame
 * is reached and then applying it. Commands can step frames themselves, so a frame watcher,
 * OnFrameEnd(), consumes the entries that fall inside them through the same cursor. A difference
 * goes to Fail(), which ends both paths by setting a shared flag and asking the control interface
 * to quit.
 */
#include "engine/control/ReplayPlayer.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/FrameWatchers.h"
#include "engine/scene/World.h"

namespace eng {

using nlohmann::json;
using Kind = ReplayEntry::Kind;

namespace {
const char* KindName(Kind k) {
    switch (k) {
        case Kind::Command:
            return "command";
        case Kind::Input:
            return "input";
        case Kind::Failed:
            return "failure";
        case Kind::Hash:
            return "state hash";
        case Kind::Screen:
            return "screen";
        case Kind::Content:
            return "content";
        case Kind::End:
            return "end";
    }
    return "";
}
}  // namespace

// Keeps references to all three, so they must outlive the player. Play() does not reset the cursor
// or the counters, so a player is good for one run.
ReplayPlayer::ReplayPlayer(World& world, ControlInterface& control, const Replay& replay)
    : world_(world), control_(control), replay_(replay) {}

// Later calls are ignored, so the outcome keeps the earliest difference even when more checks fail
// while a command unwinds.
void ReplayPlayer::Fail(int64_t frame, std::string message) {
    if (failed_) return;
    failed_ = true;
    outcome_.frame = frame;
    outcome_.message = std::move(message);
    // Ends the command that is stepping: nothing after the first difference means anything.
    control_.RequestQuit();
}

void ReplayPlayer::CheckHash(const ReplayEntry& e, const char* what) {
    const std::string now = control_.StateHash();
    ++outcome_.hashesChecked;
    if (now == e.text) return;
    Fail(e.frame, "frame " + std::to_string(e.frame) + ": the " + what +
                      " differs from the recording (state hash " + now + ", recorded " + e.text +
                      ")");
}

void ReplayPlayer::CheckContent(const ReplayEntry& e) {
    const json recorded = json::parse(e.text, nullptr, false);
    const std::string now = contentProbe_ ? contentProbe_() : std::string();
    // Compared as parsed JSON, so key order and spacing do not count. An empty answer, or no probe
    // at all, is a difference too.
    if (!now.empty() && json::parse(now, nullptr, false) == recorded) return;
    Fail(e.frame, "frame " + std::to_string(e.frame) +
                      ": the recording was made on other content (recorded " + recorded.dump() +
                      ", this game " +
                      (now.empty() ? std::string("has not loaded its own yet") : now) +
                      "): a change meant to change the game re-records it");
}

void ReplayPlayer::RunCommand(const ReplayEntry& e, bool input) {
    // Commands and inputs are counted apart, each from 1, as the recorder does; a failure line
    // names its command by this number.
    const int number = input ? ++inputs_ : ++commands_;
    json reply = control_.Handle(json::parse(e.text, nullptr, false));
    // A frame inside the command already differed and a quit was requested, so the reply no longer
    // tells how the command itself would end.
    if (failed_) return;
    // The recording's verdict on it: a failure line right after what ran during it.
    const auto& entries = replay_.entries;
    const ReplayEntry* recordedFailure = nullptr;
    // Entries that fell inside the command were consumed by OnFrameEnd(), so its failure line, if
    // any, is now at the cursor. With command 3, a hash, then the failure of command 3, the hash
    // goes during Handle() and the failure is taken here.
    if (cursor_ < entries.size() && entries[cursor_].kind == Kind::Failed &&
        entries[cursor_].ofInput == input && entries[cursor_].number == number)
        recordedFailure = &entries[cursor_++];
    const bool ok = reply.value("ok", false);
    // Agreement is success without a failure line or failure with one; the error texts are not
    // compared.
    if (ok == !recordedFailure) return;
    const std::string which = std::string(input ? "input " : "command ") + std::to_string(number) +
                              " (frame " + std::to_string(e.frame) + ", " + e.text + ")";
    const int64_t frame = world_.clock().frameCount();
    if (ok)
        Fail(frame, "frame " + std::to_string(frame) + ": " + which +
                        " succeeded; when recorded it failed: " + recordedFailure->text);
    else
        Fail(frame, "frame " + std::to_string(frame) + ": " + which +
                        " failed: " + reply.value("error", std::string("failed")));
}

void ReplayPlayer::ApplyNext() {
    // The cursor moves on before the entry runs: a command that steps frames comes back in through
    // OnFrameEnd(), which must find the next entry there, not this one again.
    const ReplayEntry& e = replay_.entries[cursor_++];
    switch (e.kind) {
        case Kind::Command:
            RunCommand(e, false);
            break;
        case Kind::Input:
            RunCommand(e, true);
            break;
        case Kind::Hash:
            CheckHash(e, "game state");
            break;
        case Kind::Screen:
            world_.SetScreenSize(e.width, e.height);
            break;
        case Kind::Content:
            CheckContent(e);
            break;
        case Kind::End:
            if (beforeEnd_) beforeEnd_();
            CheckHash(e, "end state");
            ended_ = true;
            outcome_.frame = e.frame;
            break;
        case Kind::Failed:
            Fail(e.frame, "frame " + std::to_string(e.frame) + ": the recording has a failure of " +
                              (e.ofInput ? "input " : "command ") + std::to_string(e.number) +
                              " where the replay ran no such command");
            break;
    }
}

// Inside a command that steps (an advance, a press), what the recording saw at the end of this
// frame: its hash, the window's input, a new screen.
void ReplayPlayer::OnFrameEnd() {
    const int64_t frame = world_.clock().frameCount();
    const auto& entries = replay_.entries;
    while (!failed_ && !ended_ && cursor_ < entries.size()) {
        const ReplayEntry& e = entries[cursor_];
        // These wait for the stepping command to return: Play() starts the next command or checks
        // the end, and RunCommand() takes the failure line.
        if (e.kind == Kind::Command || e.kind == Kind::End || e.kind == Kind::Failed) return;
        if (e.frame > frame) return;
        if (e.frame < frame) {
            Fail(frame, "frame " + std::to_string(frame) + ": the recording's " + KindName(e.kind) +
                            " at frame " + std::to_string(e.frame) +
                            " was passed without happening");
            return;
        }
        ApplyNext();
    }
}

ReplayOutcome ReplayPlayer::Play() {
    const int watcher = world_.System<FrameWatchers>().Add([this] { OnFrameEnd(); });
    const auto& entries = replay_.entries;
    while (!failed_ && !ended_ && cursor_ < entries.size()) {
        // Read afresh on each turn, since a step may have moved the cursor. With the clock at 58
        // and a hash due at 60, two steps run and OnFrameEnd() checks the hash at the end of the
        // second.
        const ReplayEntry& e = entries[cursor_];
        const int64_t now = world_.clock().frameCount();
        if (e.frame < now) {
            Fail(now, "frame " + std::to_string(now) + ": the recording's " + KindName(e.kind) +
                          " at frame " + std::to_string(e.frame) + " was passed without happening");
        } else if (e.frame > now) {
            if (control_.quitRequested()) {
                Fail(now, "frame " + std::to_string(now) +
                              ": the run ended here; the recording goes on to frame " +
                              std::to_string(e.frame));
                break;
            }
            // The frames a window ran between two lines.
            control_.StepFrames(1);
        } else {
            ApplyNext();
        }
    }
    // The watcher captures this player, so it comes off before Play() returns.
    world_.System<FrameWatchers>().Remove(watcher);
    const int64_t now = world_.clock().frameCount();
    if (!failed_ && !ended_)
        Fail(now, "frame " + std::to_string(now) +
                      ": the recording stops without its end line (its run was cut short); "
                      "every state hash up to here matched");
    outcome_.ok = !failed_;
    if (outcome_.ok)
        outcome_.message = std::to_string(commands_) + " commands, " + std::to_string(inputs_) +
                           " inputs and " + std::to_string(outcome_.hashesChecked) +
                           " state hashes matched through frame " + std::to_string(now);
    return outcome_;
}

}  // namespace eng
