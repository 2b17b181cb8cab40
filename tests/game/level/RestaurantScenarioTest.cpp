/*
 * Plays a built restaurant by tapping the screen and compares the event log that the stations
 * write. One test taps three stations in quick succession and then runs the world until the cook
 * has nothing left to do. The other switches the scene input off and on around the same tap.
 */
#include <gtest/gtest.h>

#include "game/level/RestaurantTestSupport.h"

namespace ct::testing {
namespace {

// Headless play through the real input path: taps on the screen, the router, the stations'
// clicks and the cook's queued walks over the restaurant floor.
TEST(RestaurantScenario, TheCookWalksToThreeTappedStationsInOrder) {
    for (int rt : {0, 1}) {
        SCOPED_TRACE(rt);
        RestaurantWorld rw(rt);
        rw.AddInput();
        const char* stations[2][3] = {{"LuZao1", "Qie_ShengCai", "LaJiTong"},
                                      {"KaoXiang2", "Qie_CaoMei", "YinLiao_XiGuaZhi"}};
        std::vector<std::string> want;
        for (const char* s : stations[rt]) {
            TestStation* st = rw.Station(s);
            ASSERT_NE(st, nullptr) << s;
            rw.TapWorld(st->node().position() + eng::Vec3{0, 0.8f, 0});
            // The clicks come first in the expected log, then the arrivals: the taps take only a
            // few steps, so the walks are queued behind one another.
            want.push_back(std::string("click:") + s);
        }
        EXPECT_FALSE(rw.Idle());
        for (const char* s : stations[rt]) want.push_back(std::string("arrive:") + s);
        ASSERT_TRUE(rw.w.RunUntil(60 * 20, [&] { return rw.Idle(); }));
        EXPECT_EQ(rw.events(), want);
        for (const char* s : stations[rt]) {
            TestStation* st = rw.Station(s);
            // The cook may stop at whichever stand point is nearest, so the distance is measured
            // to that one.
            eng::Vec3 stand = PlayerController::NearestPoint(st->targetPoints, st->arrivedAt);
            EXPECT_LT(eng::Vec2::Distance(st->arrivedAt.xy(), stand.xy()), 0.05f) << s;
        }
    }
}

TEST(RestaurantScenario, ATutorialThatSwitchesTheInputOffStopsEveryTap) {
    RestaurantWorld rw(0);
    rw.AddInput();
    TestStation* griddle = rw.Station("LuZao1");
    auto& hooks = rw.w.Service<LevelHooks>();
    hooks.SetSceneInputActive(false);
    rw.TapWorld(griddle->node().position() + eng::Vec3{0, 0.8f, 0});
    EXPECT_TRUE(rw.events().empty());
    hooks.SetSceneInputActive(true);
    rw.TapWorld(griddle->node().position() + eng::Vec3{0, 0.8f, 0});
    EXPECT_EQ(rw.events(), std::vector<std::string>{"click:LuZao1"});
}

}  // namespace
}  // namespace ct::testing
