// Touch events as every input source delivers them (the window's mouse and touch screen, the
// control interface, tests). Positions are screen pixels with the origin at the lower left,
// y up, on the World's screen (the virtual 1920x1080 screen when headless).
#pragma once

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;  // finger id, stable from Began to Ended
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;       // since the previous event of this finger
    double time = 0;  // unscaled seconds since the World started
};

// Receives the touches the interface let through to the scene (gesture recognisers).
class SceneTouchListener {
  public:
    virtual ~SceneTouchListener() = default;
    virtual void OnSceneTouch(const Touch& touch) = 0;
};

}  // namespace eng
