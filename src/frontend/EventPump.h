// Turns SDL events into the engine's input: the mouse is finger 0, touch-screen fingers are
// 1, 2, ...; positions become engine screen pixels (origin lower left, y up). The wheel (and a
// trackpad's two-finger scroll, which SDL reports as a precise wheel) becomes a pinch signal
// for the gesture recognisers; a touch screen's pinch arrives as plain finger touches, which
// the pinch recogniser reads itself. Keys the game binds (Escape, F12) and window focus go to
// hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace eng {
class World;
}

namespace fe {

class Window;

// A zoom step: factor > 1 zooms in (fingers apart, wheel up), < 1 out, about center.
struct Pinch {
    eng::Vec2 center;  // engine screen pixels
    float factor = 1;
    bool fromWheel = false;
};

struct InputHooks {
    std::function<void(const eng::Touch&)> touch;
    std::function<void(const Pinch&)> pinch;
    std::function<void()> escape;      // the game clicks its pause button
    std::function<void()> screenshot;  // F12
    std::function<void()> quit;        // the window was closed
    std::function<void(bool)> focus;   // the window gained or lost focus; unset: the World hears it
};

class EventPump {
  public:
    EventPump(Window& window, eng::World& world, InputHooks& hooks)
        : window_(window), world_(world), hooks_(hooks) {}

    // Handles every pending event. False once the window was asked to close.
    bool Pump();
    void Handle(const SDL_Event& e);
    bool quitRequested() const { return quit_; }

    // Window coordinates (SDL: top left, y down) -> engine screen pixels at the pixel's centre.
    eng::Vec2 ToScreen(int x, int y) const;
    // The World's screen follows the drawable size.
    void SyncScreenSize();

  private:
    void EmitTouch(int id, eng::TouchPhase phase, eng::Vec2 pos);
    void Focus(bool focused);
    int FingerId(int64_t sdlFinger, bool allocate);

    Window& window_;
    eng::World& world_;
    InputHooks& hooks_;
    bool quit_ = false;
    bool mouseDown_ = false;
    std::map<int, eng::Vec2> last_;   // finger -> last position
    std::map<int64_t, int> fingers_;  // SDL finger -> our id
    float wheelStep_ = 1.1f;          // zoom factor per wheel notch
};

}  // namespace fe
