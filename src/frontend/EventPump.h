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
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "engine/scene/Slot.h"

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

// What the window's input becomes. Slots of the World the window opens over, so a game that
// forgets one is listed in its wiring (and an unset required one logs when called instead of
// doing nothing). The Frontend fills touch (the World's input) and screenshot (a file in its
// screenshot folder) when the program leaves them.
struct InputHooks {
    eng::Slot<void(const eng::Touch&)> touch{"InputHooks.touch"};
    // Optional: a program without wheel zoom leaves the wheel alone.
    eng::Slot<void(const Pinch&)> pinch{"InputHooks.pinch", eng::SlotKind::Optional};
    eng::Slot<void()> escape{"InputHooks.escape"};          // the game's back key
    eng::Slot<void()> screenshot{"InputHooks.screenshot"};  // F12
    // Optional: the loop ends on its own when the window closes.
    eng::Slot<void()> quit{"InputHooks.quit", eng::SlotKind::Optional};
    // Optional: the window gained or lost focus; unset, the World hears it.
    eng::Slot<void(bool)> focus{"InputHooks.focus", eng::SlotKind::Optional};
};

class EventPump {
  public:
    EventPump(Window& window, eng::World& world, InputHooks& hooks)
        : window_(window), world_(world), hooks_(hooks) {}

    // Handles every pending event. False once the window was asked to close.
    bool Pump();
    void Handle(const SDL_Event& e);
    bool quitRequested() const { return quit_; }
    // True once after the GPU dropped what was drawn into textures (a lost device: Android,
    // Direct3D); pictures kept there must be made again.
    bool TakeTargetsLost() { return std::exchange(targetsLost_, false); }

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
    bool targetsLost_ = false;
    bool mouseDown_ = false;
    std::map<int, eng::Vec2> last_;   // finger -> last position
    std::map<int64_t, int> fingers_;  // SDL finger -> our id
    float wheelStep_ = 1.1f;          // zoom factor per wheel notch
};

}  // namespace fe
