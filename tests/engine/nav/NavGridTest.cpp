#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/nav/NavGrid.h"
#include "engine/scene/Collider2D.h"

namespace {

using eng::NavPolygon;
using eng::Vec2;

NavPolygon Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.0f, 1.0f);
    return Vec2::Distance(p, a + ab * t);
}

// True when some point of the path lies strictly inside the polygon.
bool Crosses(const eng::NavPath& path, const NavPolygon& obstacle) {
    // Shrunk by a hair so a point on the border does not count.
    Vec2 c{0, 0};
    for (Vec2 v : obstacle) c += v;
    c = c / static_cast<float>(obstacle.size());
    NavPolygon inner;
    for (Vec2 v : obstacle) inner.push_back(c + (v - c) * 0.999f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        Vec2 a = path.corners[i - 1], b = path.corners[i];
        int steps = static_cast<int>(Vec2::Distance(a, b) / 0.01f) + 1;
        for (int k = 0; k <= steps; ++k)
            if (eng::PolygonContains(inner, Vec2::Lerp(a, b, static_cast<float>(k) / steps)))
                return true;
    }
    return false;
}

TEST(NavGrid, PathGoesAroundAWallTautAndNeverThroughIt) {
    // A 20 x 10 floor with a wall up from the bottom, open above y = 8.
    const NavPolygon wall = Box(8, 0, 12, 8);
    for (float cell : {0.1f, 0.25f}) {
        eng::NavGrid grid;
        grid.Build({Box(0, 0, 20, 10)}, {wall}, cell);
        eng::NavPath path = grid.FindPath({2, 2}, {18, 2});
        ASSERT_EQ(path.status, eng::NavPathStatus::Complete) << cell;
        EXPECT_EQ(path.corners.front(), (Vec2{2, 2}));
        EXPECT_EQ(path.corners.back(), (Vec2{18, 2}));
        EXPECT_FALSE(Crosses(path, wall)) << cell;
        // The taut path over the wall's two top corners is 2 * |(6, 6)| + 4 = 20.97; a detour
        // along the top of the room would be 31.
        EXPECT_GE(path.Length(), 20.97f);
        EXPECT_LE(path.Length(), 20.97f + 4 * cell) << cell;
        EXPECT_LE(path.corners.size(), 5u) << cell;  // pulled tight, not cell by cell
    }
}

TEST(NavGrid, RotatedObstaclesAndAgentRadiusKeepTheirDistance) {
    const NavPolygon diamond = {{10, 1}, {14, 5}, {10, 9}, {6, 5}};
    eng::NavGrid grid;
    grid.Build({Box(0, 0, 20, 10)}, {diamond}, 0.1f, 0.5f);
    eng::NavPath path = grid.FindPath({2, 5}, {18, 5});
    ASSERT_EQ(path.status, eng::NavPathStatus::Complete);
    EXPECT_FALSE(Crosses(path, diamond));
    // With a radius of 0.5 every point of the path keeps half a unit off the diamond.
    float closest = 1e9f;
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (int k = 0; k <= 200; ++k) {
            Vec2 p = Vec2::Lerp(path.corners[i - 1], path.corners[i], k / 200.0f);
            for (size_t e = 0; e < diamond.size(); ++e)
                closest = std::min(
                    closest, DistanceToSegment(p, diamond[e], diamond[(e + 1) % diamond.size()]));
        }
    EXPECT_GE(closest, 0.5f);
    EXPECT_FALSE(grid.LineOfSight({2, 5}, {18, 5}));
    EXPECT_TRUE(grid.LineOfSight({2, 9.8f}, {18, 9.8f}) || grid.LineOfSight({2, 0.2f}, {18, 0.2f}));
}

