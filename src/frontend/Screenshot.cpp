/*
 * Turns a World's current frame into a PNG, through the attached Frontend if there is one and
 * otherwise through an OffscreenView created at the first such request and kept for later ones.
 * The offscreen view draws at the World's screen size and reopens itself when that size changes.
 * The command handler at the end checks the requested path, resolves it inside its folder and
 * passes it to Take. Failures come back as false or an empty Image, with the reason in the error
 * string.
 */
#include "frontend/Screenshot.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "frontend/Frontend.h"
#include "frontend/TextCache.h"
#include "frontend/TextureAtlases.h"
#include "frontend/Window.h"

namespace fe {

OffscreenView::OffscreenView(std::string atlasDir) : atlasDir_(std::move(atlasDir)) {
    if (atlasDir_.empty()) atlasDir_ = eng::Paths::DefaultStreamingAssetsPath() + "/atlas";
}

OffscreenView::~OffscreenView() {
    Close();
}

// Order matters: the Renderer refers to the text cache and atlases, and the text cache destroys
// its textures, so all three go while the SDL renderer still exists. A set surface_ means sdl_ was
// created here and is destroyed here; otherwise it belongs to window_.
void OffscreenView::Close() {
    renderer_.reset();
    text_.reset();
    atlases_.reset();
    if (surface_) {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    window_.reset();  // its renderer goes with it
    surface_ = nullptr;
    sdl_ = nullptr;
    w_ = h_ = 0;
}

bool OffscreenView::Open(int w, int h, std::string& error) {
    Close();
    // The software renderer draws into plain memory: no display, no video driver.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        // Copied at once, because later SDL calls may overwrite the message.
        std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        // Must be null on the window path, or Close would destroy a renderer that the window owns.
        surface_ = nullptr;
        // A hidden window is the other way, and that needs a display (Xvfb will do).
        window_ = std::make_unique<Window>();
        WindowSettings s;
        s.width = w;
        s.height = h;
        s.hidden = true;
        s.software = true;
        s.vsync = false;
        if (!window_->Open(s)) {
            window_.reset();
            error = "cannot render without a display (" + why + "); run under Xvfb";
            return false;
        }
        sdl_ = window_->sdlRenderer();
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    atlases_ = std::make_unique<TextureAtlases>(sdl_);
    atlases_->LoadFolder(atlasDir_);
    text_ = std::make_unique<TextCache>(sdl_);
    renderer_ = std::make_unique<Renderer>(sdl_, *atlases_, *text_);
    // Set last: after a failed Open the size stays 0 and renderer_ stays null, so the next Render
    // tries again.
    w_ = w;
    h_ = h;
    return true;
}

Image OffscreenView::Render(eng::World& world, std::string& error) {
    int w = world.screenWidth(), h = world.screenHeight();
    if (w <= 0 || h <= 0) {
        error = "the screen has no size";
        return {};
    }
    // An unchanged size keeps the open renderer, with its loaded atlases and cached texts.
    if ((w != w_ || h != h_ || !renderer_) && !Open(w, h, error)) return {};
    // The World's own sprite metadata is left alone: a screenshot must not change a headless
    // run (sizes feed layout and hit areas).
    eng::WorldScope scope(world);
    eng::Camera* cam = eng::Camera::Main(world);
    renderer_->BeginFrame(cam ? cam->backgroundColor : eng::Color{0.1f, 0.1f, 0.12f, 1});
    draw_.Draw(*renderer_, world);
    // Read before Present, since SDL does not promise the back buffer's contents afterwards.
    Image img = renderer_->ReadPixels();
    renderer_->Present();
    if (img.w <= 0) error = std::string("cannot read the frame: ") + SDL_GetError();
    return img;
}

Screenshots::Screenshots(eng::World& world, std::string atlasDir)
    : world_(world), atlasDir_(std::move(atlasDir)) {}

Screenshots::~Screenshots() = default;

// width and height are written only on success. With a window they are its output size, offscreen
// the size of the image drawn.
bool Screenshots::Take(const std::string& path, std::string& error, int* width, int* height) {
    if (window_) {
        if (!window_->Screenshot(path, &error)) return false;
        int w = 0, h = 0;
        window_->window().OutputSize(w, h);
        if (width) *width = w;
        if (height) *height = h;
        return true;
    }
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenView>(atlasDir_);
    Image img = offscreen_->Render(world_, error);
    if (img.w <= 0) return false;
    if (!img.SavePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    if (width) *width = img.w;
    if (height) *height = img.h;
    return true;
}

eng::ControlInterface::Handler ScreenshotHandler(Screenshots& shots, std::string folder) {
    Screenshots* s = &shots;
    return [s, folder](const nlohmann::json& cmd, nlohmann::json& reply, std::string& err) {
        auto it = cmd.find("path");
        // The type test has to come before get, which throws when the value is not a string.
        if (it == cmd.end() || !it->is_string() || it->get<std::string>().empty()) {
            err = "screenshot needs \"path\"";
            return false;
        }
        eng::File::CreateDirectories(folder);
        std::string path = eng::File::PathInside(folder, it->get<std::string>(), err);
        if (path.empty()) return false;
        int w = 0, h = 0;
        // The reply is filled in only after the file is written; on failure err carries the reason
        // from Take.
        if (!s->Take(path, err, &w, &h)) return false;
        reply["path"] = path;
        reply["width"] = w;
        reply["height"] = h;
        return true;
    };
}

void AddScreenshotCommand(eng::ControlInterface& ctl, Screenshots& shots, std::string folder) {
    ctl.SetCommand("screenshot", ScreenshotHandler(shots, std::move(folder)),
                   eng::CommandKind::Reads);
}

}  // namespace fe
