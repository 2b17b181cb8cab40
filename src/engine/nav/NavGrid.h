// The walkable area of a floor as a grid of square cells rasterised from polygons (world
// units), with the path search over it. A cell is walkable when its centre lies in a walkable
// polygon and no obstacle polygon (grown by the agent radius) touches it, so a path through
// walkable cells never enters an obstacle.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

using NavPolygon = std::vector<Vec2>;

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    std::vector<Vec2> corners;  // from the start to the end point, straight lines between
    NavPathStatus status = NavPathStatus::Invalid;
    // The end is not the point asked for (outside the area or unreachable): where it goes.
    Vec2 end() const { return corners.empty() ? Vec2{} : corners.back(); }
    float Length() const;
};

class NavGrid {
  public:
    // All give shortest 8-neighbour grid paths; jump points expand far fewer cells on open
    // floors. Plain A* stays as the reference the others are checked against, and the jump
    // search that walks every run cell by cell as the one the precomputed runs must equal.
    enum class Search { JumpPoint, AStar, JumpPointScan };
    Search search = Search::JumpPoint;

    void Build(const std::vector<NavPolygon>& walkable, const std::vector<NavPolygon>& obstacles,
               float cellSize = 0.1f, float agentRadius = 0);
    bool empty() const { return walkableCount_ == 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    float cellSize() const { return cs_; }
    Vec2 origin() const { return origin_; }
    int walkableCount() const { return walkableCount_; }

    bool IsWalkable(Vec2 p) const { return Walkable(CellAt(p)); }
    // Whether the straight segment stays in walkable cells all along.
    bool LineOfSight(Vec2 a, Vec2 b) const;
    // The closest point to p that lies in a walkable cell (p itself when it does); false when
    // the grid has no walkable cell.
    bool NearestWalkable(Vec2 p, Vec2& out) const;
    // Whether a walk from a to b is possible (both snapped to the area as FindPath does).
    bool Connected(Vec2 a, Vec2 b) const;

    // A* over the cells (8 neighbours, no corner cutting), then the corners are pulled tight
    // with line-of-sight checks. A start outside the area first walks straight onto it; a goal
    // outside it or out of reach becomes the nearest point that can be reached (Partial).
    // The same two points give the same path: a repeated walk is answered from memory.
    NavPath FindPath(Vec2 from, Vec2 to) const;

  private:
    int CellAt(Vec2 p) const;  // -1 outside the grid
    bool Walkable(int i) const { return i >= 0 && cells_[i] != 0; }
    Vec2 CellCenter(int i) const;
    Vec2 ClosestInCell(int i, Vec2 p) const;
    // The walkable cell closest to p, among those of component `comp` (any if -1).
    int NearestCell(Vec2 p, int comp, Vec2& point) const;
    void LabelComponents();
    // Both fill the cells of the path, start and goal included; between two consecutive
    // cells the way is a straight or diagonal run through walkable cells.
    template <class Successors>
    bool BestFirst(int start, int goal, Successors&& successors) const;
    bool SearchAStar(int start, int goal, std::vector<int>& cellPath) const;
    bool SearchJumpPoint(int start, int goal, std::vector<int>& cellPath) const;
    // For x in -1..w and y in -1..h: the padded copy answers the ring around the grid as
    // blocked, so the jump loops need no bounds checks.
    bool IsOpen(int x, int y) const { return padded_[(y + 1) * (w_ + 2) + x + 1] != 0; }
    int Jump(int x, int y, int dx, int dy, int goal) const;
    // The same answer as Jump, read off the precomputed runs instead of walking them.
    int JumpByRuns(int x, int y, int dx, int dy, int goal) const;
    bool PrepareRuns() const;
    NavPath SearchPath(Vec2 from, Vec2 to) const;
    void PrepareScratch() const;
    void Tighten(std::vector<Vec2>& corners) const;

    int w_ = 0, h_ = 0;
    float cs_ = 0.1f;
    Vec2 origin_;
    int walkableCount_ = 0;
    std::vector<uint8_t> cells_;   // 1 walkable
    std::vector<uint8_t> padded_;  // cells_ with a blocked ring around it
    std::vector<int> comp_;        // connected component of each walkable cell, -1 for blocked

    // Search scratch, reused between searches (one thread, like the rest of a World).
    mutable std::vector<float> g_;
    mutable std::vector<int> parent_;
    mutable std::vector<uint32_t> seen_, closed_;
    mutable uint32_t stamp_ = 0;

    // Per direction ((dy + 1) * 3 + dx + 1) and padded cell, the goal-free outcome of a jump
    // from that cell: k > 0 when it stops at a jump point k steps on, -k when it dies after
    // looking at k cells. Made at the first search, so a floor no one walks costs nothing.
    mutable std::vector<int16_t> runs_[9];
    mutable bool runsMade_ = false;

    // Paths already found, by their two points' exact bits and the search that found them: a
    // cook walks between the same few stations all level long.
    struct PathKey {
        uint32_t bits[4];
        Search search;
        bool operator==(const PathKey&) const = default;
    };
    struct PathKeyHash {
        size_t operator()(const PathKey& k) const;
    };
    mutable std::unordered_map<PathKey, NavPath, PathKeyHash> paths_;
};

}  // namespace eng
