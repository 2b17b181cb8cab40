/*
 * Drains the SDL queue and turns events into touches, pinches, hook calls or flags the frame loop
 * reads later. Mouse and finger input take separate branches of Handle but meet in EmitTouch,
 * which adds delta and time before calling the touch hook. The held button, last positions and
 * finger ids persist between events, so a press, its moves and its release have to be handled in
 * order.
 */
#include "frontend/EventPump.h"

#include <SDL.h>

#include <cmath>

#include "engine/scene/World.h"
#include "frontend/Window.h"

namespace fe {

bool EventPump::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return !quit_;
}

void EventPump::SyncScreenSize() {
    int w, h;
    window_.OutputSize(w, h);
    // A zero size is ignored, so the World keeps its last usable screen size.
    if (w > 0 && h > 0 && (w != world_.screenWidth() || h != world_.screenHeight()))
        world_.SetScreenSize(w, h);
}

eng::Vec2 EventPump::ToScreen(int x, int y) const {
    int ww, wh, ow, oh;
    window_.WindowSize(ww, wh);
    window_.OutputSize(ow, oh);
    float sx = ww > 0 ? float(ow) / ww : 1.0f, sy = wh > 0 ? float(oh) / wh : 1.0f;
    // With an 800x600 window and 1600x1200 output, the top left pixel (0, 0) becomes (1, 1199).
    return {(x + 0.5f) * sx, oh - (y + 0.5f) * sy};
}

int EventPump::FingerId(int64_t sdlFinger, bool allocate) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // Starts at 1 because the mouse is 0; with 1 and 3 held, the next finger gets 2.
    int id = 1;  // the lowest free id: finger ids stay small like a phone's
    for (;; ++id) {
        bool used = false;
        for (auto& [k, v] : fingers_) used |= v == id;
        if (!used) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void EventPump::EmitTouch(int id, eng::TouchPhase phase, eng::Vec2 pos) {
    eng::Touch t;
    t.id = id;
    t.phase = phase;
    t.position = pos;
    auto it = last_.find(id);
    // Read before last_ is overwritten below; a Began touch has zero delta even if an old position
    // remains.
    t.delta = it != last_.end() && phase != eng::TouchPhase::Began ? pos - it->second : eng::Vec2{};
    t.time = world_.clock().unscaledTime();
    if (phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Canceled)
        last_.erase(id);
    else
        last_[id] = pos;
    hooks_.touch(t);
}

void EventPump::Focus(bool focused) {
    if (hooks_.focus)
        hooks_.focus(focused);
    else
        world_.SetFocus(focused);
}

void EventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // Stays set, so Pump still handles the rest of the queue and then returns false.
            quit_ = true;
            hooks_.quit();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            targetsLost_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A finger held while the window loses focus never sees its release.
                    if (mouseDown_) {
                        // Cleared so that a later button release is ignored instead of ending the
                        // cancelled touch a second time.
                        mouseDown_ = false;
                        EmitTouch(0, eng::TouchPhase::Canceled, last_[0]);
                    }
                    Focus(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SyncScreenSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Holding a key down triggers its action once.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE)
                hooks_.escape();
            else if (e.key.keysym.sym == SDLK_F12)
                hooks_.screenshot();
            else if (e.key.keysym.sym == SDLK_F11)
                window_.ToggleFullscreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can mirror touches as mouse events; the finger cases below handle those, so
            // taking them here would report one finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (mouseDown_) break;
            mouseDown_ = true;
            EmitTouch(0, eng::TouchPhase::Began, ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            EmitTouch(0, eng::TouchPhase::Moved, ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown_) break;
            mouseDown_ = false;
            EmitTouch(0, eng::TouchPhase::Ended, ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || !hooks_.pinch) break;
            float notches = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches == 0) break;
            Pinch p;
            p.center = ToScreen(e.wheel.mouseX, e.wheel.mouseY);
            // Steps multiply, so opposite turns cancel out: at 1.1, two notches give 1.21 and
            // minus one about 0.91. Fractional notches work too.
            p.factor = std::pow(wheelStep_, notches);
            p.fromWheel = true;
            hooks_.pinch(p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ow, oh;
            window_.OutputSize(ow, oh);
            // SDL finger positions are fractions of the window with y down: y = 0.25 on a 1000
            // pixel high output becomes 750.
            eng::Vec2 pos{e.tfinger.x * ow, (1.0f - e.tfinger.y) * oh};
            // Only a press allocates an id; a move or release of an unknown finger gets -1 and is
            // dropped.
            int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            auto phase = e.type == SDL_FINGERDOWN ? eng::TouchPhase::Began
                         : e.type == SDL_FINGERUP ? eng::TouchPhase::Ended
                                                  : eng::TouchPhase::Moved;
            // Frees the id for the next press; the local copy still labels this Ended touch.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            EmitTouch(id, phase, pos);
            break;
        }
        default:
            break;
    }
}

}  // namespace fe
