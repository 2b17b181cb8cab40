// The program's window run and its screenshot command: the code the program reaches through
// the module's entry point.
#include <memory>

#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/Module.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowPlacement.h"

namespace fe {

namespace {

// The window as the player left it last time; what this run's flags ask for wins.
void ApplySavedPlacement(eng::World& world, const ProgramWindow& p, WindowSettings& w) {
    // With nothing saved, the values RunWindow took from the flags stand.
    auto saved = WindowPlacement::Load(world.Service<eng::Preferences>());
    if (!saved) return;
    // A saved size replaces fitting to the display, so the two settings change together.
    if (!p.sizeGiven) {
        w.width = saved->width;
        w.height = saved->height;
        w.x = saved->x;
        w.y = saved->y;
        w.fitToDisplay = false;
        w.keepOnDisplay = true;
    }
    // The flag can only force fullscreen on. Without it the saved state decides, even when a size
    // was given.
    if (!p.fullscreen) w.fullscreen = saved->fullscreen;
}

// The command over a Screenshots it owns: the handler keeps it alive.
eng::ControlInterface::Handler CommandOver(std::shared_ptr<Screenshots> shots,
                                           const std::string& folder) {
    // h works on the Screenshots by reference, so the lambda captures shots too: each copy of the
    // handler then keeps it alive.
    eng::ControlInterface::Handler h = ScreenshotHandler(*shots, folder);
    return [shots, h](const nlohmann::json& cmd, nlohmann::json& reply, std::string& err) {
        return h(cmd, reply, err);
    };
}

void ScreenshotCommand(eng::World& world, const std::string& atlasDir, const std::string& folder,
                       eng::ControlInterface::Handler& out) {
    out = CommandOver(std::make_shared<Screenshots>(world, atlasDir), folder);
}

int RunWindow(eng::World& world, eng::ControlInterface& ctl, const ProgramWindow& p) {
    WindowOptions win;
    win.window.width = p.width;
    win.window.height = p.height;
    win.window.fullscreen = p.fullscreen;
    win.window.fitToDisplay = !p.sizeGiven;
    win.window.iconPath = p.iconPath;
    win.window.appId = p.appId;
    // Runs after the flags are copied, since it overwrites them, and before the Frontend is built
    // from win.
    ApplySavedPlacement(world, p, win.window);
    win.rememberPlacement = true;
    win.maxFrames = p.maxFrames;
    win.atlasDir = p.atlasDir;
    win.audioDir = p.audioDir;
    win.screenshotDir = p.screenshotDir;
    win.stepInRealTime = p.stepInRealTime;
    Frontend front(world, win);
    front.hooks().input.escape = p.escape;
    if (p.touch) front.hooks().input.touch = p.touch;
    front.hooks().input.focus = p.focus;
    front.hooks().betweenFrames = p.betweenFrames;
    // Failing here leaves ctl untouched: the command and the stepper are registered only once the
    // window is open.
    if (!front.Open()) return -1;
    auto shots = std::make_shared<Screenshots>(world, p.atlasDir);
    shots->SetWindow(&front);
    ctl.SetCommand("screenshot", CommandOver(shots, p.screenshotDir), eng::CommandKind::Reads);
    // Captures the local front by reference, so this stepper must not outlast the call. When
    // KeepAlive returns false after a step, ctl is handed a quit command as if one had come in.
    ctl.SetStepper([&] {
        p.step();
        if (!front.KeepAlive()) ctl.HandleLine(R"({"cmd":"quit"})");
    });
    if (p.opened) p.opened();
    int rc = front.Run();
    // The command stays registered in ctl and shares ownership of shots, while front dies on
    // return: the pointer to it has to go first.
    shots->SetWindow(nullptr);
    // Puts the plain step back in place of the lambda that refers to front.
    ctl.SetStepper(p.step);
    return rc;
}

// Filled by position, so the order must match ModuleApi's fields.
const ModuleApi kApi{1, &ScreenshotCommand, &RunWindow};

}  // namespace

}  // namespace fe

extern "C" const fe::ModuleApi* ct_frontend_module() {
    return &fe::kApi;
}
