// The prize wheel's draw and turn, apart from its screen: which slot a spin wins, where the
// wheel stops for it, and the turn from full speed down to that stop.
//
// Angles are degrees, counter-clockwise positive as nodes turn. Slot k is drawn clockwise from
// the top over [45k, 45k + 45); the wheel turns clockwise, and a wheel standing at an angle a in
// that range shows slot k under the pointer at the top.
#pragma once

#include <vector>

namespace ct {

enum class RollState : int { None = 0, SpeedUp = 1, SpeedDown = 2, End = 3 };

namespace prizewheel {

constexpr int kSlots = 8;
constexpr float kSlotDegrees = 360.0f / kSlots;
constexpr float kEdgeMargin = 5;  // a stop never lands this close to a slot's edges

// The slot a draw in [0, 100] wins: the weights are taken off the draw in slot order and the
// first slot that brings it to 0 or below wins; a draw past every weight wins slot 0.
int PickSlot(const std::vector<int>& weights, int draw);
// The slot under the pointer when the wheel stands at this angle (any angle, wrapped).
int SlotUnderPointer(float angle);
float SlotStart(int slot);
float SlotEnd(int slot);
// An angle wrapped into [0, 360).
float Wrap(float angle);

}  // namespace prizewheel

// One spin: full speed for speedUpTime, then an easing out onto the stop angle.
struct WheelSpin {
    float MaxSpeed = 800;      // degrees per second
    float accelerateTime = 1;  // seconds to full speed
    float speedUpTime = 3;     // seconds before slowing down
    float k = 2;               // slowing factor: the share of the way left covered per second
    float minRunOut = 220;     // the slowing covers at least this many degrees

    RollState curState = RollState::None;
    float allTime = 0;    // seconds since the spin started
    float endAngle = 0;   // the stop: -(360 - stop angle)
    float tempAngle = 0;  // while slowing: the clockwise turn of the wheel
    float factor = 0;     // share of full speed
    float angle = 0;      // the wheel's angle
    float runOutEnd = 0;  // while slowing: the clockwise turn tempAngle eases towards

    // Starts turning from the current angle towards a stop angle in [0, 360).
    void Start(float stopAngle);
    // Advances by a frame; true on the frame the wheel comes to rest (state back to None).
    bool Step(float dt);
};

}  // namespace ct
