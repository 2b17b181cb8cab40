/*
 * Steps one World's time: scaled and unscaled totals grow side by side.
 */
#include "engine/time/Clock.h"

namespace eng {

void Clock::Advance(double unscaledDelta) {
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta;
    ++frames_;
}

}  // namespace eng
