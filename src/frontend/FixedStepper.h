// Turns real elapsed time into fixed simulation steps of 1/60 s. A slow frame catches up with
// at most a few steps; the rest of the backlog is dropped, so a stall (a dragged window, a
// breakpoint) slows the game down instead of fast-forwarding it.
#pragma once

namespace fe {

class FixedStepper {
  public:
    explicit FixedStepper(double step = 1.0 / 60.0, int maxStepsPerFrame = 4)
        : step_(step), maxSteps_(maxStepsPerFrame) {}
    // Real seconds since the last call -> steps to run now.
    int Advance(double realSeconds);
    double backlog() const { return acc_; }
    double step() const { return step_; }

  private:
    double step_;
    int maxSteps_;
    double acc_ = 0;
};

}  // namespace fe
