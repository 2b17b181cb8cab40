// The desktop front end as one object: the window, its renderer with atlases and texts, the
// event pump, the sound device and the frame loop that steps a World. The program calls
// RunWindowed; tests and benchmarks open a Frontend and drive it frame by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frontend/EventPump.h"
#include "frontend/FixedStepper.h"
#include "frontend/FrameDraw.h"
#include "frontend/MixerAudioDevice.h"
#include "frontend/Renderer.h"
#include "frontend/TextCache.h"
#include "frontend/TextureAtlases.h"
#include "frontend/Window.h"

namespace eng {
class Camera;
class World;
}  // namespace eng

namespace fe {

struct WindowOptions {
    WindowSettings window;
    std::string atlasDir;  // default: the World's streaming assets, atlas/
    std::string audioDir;  // sound recipes; default: the World's streaming assets, audio/
    std::string screenshotDir = ".";
    bool audio = true;
    int maxFps = 60;
    int maxCatchUpSteps = 4;
    int64_t maxFrames = -1;  // simulation steps before the loop ends; -1: until closed
    // False: the World advances only when told (the control interface steps it); the window
    // still pumps events and draws.
    bool stepInRealTime = true;
    // The window's size, place and fullscreen go to the World's preferences when Run ends
    // (the program reads them back into `window` at the next start).
    bool rememberPlacement = false;
};

class Frontend;

// The program's part in the window's frames, as slots of the World (see InputHooks). Each
// frame hook is optional: without it the window does its own thing, as said.
struct FrameHooks {
    // Once, after the window, atlases and sound are ready.
    eng::Slot<void(Frontend&)> start{"FrameHooks.start", eng::SlotKind::Optional};
    // Draws one frame between BeginFrame and Present: world pass, then canvas. Without it the
    // frame is the World itself (FrameDraw).
    eng::Slot<void(Renderer&)> draw{"FrameHooks.draw", eng::SlotKind::Optional};
    // Between frames of Run (the control interface's commands); false ends the loop. Without
    // it the loop runs until the window closes.
    eng::Slot<bool()> betweenFrames{"FrameHooks.betweenFrames", eng::SlotKind::Optional};
    // An empty touch hook queues touches on the World's input; an empty screenshot hook
    // saves one to screenshotDir.
    InputHooks input;
};

class Frontend {
  public:
    Frontend(eng::World& world, WindowOptions options);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Opens everything; false when there is no window to be had. Set hooks() before.
    bool Open();
    // One pass of the loop: events, due simulation steps for realSeconds, one drawn frame.
    // False once the window was closed.
    bool Frame(double realSeconds);
    // The loop until the window closes or maxFrames steps ran. Returns the exit code.
    int Run();
    // Draws and presents one frame without stepping.
    void Draw();
    // Draws and presents a frame now and returns its pixels.
    Image Capture() { return DrawFrame(true); }
    // Draws a frame now and saves it as PNG at path (atomically). False with the reason.
    bool Screenshot(const std::string& path, std::string* error = nullptr);
    // Saved as PNG after the next drawn frame (before it is shown).
    void RequestScreenshot(std::string path);
    // A timestamped file in screenshotDir.
    std::string NextScreenshotPath() const;
    // Keeps the window alive while something else steps the World: pumps events and draws a
    // frame when one is due (maxFps). False once the window was closed.
    bool KeepAlive();

    eng::World& world() { return world_; }
    Window& window() { return window_; }
    Renderer& renderer() { return *renderer_; }
    TextureAtlases& atlases() { return *atlases_; }
    TextCache& text() { return *text_; }
    EventPump& events() { return *pump_; }
    FrameHooks& hooks() { return *hooks_; }
    // What a frame draws when there is no draw hook.
    FrameDraw& frameDraw() { return frameDraw_; }
    MixerAudioDevice* audio() { return audio_ ? audio_.get() : nullptr; }

  private:
    eng::World& world_;
    WindowOptions options_;
    std::unique_ptr<FrameHooks> hooks_;  // made in the World, so its slots are listed there
    Window window_;
    std::unique_ptr<TextureAtlases> atlases_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventPump> pump_;
    std::shared_ptr<MixerAudioDevice> audio_;
    Image DrawFrame(bool capture);
    void FollowDrawScale(const eng::Camera* cam);

    FixedStepper stepper_;
    FrameDraw frameDraw_;
    std::string screenshotPath_;
    double lastDrawn_ = -1;  // steady seconds of the last drawn frame
    float drawScale_ = 1;    // what the atlases load at (FollowDrawScale)
    int scaledForW_ = 0, scaledForH_ = 0;
};

// Opens the window over the World and runs it until closed. Returns the exit code (1 when no
// window could be opened).
int RunWindowed(eng::World& world, const WindowOptions& options,
                const std::function<void(FrameHooks&)>& wire = {});

}  // namespace fe
