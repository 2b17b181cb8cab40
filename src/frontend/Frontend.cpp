#include "frontend/Frontend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "frontend/EngineHooks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fe {

#ifdef __EMSCRIPTEN__
namespace {
// A browser page may not block: it calls this once per display refresh instead of Run's loop.
struct BrowserLoop {
    Frontend* front = nullptr;
    std::chrono::steady_clock::time_point last;
};

void BrowserFrame(void* arg) {
    auto& loop = *static_cast<BrowserLoop*>(arg);
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - loop.last).count();
    loop.last = now;
    auto& hooks = loop.front->hooks();
    if ((hooks.betweenFrames && !hooks.betweenFrames()) || !loop.front->Frame(dt))
        emscripten_cancel_main_loop();
}
}  // namespace
#endif

Frontend::Frontend(eng::World& world, WindowOptions options)
    : world_(world),
      options_(std::move(options)),
      stepper_(eng::Clock::kFixedStep, options_.maxCatchUpSteps) {
    {
        eng::WorldScope scope(world_);
        hooks_ = std::make_unique<FrameHooks>();
    }
    auto& paths = world_.Service<eng::Paths>();
    if (options_.atlasDir.empty()) options_.atlasDir = paths.StreamingAsset("atlas");
    if (options_.audioDir.empty()) options_.audioDir = paths.StreamingAsset("audio");
}

// Tears down in reverse of use. The measurer refers to *text_, so it is replaced while text_ still
// exists, and what was built on the window's SDL renderer goes before the window closes. text_ is
// null if Open found no window.
Frontend::~Frontend() {
    if (text_) RemoveEngineHooks(world_);
    // The World shares ownership of the device, so it is closed explicitly and not left to the
    // last shared_ptr.
    if (audio_) {
        eng::SetAudioDevice(world_, nullptr);  // the sources fall back to the null device
        audio_->Close();
    }
    renderer_.reset();
    text_.reset();
    atlases_.reset();
    window_.Close();
}

bool Frontend::Open() {
    eng::WorldScope scope(world_);
#ifdef __GLIBC__
    // A window makes and frees large pictures (atlas pages, a software driver's textures, rows
    // being decoded): each goes back to the system when freed, rather than into a heap that
    // only grows as glibc's adaptive threshold would have it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (!window_.Open(options_.window)) return false;
    // Paged: the window holds the sprites it draws, not every sprite of their atlases.
    atlases_ = std::make_unique<TextureAtlases>(window_.sdlRenderer(), true);
    atlases_->LoadFolder(options_.atlasDir);
    // The engine's side of the same atlases (sizes and pivots), unless the game loaded them.
    auto& meta = eng::SpriteAtlases::Of(world_);
    if (meta.atlases().empty()) meta.LoadFolder(options_.atlasDir);
    text_ = std::make_unique<TextCache>(window_.sdlRenderer());
    renderer_ = std::make_unique<Renderer>(window_.sdlRenderer(), *atlases_, *text_);
    InstallEngineHooks(world_, *text_);
    InputHooks& input = hooks_->input;
    if (!input.touch)
        input.touch = [this](const eng::Touch& t) { world_.System<eng::Input>().InjectTouch(t); };
    pump_ = std::make_unique<EventPump>(window_, world_, input);
    pump_->SyncScreenSize();
    if (!input.screenshot) input.screenshot = [this] { RequestScreenshot(NextScreenshotPath()); };
    if (options_.audio) {
        auto& clips = eng::AudioClips::Of(world_);
        if (clips.Names().empty()) clips.LoadFolder(options_.audioDir);
        audio_ = std::make_shared<MixerAudioDevice>();
        if (audio_->Open())
            eng::SetAudioDevice(world_, audio_);
        else
            audio_.reset();  // no sound card: the game runs on the null device
    }
    hooks_->start(*this);
    return true;
}

// Only notes the path; the next Draw does the work. A second request before then replaces the
// first, and an empty path means none is pending.
void Frontend::RequestScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
}

// If the plain name exists, tries "-2", "-3" and so on, stopping at "-99".
std::string Frontend::NextScreenshotPath() const {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string base = eng::File::Join(options_.screenshotDir, std::string("countertop-") + stamp);
    std::string path = base + ".png";
    for (int i = 2; eng::File::Exists(path) && i < 100; ++i)  // two in one second
        path = base + "-" + std::to_string(i) + ".png";
    return path;
}

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

namespace {
// Screen pixels per art pixel this frame draws at: the interface canvas's scale, or the
// camera's (100 art px to a world unit) where it shows the world larger.
float DrawScale(eng::World& world, const eng::Camera* cam, int outH) {
    float s = 0;
    if (auto* ui = world.FindSystem<eng::UiSystem>())
        for (eng::Canvas* c : ui->canvases())
            if (c && c->isRootCanvas()) s = std::max(s, c->ScaleFactor());
    if (cam && cam->orthographicSize > 0) s = std::max(s, outH / (2 * cam->orthographicSize) / 100);
    return s > 0 ? s : 1;
}
}  // namespace

