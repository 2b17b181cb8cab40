#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

TEST(WorldCurrent, AnEndedWorldIsNeverLeftCurrent) {
    {
        eng::World only({.echoLog = false});
        EXPECT_EQ(eng::World::Current(), &only);
    }
    EXPECT_EQ(eng::World::Current(), nullptr);
    eng::Log::Info("no World: goes to stderr only");  // must not touch the ended World

    auto outer = std::make_unique<eng::World>(eng::WorldOptions{.echoLog = false});
    {
        eng::World inner({.echoLog = false});
        EXPECT_EQ(eng::World::Current(), &inner);
    }
    EXPECT_EQ(eng::World::Current(), outer.get());

    // Ended out of order: the one still current stays current, and once it ends too nothing
    // is current (not the World that ended first).
    auto second = std::make_unique<eng::World>(eng::WorldOptions{.echoLog = false});
    outer.reset();
    EXPECT_EQ(eng::World::Current(), second.get());
    second.reset();
    EXPECT_EQ(eng::World::Current(), nullptr);
}

}  // namespace
