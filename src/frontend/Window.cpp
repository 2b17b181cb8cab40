/*
 * Owns the SDL window and renderer and, when it was the one to start it, SDL's video subsystem.
 * Open sets the hints, starts video, creates the window and then its renderer; a failure after
 * video has started goes through Close, which copes with a half-built state. The size and name
 * queries also work on a closed window and give zeros or an empty string.
 */
#include "frontend/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace fe {

Window::~Window() {
    Close();
}

bool Window::Open(const WindowSettings& s) {
    if (isOpen()) return true;
    // Touch screens deliver finger events; the mouse copies SDL makes of them would double taps.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Video that is already running belongs to someone else; ownsVideo_ stays false then, and
    // Close leaves it on.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            eng::Log::Error(std::string("SDL video: ") + SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
    int w = s.width, h = s.height;
    SDL_Rect usable;
    if (s.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && w > 0 && h > 0) {
        // One factor for both sides keeps the aspect, and the 1.0 cap prevents enlarging.
        // 1920x1080 on a usable 1600x900 gives k = 0.75, so 1440x810.
        float k = std::min({1.0f, 0.9f * usable.w / w, 0.9f * usable.h / h});
        w = static_cast<int>(w * k);
        h = static_cast<int>(h * k);
    }
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                               h, flags);
    if (!window_) {
        eng::Log::Error(std::string("SDL window: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    Uint32 rflags = s.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (s.vsync && !s.software) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // Without a usable accelerated driver, a software renderer is tried before giving up; this one
    // runs without vsync.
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
    // fullscreen_ follows only a successful switch, so ToggleFullscreen works from the mode really
    // in effect.
    if (!window_) return;
    // Desktop fullscreen keeps the display mode: no flicker, and alt-tab behaves.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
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
