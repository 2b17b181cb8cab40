// When a cached picture (an atlas image, a rasterised text) was last drawn from, counted in
// drawn frames and in game steps: it is idle once either count has run a limit past it. Drawn
// frames alone keep a picture through a long stretch of game when few frames are drawn (a
// catch-up after a stall, a run stepped faster than it draws); steps alone keep it for ever
// while a window draws a game that stands still (a control session waiting for its next
// command).
#pragma once

#include <algorithm>
#include <cstdint>

namespace fe {

struct UseStamp {
    int64_t frame = 0;
    int64_t step = 0;
};

class IdleClock {
  public:
    // Before a frame is drawn: the game's step count (it never runs back).
    void SetStep(int64_t step) { step_ = std::max(step_, step); }
    // After a drawn frame.
    void EndFrame() { ++frame_; }
    UseStamp Now() const { return {frame_, step_}; }
    bool Idle(const UseStamp& used, int64_t limit) const {
        return frame_ - used.frame > limit || step_ - used.step > limit;
    }

  private:
    int64_t frame_ = 0;
    int64_t step_ = 0;
};

}  // namespace fe
