/*
 * Tests agents that walk over a navigation grid as the world is stepped, and the component that
 * builds such a grid from prefab data. SetDestination merely records a request; the path is found
 * and followed during later steps, so tests set a goal, run frames and then read position,
 * velocity and arrival. The fixture puts the area into the world before it creates the agent. The
 * last two tests make their own worlds, one without an area and one whose area comes from a
 * NavSurface.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/World.h"

namespace {

using eng::Vec2;
using eng::Vec3;

// Lists the corners in order around the outline, so that no two edges cross.
eng::NavPolygon Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct NavAgentWalk : ::testing::Test {
    eng::World w{{.echoLog = false}};
    // Not owned here: the component belongs to its node and is valid as long as the world is.
    eng::NavAgent* agent = nullptr;

    void SetUp() override {
        auto grid = std::make_shared<eng::NavGrid>();
        // A 20 x 10 floor with a wall up from the bottom, open above y = 8.
        grid->Build({Box(0, 0, 20, 10)}, {Box(8, 0, 12, 8)}, 0.1f);
        eng::NavArea::Of(w).Set(grid);
        auto* cook = w.CreateNode("Player");
        // The depth of -1 differs from the goals' 0, which shows whether walking leaves it alone.
        cook->localPosition = {2, 2, -1};
        agent = cook->AddComponent<eng::NavAgent>();
        agent->speed = 10;
    }
    Vec3 pos() const { return agent->node().position(); }
};

TEST_F(NavAgentWalk, WalksAroundTheWallAtItsSpeedAndReportsArrival) {
    ASSERT_TRUE(agent->SetDestination({18, 2, 0}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->HasArrived());
    w.Step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    float length = eng::NavPath{agent->corners(), {}}.Length();
    // No acceleration is set in this test, and the agent has its full speed after a single step.
    EXPECT_NEAR(agent->velocity().Length(), 10, 1e-3);
    // The agent already moves in the step that finds the path: 10 units per second for 1/60 s
    // takes about 0.167 off the length.
    EXPECT_NEAR(agent->remainingDistance(), length - 10 / 60.0f, 1e-3);

    int frames = 1;
    while (!agent->HasArrived() && frames < 1000) {
        w.Step();
        ++frames;
        // The strict comparisons allow the agent to touch the wall's border but not to enter it.
        EXPECT_FALSE(pos().x > 8 && pos().x < 12 && pos().y < 8) << pos().x << "," << pos().y;
    }
    ASSERT_TRUE(agent->HasArrived());
    // 21 units at 10 per second: about 126 frames of 1/60 s.
    EXPECT_NEAR(frames, length / 10 * 60, 2);
    EXPECT_NEAR(pos().x, 18, 1e-4);
    EXPECT_NEAR(pos().y, 2, 1e-4);
    EXPECT_FLOAT_EQ(pos().z, -1);  // depth kept
    // One more step shows that arrival is a lasting state and that the speed has dropped to zero.
    w.Step();
    EXPECT_EQ(agent->velocity(), Vec3{});
    EXPECT_TRUE(agent->HasArrived());
}

TEST_F(NavAgentWalk, StandsStillWhilePausedOrStoppedAndStopsShortByStoppingDistance) {
    agent->SetDestination({6, 2, 0});
    // Frames still run at time scale 0, but no game time passes in them.
    w.clock().SetTimeScale(0);
    w.RunFrames(30);
    EXPECT_EQ(pos().xy(), (Vec2{2, 2}));
    w.clock().SetTimeScale(1);
    agent->isStopped = true;
    w.RunFrames(30);
    EXPECT_EQ(pos().xy(), (Vec2{2, 2}));
    // No new SetDestination is needed: isStopped held the walk without dropping the goal.
    agent->isStopped = false;
    // The goal is at x = 6, so the agent must halt at x = 5 with one unit left to go.
    agent->stoppingDistance = 1;
    ASSERT_TRUE(w.RunUntil(200, [&] { return agent->HasArrived(); }));
    EXPECT_NEAR(pos().x, 5, 1e-3);
    EXPECT_NEAR(agent->remainingDistance(), 1, 1e-3);
}

TEST_F(NavAgentWalk, AccelerationRampsUpAndBrakesToTheEnd) {
    agent->acceleration = 20;
    agent->SetDestination({7, 2, 0});
    w.Step();
    // After one frame the speed is 20 / 60 = 0.33, a small part of the allowed 10.
    EXPECT_NEAR(agent->velocity().Length(), 20 / 60.0f, 1e-3);
    float top = 0;
    ASSERT_TRUE(w.RunUntil(600, [&] {
        top = std::max(top, agent->velocity().Length());
        return agent->HasArrived();
    }));
    EXPECT_LE(top, 10 + 1e-3);
    // Reaching speed 10 at 20 per second squared takes 10 * 10 / (2 * 20) = 2.5 units, and braking
    // takes as much. The walk of 5 units thus just allows a peak near 10, and the bound of 5
    // leaves room for the frame steps.
    EXPECT_GT(top, 5);
    EXPECT_NEAR(pos().x, 7, 1e-3);
}

TEST_F(NavAgentWalk, OutsideDestinationGoesToTheNearestPointAndLogsOnce) {
    agent->SetDestination({4, 30, 0});
    ASSERT_TRUE(w.RunUntil(600, [&] { return agent->HasArrived(); }));
    EXPECT_EQ(agent->pathStatus(), eng::NavPathStatus::Partial);
    EXPECT_NEAR(pos().x, 4, 0.11f);
    EXPECT_NEAR(pos().y, 10, 0.11f);
    EXPECT_EQ(agent->destination(), (Vec3{4, 30, 0}));  // what was asked stays readable
    // A second goal off the floor, to show that the log line is not repeated for the same agent.
    agent->SetDestination({30, 30, 0});
    ASSERT_TRUE(w.RunUntil(600, [&] { return agent->HasArrived(); }));
    int lines = 0;
    // Adds one for each matching line, since the comparison gives 0 or 1.
    for (auto& l : w.Logs().Since(0))
        lines += l.text.find("cannot be reached") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(NavAgentWalk, WarpAndResetPathDropThePath) {
    agent->SetDestination({18, 2, 0});
    w.RunFrames(10);
    EXPECT_TRUE(agent->Warp({15, 9, 0}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->HasArrived());
    w.RunFrames(5);
    EXPECT_EQ(pos().xy(), (Vec2{15, 9}));
    EXPECT_FALSE(agent->Warp({10, 4, 0}));  // inside the wall: placed, but off the area
    // The refused warp still moved the agent, so it has to be brought back onto the area first.
    agent->Warp({15, 9, 0});
    agent->SetDestination({15, 9, 0});  // to where it stands: arrives at once
    w.Step();
    EXPECT_TRUE(agent->HasArrived());
    // HasArrived means that a goal was reached, not merely that the agent stands still, so
    // dropping the path clears it.
    agent->ResetPath();
    EXPECT_FALSE(agent->HasArrived());
    EXPECT_EQ(agent->remainingDistance(), 0);

    // Switched off on the way (a guest sent away), it stays put and forgets the walk.
    agent->SetDestination({2, 9, 0});
    w.RunFrames(5);
    agent->SetEnabled(false);
    Vec2 at = pos().xy();
    w.RunFrames(5);
    EXPECT_EQ(pos().xy(), at);
    agent->SetEnabled(true);
    w.RunFrames(5);
    // Switching the agent on again does not resume the old walk; a new destination would be
    // needed.
    EXPECT_EQ(pos().xy(), at);
    EXPECT_FALSE(agent->hasPath());
}

TEST(NavAgent, WithoutAnAreaRefusesAndLogs) {
    eng::World w({.echoLog = false});
    auto* agent = w.CreateNode("guest")->AddComponent<eng::NavAgent>();
    // With no area in the world the request is refused at once, and nothing is left pending for a
    // later step.
    EXPECT_FALSE(agent->SetDestination({1, 1, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(w.Logs().Contains("no walkable area"));
}

TEST(NavSurface, BuildsTheWorldsAreaFromPrefabFieldsInWorldSpace) {
    eng::World w({.echoLog = false});
    // Makes the component type known by name, which Create below depends on.
    eng::RegisterNavComponents(w.components());
    auto* floor = w.CreateNode("floor");
    floor->localPosition = {100, 0, 0};
    // Waking is held back so that Load can fill in the polygons before the surface builds its area
    // from them.
    w.BeginDeferAwake();
    auto c = w.components().Create("NavSurface");
    ASSERT_TRUE(c);
    // The obstacle reaches up to y = 3 on a floor that ends at y = 4, so a strip one unit high
    // stays open for the path checked below.
    c->Load(nlohmann::json::parse(R"({"walkable": [[[0,0],[10,0],[10,4],[0,4]]],
        "obstacles": [[[4,-1],[6,-1],[6,3],[4,3]]], "cellSize": 0.2})"));
    floor->AddComponentShared(c);
    w.EndDeferAwake(floor);
    auto grid = eng::NavArea::Of(w).grid();
    ASSERT_TRUE(grid);
    EXPECT_FLOAT_EQ(grid->cellSize(), 0.2f);
    EXPECT_TRUE(grid->IsWalkable({101, 1}));
    // The obstacle spans x 4 to 6 in the node's own space, and the node stands at x = 100, so it
    // blocks 104 to 106 in the world.
    EXPECT_FALSE(grid->IsWalkable({105, 1}));
    // This point lies inside the polygon as written, but not once the node's position is added.
    EXPECT_FALSE(grid->IsWalkable({1, 1}));
    EXPECT_EQ(grid->FindPath({101, 1}, {109, 1}).status, eng::NavPathStatus::Complete);

    c->Load(nlohmann::json::parse(R"({"walkable": [[[0,0],"x"]]})"));  // malformed: kept
    EXPECT_EQ(static_cast<eng::NavSurface*>(c.get())->walkable.size(), 1u);
    EXPECT_TRUE(w.Logs().Contains("malformed polygon"));
}

}  // namespace