void Frontend::FollowDrawScale(const eng::Camera* cam) {
    int w = 0, h = 0;
    window_.OutputSize(w, h);
    // Within one window size the scale only grows: a camera zooming in and out again does not
    // reload the atlases each way.
    float s = DrawScale(world_, cam, h);
    if (w != scaledForW_ || h != scaledForH_) {
        scaledForW_ = w;
        scaledForH_ = h;
        drawScale_ = s;
    } else {
        drawScale_ = std::max(drawScale_, s);
    }
    atlases_->SetScale(drawScale_);
}

Image Frontend::DrawFrame(bool capture) {
    eng::WorldScope scope(world_);
    eng::Camera* cam = eng::Camera::Main(world_);
    FollowDrawScale(cam);
    const int64_t step = world_.clock().frameCount();
    atlases_->SetGameStep(step);
    text_->SetGameStep(step);
    renderer_->BeginFrame(cam ? cam->backgroundColor : eng::Color{0.1f, 0.1f, 0.12f, 1});
    if (hooks_->draw)
        hooks_->draw(*renderer_);
    else
        frameDraw_.Draw(*renderer_, world_);
    Image img;
    if (capture) img = renderer_->ReadPixels();
    renderer_->Present();
    atlases_->EndFrame();
    lastDrawn_ = SteadySeconds();
    return img;
}

void Frontend::Draw() {
    bool capture = !screenshotPath_.empty();
    Image img = DrawFrame(capture);
    if (!capture) return;
    eng::WorldScope scope(world_);
    if (img.SavePng(screenshotPath_))
        eng::Log::Info("screenshot " + screenshotPath_);
    else
        eng::Log::Error("screenshot " + screenshotPath_ + ": cannot write");
    // Cleared after a failed write too, so the failure is logged once and not on each following
    // frame.
    screenshotPath_.clear();
}

// Goes straight to DrawFrame, so a path waiting from RequestScreenshot stays pending. The error
// string is written only on failure and may be null.
bool Frontend::Screenshot(const std::string& path, std::string* error) {
    Image img = DrawFrame(true);
    std::string why;
    if (img.w <= 0)
        why = std::string("cannot read the frame: ") + SDL_GetError();
    else if (!img.SavePng(path))
        why = "cannot write " + path;
    if (why.empty()) return true;
    if (error) *error = why;
    return false;
}

bool Frontend::KeepAlive() {
    eng::WorldScope scope(world_);
    if (!pump_->Pump() || world_.quitRequested()) return false;
    if (pump_->TakeTargetsLost()) renderer_->ForgetKeptLayer();
    double due = options_.maxFps > 0 ? 1.0 / options_.maxFps : 0;
    if (lastDrawn_ < 0 || SteadySeconds() - lastDrawn_ >= due) Draw();
    return true;
}

bool Frontend::Frame(double realSeconds) {
    eng::WorldScope scope(world_);
    if (!pump_->Pump() || world_.quitRequested()) return false;
    if (pump_->TakeTargetsLost()) renderer_->ForgetKeptLayer();
    int steps = options_.stepInRealTime ? stepper_.Advance(realSeconds) : 0;
    for (int i = 0; i < steps; ++i) {
        if (options_.maxFrames >= 0 && world_.clock().frameCount() >= options_.maxFrames) break;
        world_.Step(eng::Clock::kFixedStep);
    }
    Draw();
    return true;
}

int Frontend::Run() {
    using clock = std::chrono::steady_clock;
#ifdef __EMSCRIPTEN__
    // The page's frames run on after this call unwinds main; the Frontend must outlive it.
    static BrowserLoop loop;
    loop = {this, clock::now()};
    emscripten_set_main_loop_arg(&BrowserFrame, &loop, 0, 1);
    return 0;
#endif
    const auto minFrame =
        std::chrono::duration<double>(options_.maxFps > 0 ? 1.0 / options_.maxFps : 0);
    auto last = clock::now();
    while (true) {
        auto frameStart = clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        if (hooks_->betweenFrames && !hooks_->betweenFrames()) break;
        if (!Frame(dt)) break;
        if (options_.maxFrames >= 0 && world_.clock().frameCount() >= options_.maxFrames) break;
        // Vsync paces most displays; the cap keeps fast displays and vsync-less drivers at 60.
        auto spent = clock::now() - frameStart;
        if (spent < minFrame) std::this_thread::sleep_for(minFrame - spent);
    }
    if (options_.rememberPlacement) {
        eng::WorldScope scope(world_);
        auto& prefs = world_.Service<eng::Preferences>();
        window_.Placement().Save(prefs);
        prefs.Save();
    }
    // Closing the window is the desktop's way of leaving the app: the game hears the focus
    // loss it saves on, as when a phone switches away.
    if (world_.focused()) {
        eng::WorldScope scope(world_);
        world_.SetFocus(false);
    }
    return 0;
}

int RunWindowed(eng::World& world, const WindowOptions& options,
                const std::function<void(FrameHooks&)>& wire) {
    Frontend fe(world, options);
    if (wire) wire(fe.hooks());
    if (!fe.Open()) return 1;
    return fe.Run();
}

}  // namespace fe
