#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/FixedStepper.h"

namespace {

TEST(FixedStepper, StepsFollowRealTimeWithBoundedCatchUp) {
    struct Case {
        const char* what;
        double frame;   // real seconds per drawn frame
        double jitter;  // frames alternate between frame * (1 - jitter) and * (1 + jitter)
        int frames;
        int steps;        // total steps expected
        int maxPerFrame;  // most steps any one frame ran
    } cases[] = {
        {"60 Hz display", 1.0 / 60, 0, 60, 60, 1},
        {"jittery 60 Hz: one step every frame, never 0 then 2", 1.0 / 60, 0.015, 60, 60, 1},
        {"120 Hz display", 1.0 / 120, 0, 120, 60, 1},
        {"30 fps machine", 1.0 / 30, 0, 30, 60, 2},
        {"a 2 s stall", 2.0, 0, 1, 4, 4},
    };
    for (auto& c : cases) {
        fe::FixedStepper s;
        int total = 0, most = 0;
        for (int i = 0; i < c.frames; ++i) {
            int n = s.Advance(c.frame * (1 + (i % 2 ? c.jitter : -c.jitter)));
            total += n;
            most = std::max(most, n);
        }
        EXPECT_EQ(total, c.steps) << c.what;
        EXPECT_EQ(most, c.maxPerFrame) << c.what;
    }
}

TEST(FixedStepper, StallBacklogIsDropped) {
    fe::FixedStepper s(1.0 / 60, 4);
    EXPECT_EQ(s.Advance(5.0), 4);
    EXPECT_LT(s.backlog(), 1.0 / 60);
    EXPECT_EQ(s.Advance(1.0 / 60), 1);  // back to normal at once
    EXPECT_EQ(s.Advance(-1), 0);        // a clock going backwards adds nothing
}

}  // namespace
