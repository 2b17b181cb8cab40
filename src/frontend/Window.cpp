#include "frontend/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace fe {

namespace {
// A saved place is used only while its title bar is on a screen (a monitor may be gone).
bool OnSomeDisplay(int x, int y, int w) {
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayUsableBounds(i, &b) != 0) continue;
        const int visible = std::min(x + w, b.x + b.w) - std::max(x, b.x);
        if (visible >= std::min(w, 100) && y >= b.y && y < b.y + b.h - 32) return true;
    }
    return false;
}
}  // namespace

Window::~Window() {
    Close();
}

bool Window::Open(const WindowSettings& s) {
    if (isOpen()) return true;
    // Touch screens deliver finger events; the mouse copies SDL makes of them would double taps.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_APP_NAME, s.title.c_str());
    // SDL 2 takes the Wayland app id from the environment only; a launcher's own value stays.
    if (!s.appId.empty()) setenv("SDL_VIDEO_WAYLAND_WMCLASS", s.appId.c_str(), 0);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            eng::Log::Error(std::string("SDL video: ") + SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
    }
    IMG_Init(IMG_INIT_PNG);
    // A 2D renderer never tests depth: without these a GL driver adds a depth buffer the size
    // of the window (8 MB at 1920x1080), in main memory when it draws in software.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
    int w = s.width, h = s.height;
    SDL_Rect usable;
    const float room = s.fitToDisplay ? 0.9f : 1.0f;
    if ((s.fitToDisplay || s.keepOnDisplay) && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        w > 0 && h > 0) {
        float k = std::min({1.0f, room * usable.w / w, room * usable.h / h});
        w = static_cast<int>(w * k);
        h = static_cast<int>(h * k);
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (s.x && s.y && OnSomeDisplay(*s.x, *s.y, w)) {
        x = *s.x;
        y = *s.y;
    }
    window_ = SDL_CreateWindow(s.title.c_str(), x, y, w, h, flags);
    if (!window_) {
        eng::Log::Error(std::string("SDL window: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (!s.iconPath.empty()) {
        if (SDL_Surface* icon = IMG_Load(s.iconPath.c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            eng::Log::Error("window icon " + s.iconPath + ": " + IMG_GetError());
        }
    }
    RememberWindowed();
    Uint32 rflags = s.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (s.vsync && !s.software) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_ && !s.software)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        eng::Log::Error(std::string("SDL renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (s.fullscreen) SetFullscreen(true);
    return true;
}

// The renderer goes before the window it draws to. Pointers and ownsVideo_ are reset, so a second
// call, such as the destructor's, does nothing.
void Window::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ownsVideo_ = false;
    }
}

void Window::SetFullscreen(bool on) {
    if (!window_) return;
    if (on && !fullscreen_) RememberWindowed();
    // Desktop fullscreen keeps the display mode: no flicker, and alt-tab behaves.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
}

void Window::RememberWindowed() {
    if (!window_ || fullscreen_) return;
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    windowed_.x = x;
    windowed_.y = y;
}

WindowPlacement Window::Placement() const {
    WindowPlacement p = windowed_;
    if (window_ && !fullscreen_) {
        SDL_GetWindowSize(window_, &p.width, &p.height);
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        p.x = x;
        p.y = y;
    }
    p.fullscreen = fullscreen_;
    return p;
}

void Window::OutputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

void Window::WindowSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return {};
}

}  // namespace fe
