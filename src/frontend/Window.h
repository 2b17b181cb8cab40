// The game's SDL window and its renderer: resizable, 16:9 by default, fullscreen on request.
#pragma once

#include <optional>
#include <string>

#include "frontend/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fe {

struct WindowSettings {
    std::string title = "Countertop";
    int width = 1920, height = 1080;
    std::optional<int> x, y;  // none, or a place on no screen: centred
    bool fullscreen = false;
    // The window's icon (a PNG; the program's is <assets>/icon.png) and the desktop entry's
    // id, which Wayland compositors match the window to its entry by.
    std::string iconPath;
    std::string appId;
    // Shrink to fit the display's usable area (keeping the aspect) when the size was not asked
    // for: a 1920x1080 window does not fit a 1920x1080 desktop with a panel.
    bool fitToDisplay = false;
    // Shrink only what would not fit the display's usable area (a size kept from a larger one).
    bool keepOnDisplay = false;
    bool vsync = true;
    bool hidden = false;    // tests and benchmarks
    bool software = false;  // the software renderer (exact pixels under any driver)
};

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL's video, opens the window and the renderer. False and a log line on failure.
    bool Open(const WindowSettings& settings);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    // The size and place to open with next time: while fullscreen, the windowed ones it left.
    WindowPlacement Placement() const;

    // Drawable pixels (larger than the window size on high-density screens).
    void OutputSize(int& w, int& h) const;
    void WindowSize(int& w, int& h) const;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    std::string rendererName() const;

  private:
    void RememberWindowed();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    bool ownsVideo_ = false;
    WindowPlacement windowed_;  // the last windowed size and place
};

}  // namespace fe
