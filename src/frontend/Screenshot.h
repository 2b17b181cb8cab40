// Screenshots of a World on request: from the window when there is one, else drawn offscreen
// through the same renderer into SDL's software renderer (no display needed). The control
// interface's "screenshot" command uses it.
#pragma once

#include <memory>
#include <string>

#include "engine/control/ControlInterface.h"
#include "frontend/FrameDraw.h"
#include "frontend/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {
class World;
}  // namespace eng

namespace fe {

class Frontend;
class TextCache;
class TextureAtlases;
class Window;

// A renderer without a window: a surface of the World's screen size, or (where SDL has no
// software renderer) a hidden window, which needs a display.
class OffscreenView {
  public:
    explicit OffscreenView(std::string atlasDir = {});
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // Draws the World's current frame. An empty image and the reason when SDL cannot render.
    Image Render(eng::World& world, std::string& error);

  private:
    bool Open(int w, int h, std::string& error);
    void Close();

    std::string atlasDir_;
    int w_ = 0, h_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Window> window_;
    std::unique_ptr<TextureAtlases> atlases_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<Renderer> renderer_;
    FrameDraw draw_;
};

class Screenshots {
  public:
    Screenshots(eng::World& world, std::string atlasDir = {});
    ~Screenshots();
    // The window to take them from; nullptr: offscreen.
    void SetWindow(Frontend* window) { window_ = window; }
    // Draws the current frame and writes it as PNG at path (temporary file, then renamed).
    // width and height (when given) receive the image's size.
    bool Take(const std::string& path, std::string& error, int* width = nullptr,
              int* height = nullptr);

  private:
    eng::World& world_;
    std::string atlasDir_;
    Frontend* window_ = nullptr;
    std::unique_ptr<OffscreenView> offscreen_;
};

// {"cmd": "screenshot", "path": P} -> {"ok": true, "path": full path, "width": w, "height": h}.
// P is relative to folder (created when missing): plain names through folders that exist, no
// "..", never over anything but a regular file, since the command may come from anyone who
// can write to the program's input.
void AddScreenshotCommand(eng::ControlInterface& ctl, Screenshots& shots, std::string folder);
// The same command as a handler (shots must outlive it).
eng::ControlInterface::Handler ScreenshotHandler(Screenshots& shots, std::string folder);

}  // namespace fe
