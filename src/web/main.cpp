// countertop in a browser page: the same game as the desktop window, drawn on the page's
// canvas. The player's data lives in the site's storage (the page mounts it at /data and flushes
// it after each save), the assets and the font come preloaded at /assets and /fonts, and the
// content endpoint, when the page's address names one (?cdn=...), is read through the page's
// fetch. No control interface and no packaging tool: those are the desktop's.
#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/control/ControlInterface.h"
#include "engine/core/Random.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "game/boot/GameBoot.h"
#include "game/screens/BackKey.h"

extern "C" void ct_web_keep_runtime();  // web/library.js

namespace {

constexpr const char* kDataDir = "/data";      // mounted on the site's storage by pre.js
constexpr const char* kAssetsDir = "/assets";  // the preloaded package

// The page batches these into one flush of /data to the site's storage.
void FlushSoon(const std::string& path) {
    if (path.rfind(kDataDir, 0) == 0) EM_ASM(Module.ctFlushData && Module.ctFlushData());
}

struct Page {
    std::unique_ptr<eng::World> world;
    std::unique_ptr<eng::ControlInterface> state;  // read-only here: the page's status view
    std::unique_ptr<fe::Frontend> front;
    std::string lastState;
};

Page& ThePage() {
    static Page page;  // lives as long as the page: the browser keeps calling its frames
    return page;
}

}  // namespace

// The game's state as the desktop's control interface reports it (screens, level, account),
// for the page's status line and its tests. A JSON text, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ct_web_state() {
    Page& page = ThePage();
    if (!page.world || !page.state) return "{}";
    nlohmann::json state = nlohmann::json::object();
    eng::WorldScope scope(*page.world);
    page.state->FillState(state);
    page.lastState = state.dump();
    return page.lastState.c_str();
}

int main(int argc, char** argv) {
    ct_web_keep_runtime();
    std::string cdn, lang;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--cdn") == 0) cdn = argv[i + 1];
        if (std::strcmp(argv[i], "--lang") == 0) lang = argv[i + 1];
    }
    Page& page = ThePage();
    eng::WorldOptions wo;
    wo.seed = eng::Random::EntropySeed();
    wo.echoLog = true;  // the browser's console
    page.world = std::make_unique<eng::World>(wo);
    eng::World& world = *page.world;
    auto& sys = world.Service<eng::SystemInfo>();
    sys.systemLanguage = eng::SystemInfo::DetectLanguage();
    if (!lang.empty()) {
        std::string l = eng::SystemInfo::LanguageFromCode(lang);
        if (!l.empty()) sys.systemLanguage = l;
    }
    eng::File::SetWriteListener(&FlushSoon);

    ct::StartupSettings startup;
    startup.persistentDataPath = kDataDir;
    startup.streamingAssetsPath = kAssetsDir;
    startup.cdnOverride = cdn;
    if (!ct::BootGame(world, startup)) std::fprintf(stderr, "countertop: the game did not start\n");
    page.state = std::make_unique<eng::ControlInterface>(world);
    ct::AddGameCommands(*page.state, world);

    const auto& paths = world.Service<eng::Paths>();
    fe::WindowOptions win;
    // The canvas's drawing size; the page scales it to fit its window.
    win.window.width = 1280;
    win.window.height = 720;
    win.atlasDir = paths.StreamingAsset("atlas");
    win.audioDir = paths.StreamingAsset("audio");
    page.front = std::make_unique<fe::Frontend>(world, win);
    page.front->hooks().input.escape = [&world] { ct::PressBackKey(world); };
    if (!page.front->Open()) {
        std::fprintf(stderr, "countertop: no canvas to draw on\n");
        return 1;
    }
    EM_ASM(Module.ctStarted && Module.ctStarted());
    return page.front->Run();  // hands the loop to the browser
}
