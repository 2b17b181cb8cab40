// The front end as the program opens it at run time (dlopen): a headless run then never loads
// the window, image, font and sound libraries. The program asks for these two things only; the
// types cross the boundary as they are, since the program and the module are one build (the
// engine's code is the program's, which exports it to the module).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/control/ControlInterface.h"
#include "engine/input/Touch.h"

namespace eng {
class World;
}

namespace fe {

// What the program asks of its window.
struct ProgramWindow {
    int width = 0, height = 0;
    bool sizeGiven = false;  // --window: the saved size and place do not apply
    bool fullscreen = false;
    int64_t maxFrames = -1;
    bool stepInRealTime = true;  // false: the control interface steps the World
    std::string appId, iconPath, atlasDir, audioDir, screenshotDir;
    std::function<void()> escape;  // the game's back key
    // The mouse's touches and the window's focus; unset, the World hears them as they come.
    std::function<void(const eng::Touch&)> touch;
    std::function<void(bool)> focus;
    std::function<void()> opened;         // once the window is there
    std::function<bool()> betweenFrames;  // false ends the run
    std::function<void()> step;           // one headless step (the control interface's stepper)
};

struct ModuleApi {
    int version = 1;
    // The control interface's "screenshot" command, drawn offscreen (no display needed).
    void (*screenshotCommand)(eng::World& world, const std::string& atlasDir,
                              const std::string& folder, eng::ControlInterface::Handler& out);
    // Opens the window and runs the World in it until it closes (screenshots then come from the
    // window). The exit code, or -1 when no window could be opened.
    int (*runWindow)(eng::World& world, eng::ControlInterface& ctl, const ProgramWindow& window);
};

}  // namespace fe

// The module's one entry point, looked up by name.
extern "C" const fe::ModuleApi* ct_frontend_module();
