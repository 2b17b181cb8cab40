/*
 * Draws a slot by weight and turns a wheel to a given stop, without touching nodes or the clock.
 * Start() sets a spin up and Step() is then called once a frame with the time passed, moving from
 * SpeedUp through SpeedDown to None. The caller reads the angle after each step and acts on the
 * one that returns true.
 */
#include "game/screens/store/PrizeWheelSpin.h"

#include <algorithm>
#include <cmath>

namespace ct {

namespace prizewheel {

int PickSlot(const std::vector<int>& weights, int draw) {
    int r = draw;
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) return static_cast<int>(i);
    }
    return 0;
}

float Wrap(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle can round to exactly 360 when 360 is added; it becomes 0 to keep the
    // range half open.
    return a >= 360.0f ? 0.0f : a;
}

int SlotUnderPointer(float angle) {
    return std::min(kSlots - 1, static_cast<int>(Wrap(angle) / kSlotDegrees));
}

float SlotStart(int slot) {
    return slot * kSlotDegrees;
}

float SlotEnd(int slot) {
    return (slot + 1) * kSlotDegrees;
}

}  // namespace prizewheel

void WheelSpin::Start(float stopAngle) {
    curState = RollState::SpeedUp;
    allTime = 0;
    tempAngle = 0;
    factor = 0;
    // A stop of 90 is stored as -270; Step() reads it as 270 clockwise and ends at Wrap(-270) =
    // 90.
    endAngle = -(360.0f - stopAngle);
}

bool WheelSpin::Step(float dt) {
    if (curState == RollState::None) return false;
    allTime += dt;
    if (curState == RollState::SpeedUp) {
        factor = std::min(allTime / accelerateTime, 1.0f);
        angle -= factor * MaxSpeed * dt;
        if (allTime >= speedUpTime) {
            curState = RollState::SpeedDown;
            // Measured clockwise, the way the wheel turns: the turn so far, and the stop far
            // enough ahead that the wheel runs out smoothly instead of turning back.
            tempAngle = prizewheel::Wrap(-angle);
            const float stop = prizewheel::Wrap(-endAngle);
            // Adds the whole turns needed to reach minRunOut. From 100 with a stop at 50,
            // ceil((100 + 220 - 50) / 360) = 1 gives 410, which is 310 degrees ahead.
            runOutEnd = stop + 360.0f * std::ceil((tempAngle + minRunOut - stop) / 360.0f);
        }
        return false;
    }
    // The clamp keeps a long frame from overshooting: at k = 2, a dt of 0.5 s or more lands on the
    // stop at once.
    tempAngle += (runOutEnd - tempAngle) * std::clamp(dt * k, 0.0f, 1.0f);
    angle = -tempAngle;
    if (std::fabs(tempAngle - runOutEnd) <= 1) {
        tempAngle = runOutEnd;
        angle = prizewheel::Wrap(-runOutEnd);
        curState = RollState::None;
        return true;
    }
    return false;
}

}  // namespace ct
