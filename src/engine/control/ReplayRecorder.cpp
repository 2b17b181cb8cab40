/*
 * Turns a running game into a file of lines, each stamped with the World's frame count. Lines come
 * from three sides: the control interface reports commands as their observer, a frame watcher adds
 * screen, content and hash lines, and Input() writes outside input before running it. They all end
 * in Write(), which drops everything once an error is set or the recording is finished.
 */
#include "engine/control/ReplayRecorder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/FrameWatchers.h"
#include "engine/scene/World.h"

namespace eng {

using nlohmann::json;

ReplayRecorder::ReplayRecorder(World& world, ControlInterface& control, const std::string& path,
                               const ReplayHeader& header)
    : world_(world),
      control_(control),
      out_(path, std::ios::binary | std::ios::trunc),
      path_(path),
      hashEvery_(header.hashEvery),
      screenW_(header.screenWidth),
      screenH_(header.screenHeight) {
    if (!out_) {
        error_ = "cannot write " + path;
        return;
    }
    out_ << ReplayHeaderLine(header) << '\n' << std::flush;
    if (!out_) {
        error_ = "cannot write " + path;
        return;
    }
    // Hooked up only after the header is written, so a recorder that could not open its file hears
    // no commands or frames.
    control_.SetObserver(this);
    watcher_ = world_.System<FrameWatchers>().Add([this] { OnFrameEnd(); });
}

ReplayRecorder::~ReplayRecorder() {
    // The end line needs a state hash, so the World and the control interface must still be alive
    // here.
    Finish();
    if (watcher_) world_.System<FrameWatchers>().Remove(watcher_);
    control_.SetObserver(nullptr);
}

void ReplayRecorder::Write(const ReplayEntry& e) {
    if (!ok() || finished_) return;
    out_ << ReplayEntryLine(e) << '\n' << std::flush;
    if (!out_) error_ = "cannot write " + path_;
}

void ReplayRecorder::Write(ReplayEntry::Kind kind, std::string text) {
    ReplayEntry e;
    e.kind = kind;
    e.frame = world_.clock().frameCount();
    e.text = std::move(text);
    Write(e);
}

// The virtual screen changes between two frames (the window was resized): the line names the
// frame count it was set at, and playback sets it there, before the next frame runs.
void ReplayRecorder::NoteScreen(int64_t frame) {
    if (world_.screenWidth() == screenW_ && world_.screenHeight() == screenH_) return;
    screenW_ = world_.screenWidth();
    screenH_ = world_.screenHeight();
    ReplayEntry e;
    e.kind = ReplayEntry::Kind::Screen;
    e.frame = frame;
    e.width = screenW_;
    e.height = screenH_;
    Write(e);
}

// The order within a frame is screen, content, hash. A resize first seen with the counter at 41 is
// written as frame 40.
void ReplayRecorder::OnFrameEnd() {
    const int64_t frame = world_.clock().frameCount();
    // Seen only now, the change came before this frame ran.
    NoteScreen(frame - 1);
    if (contentProbe_) {
        std::string content = contentProbe_();
        if (!content.empty()) {
            Write(ReplayEntry::Kind::Content, std::move(content));
            contentProbe_ = nullptr;
        }
    }
    if (frame % hashEvery_ == 0) Write(ReplayEntry::Kind::Hash, control_.StateHash());
}

void ReplayRecorder::Input(const json& cmd) {
    ++inputs_;
    const int number = inputs_;
    NoteScreen(world_.clock().frameCount());
    Write(ReplayEntry::Kind::Input, cmd.dump());
    // While this is set the observer calls return early, so the command is not written twice and
    // depth_ stays as it was.
    inInput_ = true;
    json reply = control_.Handle(cmd);
    inInput_ = false;
    if (!reply.value("ok", false)) {
        ReplayEntry e;
        e.kind = ReplayEntry::Kind::Failed;
        e.frame = world_.clock().frameCount();
        e.text = reply.value("error", "failed");
        e.number = number;
        e.ofInput = true;
        Write(e);
    }
}

void ReplayRecorder::Finish() {
    if (!ok() || finished_) return;
    Write(ReplayEntry::Kind::End, control_.StateHash());
    // Set after the end line, because Write() drops lines once it is true.
    finished_ = true;
    out_.close();
}

void ReplayRecorder::CommandStarting(const json& cmd) {
    if (inInput_) return;
    // One that comes while another runs is the window's (its quit, mid-advance): it happens
    // at its frame, whatever the stream does.
    NoteScreen(world_.clock().frameCount());
    // Tests the depth before this command: 0 makes it a command of the stream, 1 or more an input.
    if (depth_++ > 0) {
        ++inputs_;
        Write(ReplayEntry::Kind::Input, cmd.dump());
        return;
    }
    ++commands_;
    Write(ReplayEntry::Kind::Command, cmd.dump());
}

void ReplayRecorder::CommandFinished(const json&, const std::string& error) {
    if (inInput_) return;
    --depth_;
    if (error.empty()) return;
    ReplayEntry e;
    e.kind = ReplayEntry::Kind::Failed;
    e.frame = world_.clock().frameCount();
    e.text = error;
    // depth_ is already lowered, so it counts the commands still running around this one. A failed
    // quit inside an advance leaves 1 and is numbered as an input; the advance itself leaves 0 and
    // is numbered as a command.
    e.number = depth_ > 0 ? inputs_ : commands_;
    e.ofInput = depth_ > 0;
    Write(e);
}

}  // namespace eng
