// countertop: the game. A window when there is a display, headless otherwise (or with
// --headless): then it runs a bounded demo, or follows the control interface.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "DemoAccount.h"
#include "FrontendModule.h"
#include "LineReader.h"
#include "Options.h"
#include "ReplayRun.h"
#include "engine/assets/Prefab.h"
#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/control/ReplayPlayer.h"
#include "engine/control/ReplayRecorder.h"
#include "engine/core/Random.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/File.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/boot/StateHash.h"
#include "game/screens/BackKey.h"

#ifndef CT_APP_ID
#define CT_APP_ID "countertop"
#endif

namespace {

constexpr double kDemoSeconds = 150.0;  // level 1 (its guide, then up to 110 s) and its result
constexpr int kLookEvery = 30;          // frames between two looks of the demo's account

bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// One headless frame. While a web request is in flight the loop waits for the network (up to
// one frame of real time), so simulated time does not race ahead of a real server's answer.
void StepHeadless(eng::World& world) {
    world.Step();
    if (auto* http = world.FindSystem<eng::Http>(); http && http->inFlight() > 0)
        http->WaitForActivity(eng::Clock::kFixedStep);
}

// The player leaves the app: the game hears the focus loss it saves on, as when the window
// closes or a phone switches away. Every way out of a run ends here.
void LeaveApp(eng::World& world) {
    if (!world.focused()) return;
    eng::WorldScope scope(world);
    world.SetFocus(false);
}

int RunControl(eng::World& world, eng::ControlInterface& ctl, std::istream& in, int64_t maxFrames) {
    std::string line;
    while (!ctl.quitRequested() && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << ctl.HandleLine(line) << "\n" << std::flush;
        if (maxFrames >= 0 && world.clock().frameCount() >= maxFrames) break;
    }
    LeaveApp(world);
    return 0;
}

// The game's log of a headless run, in the data folder: on the terminal it would bury the
// account. "" when it cannot be written (then it goes to the terminal after all).
std::string WriteLog(eng::World& world) {
    std::string text;
    for (const eng::LogLine& l : world.Logs().Since(0))
        text += (l.level == eng::LogLevel::Error ? "[error] " : "") + l.text + "\n";
    const std::string path = world.Service<eng::Paths>().PersistentFile("countertop.log");
    if (eng::File::WriteAtomic(path, text)) return path;
    std::fputs(text.c_str(), stderr);
    return {};
}

// The lines that arrived since the last frame; false when the run is over.
bool RunControlLines(eng::World& world, eng::ControlInterface& ctl, app::LineReader& lines,
                     int64_t maxFrames) {
    std::string line;
    while (lines.Next(line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << ctl.HandleLine(line) << "\n" << std::flush;
        if (ctl.quitRequested()) return false;
        if (maxFrames >= 0 && world.clock().frameCount() >= maxFrames) return false;
    }
    return !lines.finished();
}

// A recorded window's mouse, Escape and focus go through the control interface's commands,
// written at their frame, so that a headless playback hands the game the same input.
void RecordWindowInput(eng::ReplayRecorder& recorder, fe::ProgramWindow& win) {
    eng::ReplayRecorder* r = &recorder;
    win.touch = [r](const eng::Touch& t) { r->Input(eng::TouchCommand(t)); };
    win.escape = [r] { r->Input({{"cmd", "key"}, {"name", "Escape"}}); };
    win.focus = [r](bool focused) { r->Input({{"cmd", "focus"}, {"value", focused}}); };
}

// Writes a recorded run's end line. A recording that could not be written all the way fails
// the run: it would not play back.
int FinishRecording(eng::ReplayRecorder* recorder, int rc) {
    if (!recorder) return rc;
    recorder->Finish();
    if (recorder->ok()) return rc;
    std::fprintf(stderr, "countertop: --record: %s\n", recorder->error().c_str());
    return 1;
}

// Plays a recording back headless: 0 when every hash matched through its end, 1 naming the
// first difference.
int PlayReplay(eng::World& world, eng::ControlInterface& ctl, const eng::Replay& replay,
               const std::string& file, bool printState) {
    eng::ReplayPlayer player(world, ctl, replay);
    player.SetContentProbe([&world] { return ct::ContentIdentity(world); });
    player.SetBeforeEnd([&world] { LeaveApp(world); });
    const eng::ReplayOutcome outcome = player.Play();
    if (printState) {
        nlohmann::json state = nlohmann::json::object();
        ctl.FillState(state);
        std::printf("%s\n", state.dump().c_str());
    }
    if (outcome.ok) {
        std::printf("replay %s: %s\n", file.c_str(), outcome.message.c_str());
        return 0;
    }
    std::fprintf(stderr, "countertop: replay %s: %s\n", file.c_str(), outcome.message.c_str());
    const std::string by = app::RecordedVersion(replay.header);
    if (!by.empty() && by != CT_VERSION)
        std::fprintf(stderr, "countertop: (recorded by countertop %s, this is %s)\n", by.c_str(),
                     CT_VERSION);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto opts = app::ParseOptions(argc, argv, error);
    if (!opts) {
        std::fprintf(stderr, "countertop: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (opts->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (opts->version) {
        std::printf("countertop %s\n", CT_VERSION);
        return 0;
    }
    // A replay brings the seed, date, screen and settings of the run it recorded.
    std::optional<eng::Replay> replay;
    app::RunSettings run;
    if (!opts->replay.empty()) {
        replay = eng::ReadReplay(opts->replay, error);
        if (!replay || !app::ApplyReplaySettings(replay->header, *opts, run, error)) {
            std::fprintf(stderr, "countertop: --replay %s: %s\n", opts->replay.c_str(),
                         error.c_str());
            return 2;
        }
    }
    const bool recording = !opts->record.empty();
    app::FreshDataFolder fresh;
    if ((recording || replay) && !fresh.Make(opts->dataDir, error)) {
        std::fprintf(stderr, "countertop: %s\n", error.c_str());
        return 2;
    }
    if (recording || replay) opts->dataDir = fresh.path();
    bool headless = opts->headless || !HaveDisplay();
#if !defined(CT_HAVE_FRONTEND) && !defined(CT_FRONTEND_MODULE)
    headless = true;
#endif
    eng::WorldOptions wo;
    wo.seed = opts->seed ? *opts->seed : eng::Random::EntropySeed();
    wo.screenWidth = opts->windowW;
    wo.screenHeight = opts->windowH;
    // With the control interface on standard output, the log goes to stderr only on request;
    // a headless run keeps it for a file (WriteLog).
    wo.echoLog = opts->control.empty() && !headless;
    eng::World world(wo);
    if (!opts->now.empty()) world.deviceClock().SetNow(*eng::DateTime::Parse(opts->now));
    auto& sys = world.Service<eng::SystemInfo>();
    sys.systemLanguage = replay ? run.systemLanguage : eng::SystemInfo::DetectLanguage();
    if (!opts->lang.empty()) {
        std::string l = eng::SystemInfo::LanguageFromCode(opts->lang);
        if (l.empty()) {
            std::fprintf(stderr, "countertop: unknown language code %s\n%s", opts->lang.c_str(),
                         app::Usage());
            return 2;
        }
        sys.systemLanguage = l;
    }

    ct::StartupSettings startup;
    startup.persistentDataPath = opts->dataDir;
    startup.streamingAssetsPath = opts->assetsDir;
    startup.cdnOverride = opts->cdn;
    startup.seededGuid = opts->seed.has_value();
    startup.dev = opts->dev;
    startup.autoplay = opts->autoplay;
    if (!opts->lang.empty()) startup.language = sys.systemLanguage;
    if (replay) startup.language = run.language;
    // A replayed player must be the recorded one, id and all.
    if (recording || replay) startup.seededGuid = true;
    startup.autoplayHuman = opts->autoplayHuman;
    bool booted = ct::BootGame(world, startup);

    int64_t maxFrames = -1;
    if (opts->frames)
        maxFrames = *opts->frames;
    else if (opts->seconds)
        maxFrames = static_cast<int64_t>(*opts->seconds * 60.0 + 0.5);

    eng::ControlInterface ctl(world);
    eng::AddInputCommands(ctl, world);
    ct::AddGameCommands(ctl, world);
    ctl.SetStepper([&world] { StepHeadless(world); });
    if (replay) return PlayReplay(world, ctl, *replay, opts->replay, opts->printState);
    std::unique_ptr<eng::ReplayRecorder> recorder;
    if (recording) {
        eng::ReplayHeader header;
        header.seed = wo.seed;
        header.now = world.deviceClock().Now().ToString();
        header.screenWidth = wo.screenWidth;
        header.screenHeight = wo.screenHeight;
        run.systemLanguage = sys.systemLanguage;
        run.language = startup.language;
        header.settings = app::ReplaySettingsJson(*opts, run);
        recorder = std::make_unique<eng::ReplayRecorder>(world, ctl, opts->record, header);
        if (!recorder->ok()) {
            std::fprintf(stderr, "countertop: --record: %s\n", recorder->error().c_str());
            return 2;
        }
        recorder->SetContentProbe([&world] { return ct::ContentIdentity(world); });
    }
    std::shared_ptr<std::istream> control;
    if (opts->control == "-") {
        control.reset(&std::cin, [](std::istream*) {});
    } else if (!opts->control.empty()) {
        auto f = std::make_shared<std::ifstream>(opts->control);
        if (eng::File::IsDirectory(opts->control)) {
            std::fprintf(stderr, "countertop: --control %s is a folder, not a file of commands\n",
                         opts->control.c_str());
            return 2;
        }
        if (!*f) {
            std::fprintf(stderr, "countertop: cannot read %s\n", opts->control.c_str());
            return 2;
        }
        control = f;
    }

    const auto& paths = world.Service<eng::Paths>();
    const std::string atlasDir = paths.StreamingAsset("atlas");
    const std::string shotDir = opts->screenshots.empty()
                                    ? world.Service<eng::Paths>().PersistentFile("screenshots")
                                    : opts->screenshots;
    // Pictures need the front end: it is opened for the first one, so a headless run that takes
    // none loads none of SDL's libraries.
    auto shoot = std::make_shared<eng::ControlInterface::Handler>();
    ctl.SetCommand(
        "screenshot",
        [&world, atlasDir, shotDir, shoot](const nlohmann::json& cmd, nlohmann::json& reply,
                                           std::string& err) {
            if (!*shoot) {
                const fe::ModuleApi* api = app::FrontendModule(err);
                if (!api) return false;
                api->screenshotCommand(world, atlasDir, shotDir, *shoot);
            }
            return (*shoot)(cmd, reply, err);
        },
        eng::CommandKind::Reads);
    std::string noWindow;
    const fe::ModuleApi* front = headless ? nullptr : app::FrontendModule(noWindow);
    if (front) {
        fe::ProgramWindow win;
        win.width = opts->windowW;
        win.height = opts->windowH;
        win.sizeGiven = opts->windowSet;
        win.fullscreen = opts->fullscreen;
        win.iconPath = paths.StreamingAsset("icon.png");
        win.appId = CT_APP_ID;
        win.maxFrames = maxFrames;
        win.atlasDir = atlasDir;
        win.audioDir = paths.StreamingAsset("audio");
        win.screenshotDir = shotDir;
        // Driven by commands, the World advances only when told, as it does headless.
        win.stepInRealTime = !control;
        // Escape is the game's back key: it closes what is open, pauses, opens the settings.
        win.escape = [&world] { ct::PressBackKey(world); };
        if (recorder) RecordWindowInput(*recorder, win);
        // Read only once the window is there: without one, the headless run reads the lines.
        std::unique_ptr<app::LineReader> lines;
        win.opened = [&] {
            if (control) lines = std::make_unique<app::LineReader>(control);
        };
        win.betweenFrames = [&] {
            return !lines || RunControlLines(world, ctl, *lines, maxFrames);
        };
        win.step = [&world] { StepHeadless(world); };
        int rc = front->runWindow(world, ctl, win);
        if (rc >= 0) return FinishRecording(recorder.get(), rc);
        noWindow = "no window";
    }
    if (!headless) {
        std::fprintf(stderr, "countertop: %s, running headless\n", noWindow.c_str());
        world.Logs().echo = false;
    }
    if (control) {
        const int rc = FinishRecording(recorder.get(), RunControl(world, ctl, *control, maxFrames));
        world.Service<eng::PrefabLibrary>().LeaveAtExit();
        return rc;
    }

    (void)headless;
    // The demo with no bounds given: the bot plays the first level, then the account says how
    // it went.
    const bool demo = maxFrames < 0;
    if (demo) {
        maxFrames = static_cast<int64_t>(kDemoSeconds * 60);
        ctl.HandleLine(R"({"cmd":"autoplay","on":true})");
    }
    std::printf("countertop %s: headless %s, %lld frames (%.0f s of game time)%s\n", CT_VERSION,
                demo ? "demo" : "run", static_cast<long long>(maxFrames), maxFrames / 60.0,
                demo ? ", the bot at the controls" : "");
    std::fflush(stdout);
    app::DemoAccount account;
    nlohmann::json state;
    for (int64_t i = 0; i < maxFrames; ++i) {
        StepHeadless(world);
        if ((i + 1) % kLookEvery == 0 || i + 1 == maxFrames) {
            state = nlohmann::json::object();
            ctl.FillState(state);
            account.Observe(state);
        }
    }
    if (maxFrames == 0) ctl.FillState(state);
    LeaveApp(world);
    const int rc = FinishRecording(recorder.get(), booted ? 0 : 1);
    const std::string log = WriteLog(world);
    // A game that could not start says why where the person who started it looks.
    if (!booted)
        for (const eng::LogLine& l : world.Logs().Since(0))
            if (l.level == eng::LogLevel::Error)
                std::fprintf(stderr, "countertop: %s\n", l.text.c_str());
    std::fputs(account.Text(state, world.Service<eng::Paths>().persistentDataPath(), log).c_str(),
               stdout);
    if (opts->printState) std::printf("%s\n", state.dump().c_str());
    // Saved, logged and written: what is left of the World goes with the process.
    world.Service<eng::PrefabLibrary>().LeaveAtExit();
    return rc;
}
