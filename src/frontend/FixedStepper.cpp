#include "frontend/FixedStepper.h"

namespace fe {

int FixedStepper::Advance(double realSeconds) {
    if (realSeconds > 0) acc_ += realSeconds;
    // Frames paced at the step length jitter around it; a small tolerance keeps such a frame at
    // exactly one step instead of alternating between none and two.
    const double eps = step_ * 0.02;
    int n = 0;
    while (acc_ + eps >= step_ && n < maxSteps_) {
        acc_ -= step_;
        ++n;
    }
    if (acc_ < -eps) acc_ = -eps;
    if (n == maxSteps_ && acc_ >= step_) acc_ = 0;  // drop the backlog beyond the catch-up
    return n;
}

}  // namespace fe
