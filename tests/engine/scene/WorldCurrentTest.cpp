#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

// A World that dies must not stay current: logging after it would write into freed memory.
TEST(WorldCurrent, EndsWithTheWorldAndFallsBackToTheOneBefore) {
    {
        eng::World w({.echoLog = false});
        EXPECT_EQ(eng::World::Current(), &w);
    }
    EXPECT_EQ(eng::World::Current(), nullptr);
    eng::World outer({.echoLog = false});
    {
        eng::World inner({.echoLog = false});
        EXPECT_EQ(eng::World::Current(), &inner);
    }
    EXPECT_EQ(eng::World::Current(), &outer);
    eng::Log::Info("still safe");
    EXPECT_TRUE(outer.Logs().Contains("still safe"));
}

}  // namespace
