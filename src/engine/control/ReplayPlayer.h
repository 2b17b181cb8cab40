// Plays a recording (ReplayFile.h) back into a World started as the recording says (its seed,
// date and screen: the program's part) and holds it to the recording: every state hash, each
// command's success or failure, the frame each line happened at, and the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/control/ReplayFile.h"

namespace eng {

class ControlInterface;
class World;

struct ReplayOutcome {
    bool ok = false;
    int64_t frame = 0;    // where it diverged, or where it ended
    std::string message;  // on failure: the first difference, naming its frame
    int hashesChecked = 0;
};

class ReplayPlayer {
  public:
    ReplayPlayer(World& world, ControlInterface& control, const Replay& replay);
    // What the game read its content from now (as the recorder's probe): held to the
    // recording's content line.
    void SetContentProbe(std::function<std::string()> probe) { contentProbe_ = std::move(probe); }
    // Runs just before the end state is compared: how the program leaves a run (the recorder
    // was finished after it).
    void SetBeforeEnd(std::function<void()> leave) { beforeEnd_ = std::move(leave); }
    ReplayOutcome Play();

  private:
    // Where an entry happens: a screen line takes effect before its frame runs.
    int64_t AppliesAt(const ReplayEntry& e) const;
    void OnFrameEnd();
    // Runs entries_[cursor_] (a command, input, hash or screen) and moves on.
    void ApplyNext();
    void RunCommand(const ReplayEntry& e, bool input);
    void CheckHash(const ReplayEntry& e, const char* what);
    void CheckContent(const ReplayEntry& e);
    void Fail(int64_t frame, std::string message);

    World& world_;
    ControlInterface& control_;
    const Replay& replay_;
    size_t cursor_ = 0;
    int commands_ = 0, inputs_ = 0;
    bool ended_ = false;
    ReplayOutcome outcome_;
    bool failed_ = false;
    std::function<std::string()> contentProbe_;
    std::function<void()> beforeEnd_;
};

}  // namespace eng
