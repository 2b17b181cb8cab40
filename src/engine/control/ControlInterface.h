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

class ControlInterface {
  public:
    // Fills `reply` (already holding "ok": true) or sets `error`; returns false on failure.
    using Handler =
        std::function<bool(const nlohmann::json& cmd, nlohmann::json& reply, std::string& error)>;
    // Adds one section to the state snapshot.
    using StateProvider = std::function<void(nlohmann::json& state)>;

    explicit ControlInterface(World& world);

    // Registers or replaces a command ("advance", "state", "tap", ...).
    void SetCommand(const std::string& name, Handler h);
    void AddStateProvider(StateProvider p);
    // How a frame is stepped; the program may wrap the World's step (front end drawing).
    void SetStepper(std::function<void()> step) { step_ = std::move(step); }
    // Steps frames through the stepper (commands that hold a finger down across frames).
    void StepFrames(int64_t frames) {
        for (int64_t i = 0; i < frames && !quit_; ++i) step_();
    }

    // Answers one line. Malformed lines and unknown commands get an error reply; the run goes on.
    std::string HandleLine(const std::string& line);
    bool quitRequested() const { return quit_; }

    // The snapshot the "state" command answers with (frame, time, time scale, then providers).
    void FillState(nlohmann::json& state) const;

  private:
    void AddBuiltIns();
    World& world_;
    std::map<std::string, Handler> commands_;
    std::vector<StateProvider> providers_;
    std::function<void()> step_;
    bool quit_ = false;
};

}  // namespace eng