TEST(NavGrid, OutsideOrUnreachableGoalsBecomeTheNearestReachablePoint) {
    eng::NavGrid grid;
    // Two rooms with no door between them: x 0..8 and x 12..20.
    grid.Build({Box(0, 0, 20, 10)}, {Box(8, -1, 12, 11)}, 0.1f);
    struct Case {
        Vec2 to;
        Vec2 want;
    };
    const Case cases[] = {
        {{-5, 5}, {0, 5}},     // beyond the left wall
        {{4, 30}, {4, 10}},    // far above
        {{16, 5}, {7.9f, 5}},  // in the other room: the nearest point of this one
        {{10, 5}, {7.9f, 5}},  // inside the wall
    };
    for (const Case& c : cases) {
        eng::NavPath path = grid.FindPath({2, 5}, c.to);
        EXPECT_EQ(path.status, eng::NavPathStatus::Partial) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(path.end().x, c.want.x, 0.11f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(path.end().y, c.want.y, 0.11f) << c.to.x << "," << c.to.y;
        EXPECT_TRUE(grid.IsWalkable(path.end()));
    }
    Vec2 p;
    ASSERT_TRUE(grid.NearestWalkable({25, 12}, p));
    EXPECT_NEAR(p.x, 20, 0.01f);
    EXPECT_NEAR(p.y, 10, 0.01f);
    EXPECT_FALSE(grid.Connected({2, 5}, {16, 5}));
    EXPECT_TRUE(grid.Connected({2, 5}, {-3, 5}));

    // Cells that touch only at a corner are apart (a step there would cut both corners); one
    // open cell beside the corner joins them. Unit cells, a speck blocking one cell each.
    auto speck = [](float x, float y) { return Box(x + 0.4f, y + 0.4f, x + 0.6f, y + 0.6f); };
    eng::NavGrid cells;
    cells.Build({Box(0, 0, 3, 2)}, {speck(1, 0), speck(2, 1)}, 1.0f);
    EXPECT_FALSE(cells.Connected({2.5f, 0.5f}, {1.5f, 1.5f}));
    EXPECT_TRUE(cells.Connected({0.5f, 0.5f}, {1.5f, 1.5f}));
    cells.Build({Box(0, 0, 3, 2)}, {speck(1, 0)}, 1.0f);
    EXPECT_TRUE(cells.Connected({2.5f, 0.5f}, {0.5f, 0.5f}));

    // A start off the area walks onto it first.
    eng::NavPath fromOutside = grid.FindPath({-2, 5}, {4, 5});
    ASSERT_GE(fromOutside.corners.size(), 2u);
    EXPECT_EQ(fromOutside.corners[0], (Vec2{-2, 5}));
    EXPECT_NEAR(fromOutside.corners[1].x, 0, 0.01f);
    EXPECT_EQ(fromOutside.status, eng::NavPathStatus::Complete);
}

TEST(NavGrid, JumpPointSearchMatchesPlainAStarOnAClutteredFloor) {
    std::vector<NavPolygon> obstacles = {
        Box(-18, 2, 6, 3), Box(9, 2, 18, 3),        Box(-10, -6, -7, -3),
        Box(3, -6, 7, -3), Box(-6, 4.5f, -3, 6.5f), {{14, 4}, {17, 7}, {16, 7.5f}, {13, 4.5f}}};
    eng::NavGrid jump, plain;
    plain.search = eng::NavGrid::Search::AStar;  // a setting: kept by Build
    jump.Build({Box(-20, -7.5f, 20, 7.5f)}, obstacles, 0.2f);
    plain.Build({Box(-20, -7.5f, 20, 7.5f)}, obstacles, 0.2f);
    ASSERT_EQ(plain.search, eng::NavGrid::Search::AStar);
    const Vec2 pts[] = {{-19, -7}, {19, 7},    {0, 0},   {-12, 5}, {12, -5},   {7.5f, 2.5f},
                        {-5, -7},  {16, 5.5f}, {-19, 7}, {19, -7}, {-8, -4.5f}};
    for (Vec2 a : pts)
        for (Vec2 b : pts) {
            if (!jump.IsWalkable(a) || !jump.IsWalkable(b)) continue;
            eng::NavPath pj = jump.FindPath(a, b), pa = plain.FindPath(a, b);
            ASSERT_EQ(pj.status, eng::NavPathStatus::Complete);
            ASSERT_EQ(pa.status, eng::NavPathStatus::Complete);
            // Both grid paths are shortest on the grid, but where two ways round an obstacle
            // are nearly as long there, each may take a different one: a few percent apart.
            EXPECT_NEAR(pj.Length(), pa.Length(), 0.05f * pa.Length())
                << a.x << "," << a.y << " -> " << b.x << "," << b.y;
            for (auto& o : obstacles) EXPECT_FALSE(Crosses(pj, o));
        }
}

// The precomputed runs must give the very path the cell-by-cell jumps give (the game's replays
// depend on every tie-break), on floors cluttered enough that runs end at every kind of corner:
// walls beside the run, goals on the run's row or column, diagonals dying at a corner.
TEST(NavGrid, PrecomputedJumpRunsGiveTheSamePathsAsWalkingThem) {
    eng::Random r(11);
    for (int floor = 0; floor < 12; ++floor) {
        const float cell = floor % 2 ? 0.1f : 0.25f;
        std::vector<NavPolygon> obstacles;
        for (int i = 0; i < 4 + floor * 3; ++i) {
            float x = r.Range(-19.0f, 18.0f), y = r.Range(-7.0f, 6.0f);
            float sx = r.Range(0.2f, 3.0f), sy = r.Range(0.2f, 3.0f);
            if (i % 5 == 4)  // a slanted one now and then
                obstacles.push_back({{x, y}, {x + sx, y + sy}, {x + sx - 0.4f, y + sy + 0.4f}});
            else
                obstacles.push_back(Box(x, y, x + sx, y + sy));
        }
        eng::NavGrid byRuns, walked;
        walked.search = eng::NavGrid::Search::JumpPointScan;
        byRuns.Build({Box(-20, -7.5f, 20, 7.5f)}, obstacles, cell, 0.3f);
        walked.Build({Box(-20, -7.5f, 20, 7.5f)}, obstacles, cell, 0.3f);
        std::vector<Vec2> pts;
        while (pts.size() < 40) pts.push_back({r.Range(-21.0f, 21.0f), r.Range(-8.0f, 8.0f)});
        // Points sharing a row or a column with others, as a goal on a run's line.
        for (size_t i = 0; i < 10; ++i) pts.push_back({pts[i].x, pts[i + 10].y});
        for (size_t i = 0; i < pts.size(); ++i)
            for (size_t j = 0; j < pts.size(); j += 4) {
                eng::NavPath a = byRuns.FindPath(pts[i], pts[j]);
                eng::NavPath b = walked.FindPath(pts[i], pts[j]);
                ASSERT_EQ(a.status, b.status) << floor << ": " << i << " -> " << j;
                ASSERT_EQ(a.corners, b.corners) << floor << ": " << i << " -> " << j;
            }
    }
}

// A repeated walk is answered from memory: the answer must be the one a fresh search gives,
// for the same two points only (a point a hair away, or -0 for 0, searches again), and a
// rebuilt floor or another search setting must not be answered from the old floor's memory.
TEST(NavGrid, ARepeatedWalkGivesWhatAFreshSearchGives) {
    const std::vector<NavPolygon> floor = {Box(0, 0, 20, 10)};
    const std::vector<NavPolygon> wall = {Box(8, 0, 12, 8)}, other = {Box(8, 2, 12, 10)};
    auto fresh = [&](const std::vector<NavPolygon>& obstacles, Vec2 a, Vec2 b,
                     eng::NavGrid::Search search = eng::NavGrid::Search::JumpPoint) {
        eng::NavGrid g;
        g.search = search;
        g.Build(floor, obstacles, 0.1f);
        return g.FindPath(a, b).corners;
    };
    eng::NavGrid grid;
    grid.Build(floor, wall, 0.1f);
    const Vec2 a{2, 2}, b{18, 2}, nearB{18, 2.0001f}, zero{0.f, 5}, minusZero{-0.f, 5};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(grid.FindPath(a, b).corners, fresh(wall, a, b));
        EXPECT_EQ(grid.FindPath(a, nearB).corners, fresh(wall, a, nearB));
        EXPECT_EQ(grid.FindPath(b, a).corners, fresh(wall, b, a));
    }
    EXPECT_NE(grid.FindPath(a, b).corners, grid.FindPath(a, nearB).corners);
    EXPECT_EQ(std::signbit(grid.FindPath(zero, b).corners.front().x), false);
    EXPECT_EQ(std::signbit(grid.FindPath(minusZero, b).corners.front().x), true);

    grid.search = eng::NavGrid::Search::AStar;
    EXPECT_EQ(grid.FindPath(a, b).corners, fresh(wall, a, b, eng::NavGrid::Search::AStar));
    grid.search = eng::NavGrid::Search::JumpPoint;

    // The wall now hangs from the top: the old way over it would run through it.
    grid.Build(floor, other, 0.1f);
    EXPECT_EQ(grid.FindPath(a, b).corners, fresh(other, a, b));
    EXPECT_NE(grid.FindPath(a, b).corners, fresh(wall, a, b));

    // Far more different walks than it keeps, twice over: each still what a search gives.
    eng::NavGrid reference;
    reference.Build(floor, other, 0.1f);
    std::vector<std::pair<Vec2, Vec2>> walks;
    std::vector<std::vector<Vec2>> want;
    for (int i = 0; i < 300; ++i) {
        walks.push_back({{1 + static_cast<float>(i) * 0.06f, 9.5f}, {1 + (i % 5) * 0.5f, 1}});
        want.push_back(reference.FindPath(walks.back().first, walks.back().second).corners);
    }
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < walks.size(); ++i)
            ASSERT_EQ(grid.FindPath(walks[i].first, walks[i].second).corners, want[i]) << i;
}

TEST(NavGrid, EmptyAreaGivesNoPath) {
    eng::NavGrid grid;
    grid.Build({}, {}, 0.1f);
    EXPECT_TRUE(grid.empty());
    EXPECT_EQ(grid.FindPath({0, 0}, {1, 1}).status, eng::NavPathStatus::Invalid);
    grid.Build({Box(0, 0, 4, 4)}, {Box(-1, -1, 5, 5)}, 0.1f);  // all covered
    EXPECT_TRUE(grid.empty());
    Vec2 p;
    EXPECT_FALSE(grid.NearestWalkable({1, 1}, p));

    // A cell size far too fine for the floor is coarsened rather than eating the memory.
    grid.Build({Box(0, 0, 4000, 1500)}, {}, 0.01f);
    EXPECT_LE(grid.width() * grid.height(), 1000000);
    EXPECT_GT(grid.cellSize(), 2.0f);
}

}  // namespace
