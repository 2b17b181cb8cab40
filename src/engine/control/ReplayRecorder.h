// Writes a run as it happens (ReplayFile.h): every command of the control interface that acts,
// the window's input handed to Input(), the virtual screen when it changes and the state hash
// every `hashEvery` frames. Each line is flushed as it is written, so a run that crashes
// leaves a recording of everything up to the crash.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/control/ControlInterface.h"
#include "engine/control/ReplayFile.h"

namespace eng {

class World;

class ReplayRecorder : public CommandObserver {
  public:
    // Writes the header at once; the World's frame count is where the recording starts.
    ReplayRecorder(World& world, ControlInterface& control, const std::string& path,
                   const ReplayHeader& header);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // False when the file could not be written (error() says why).
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Input from outside the control stream (the window's touches, keys, focus), as a
    // command: written at this frame, then run through the interface.
    void Input(const nlohmann::json& cmd);
    // The end line with the state's hash, once; later commands are no longer written.
    void Finish();
    // What the game read its content from, as a JSON object; "" until it has loaded it. Asked
    // after each frame until it answers, and written then.
    void SetContentProbe(std::function<std::string()> probe) { contentProbe_ = std::move(probe); }

    void CommandStarting(const nlohmann::json& cmd) override;
    void CommandFinished(const nlohmann::json& cmd, const std::string& error) override;

  private:
    void Write(const ReplayEntry& e);
    void Write(ReplayEntry::Kind kind, std::string text);
    void OnFrameEnd();
    void NoteScreen(int64_t frame);

    World& world_;
    ControlInterface& control_;
    std::ofstream out_;
    std::string path_;
    std::string error_;
    int hashEvery_;
    int watcher_ = 0;
    int depth_ = 0;         // commands running (a window's quit can come inside an advance)
    bool inInput_ = false;  // Input() is running its command: already written
    bool finished_ = false;
    int commands_ = 0, inputs_ = 0;
    int screenW_, screenH_;
    std::function<std::string()> contentProbe_;
};

}  // namespace eng
