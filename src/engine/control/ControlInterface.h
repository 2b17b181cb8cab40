// The automation door: one JSON command per line in, one JSON reply per line out, in order.
// Tests, the bot, scripts and bug reports drive a World through it with the same taps and
// clicks a player makes. The engine knows the generic commands; the game adds its own
// commands and snapshot sections.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class World;

// Whether a command can change the game. Reads (the snapshot, the log, a text, a picture of
// the screen) leave it as it was: a recording of the run leaves them out.
enum class CommandKind { Acts, Reads };

// Hears every command that acts, before and after it runs (a recorder of the run).
class CommandObserver {
  public:
    virtual ~CommandObserver() = default;
    virtual void CommandStarting(const nlohmann::json& cmd) = 0;
    // `error` is empty when the command succeeded.
    virtual void CommandFinished(const nlohmann::json& cmd, const std::string& error) = 0;
};

class ControlInterface {
  public:
    // Fills `reply` (already holding "ok": true) or sets `error`; returns false on failure.
    using Handler =
        std::function<bool(const nlohmann::json& cmd, nlohmann::json& reply, std::string& error)>;
    // Adds one section to the state snapshot.
    using StateProvider = std::function<void(nlohmann::json& state)>;

    explicit ControlInterface(World& world);

    // Registers or replaces a command ("advance", "state", "tap", ...).
    void SetCommand(const std::string& name, Handler h, CommandKind kind = CommandKind::Acts);
    void AddStateProvider(StateProvider p);
    // How a frame is stepped; the program may wrap the World's step (front end drawing).
    void SetStepper(std::function<void()> step) { step_ = std::move(step); }
    // Steps frames through the stepper (commands that hold a finger down across frames).
    void StepFrames(int64_t frames) {
        for (int64_t i = 0; i < frames && !quit_; ++i) step_();
    }

    // Answers one line. Malformed lines and unknown commands get an error reply; the run goes on.
    std::string HandleLine(const std::string& line);
    // The same for a command already parsed: the reply, with "ok" and, on failure, "error".
    nlohmann::json Handle(const nlohmann::json& cmd);
    bool quitRequested() const { return quit_; }
    // Ends the run as "quit" does (a command that is stepping stops at this frame).
    void RequestQuit() { quit_ = true; }
    void SetObserver(CommandObserver* observer) { observer_ = observer; }

    // The snapshot the "state" command answers with (frame, time, time scale, then providers).
    void FillState(nlohmann::json& state) const;
    // A short, stable digest of the game's state, from the function the game sets (the
    // "hash" command answers it): equal digests, equal games. Empty when none is set.
    void SetStateHash(std::function<std::string()> hash) { stateHash_ = std::move(hash); }
    std::string StateHash() const { return stateHash_ ? stateHash_() : std::string(); }

  private:
    void AddBuiltIns();
    World& world_;
    struct Command {
        Handler handler;
        CommandKind kind = CommandKind::Acts;
    };
    std::map<std::string, Command> commands_;
    std::function<std::string()> stateHash_;
    CommandObserver* observer_ = nullptr;
    std::vector<StateProvider> providers_;
    std::function<void()> step_;
    bool quit_ = false;
};

}  // namespace eng
