// The path search of NavGrid: A* over the cells, then corners pulled tight.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavGrid.h"

namespace eng {

namespace {

constexpr float kDiag = 1.41421356f;

struct Open {
    float f, h;
    int cell;
};
// A min-heap on f, nearer the goal first on ties, then the lower cell: deterministic.
bool Later(const Open& a, const Open& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.cell > b.cell;
}

float Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return static_cast<float>(dx + dy) + (kDiag - 2) * static_cast<float>(std::min(dx, dy));
}

}  // namespace

bool NavGrid::Search(int start, int goal, std::vector<int>& path) const {
    size_t n = cells_.size();
    if (g_.size() != n) {
        g_.assign(n, 0);
        parent_.assign(n, -1);
        seen_.assign(n, 0);
        closed_.assign(n, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: old stamps would read as fresh
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        stamp_ = 1;
    }
    const int gx = goal % w_, gy = goal / w_;
    thread_local std::vector<Open> heap;
    heap.clear();
    g_[start] = 0;
    parent_[start] = -1;
    seen_[start] = stamp_;
    float h0 = Octile(start % w_ - gx, start / w_ - gy);
    heap.push_back({h0, h0, start});
    bool found = false;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        Open cur = heap.back();
        heap.pop_back();
        int c = cur.cell;
        if (closed_[c] == stamp_) continue;
        closed_[c] = stamp_;
        if (c == goal) { found = true; break; }
        int x = c % w_, y = c / w_;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                int nb = ny * w_ + nx;
                if (!cells_[nb] || closed_[nb] == stamp_) continue;
                if (dx && dy && (!cells_[y * w_ + nx] || !cells_[ny * w_ + x])) continue;
                float ng = g_[c] + ((dx && dy) ? kDiag : 1.0f);
                if (seen_[nb] == stamp_ && ng >= g_[nb]) continue;
                seen_[nb] = stamp_;
                g_[nb] = ng;
                parent_[nb] = c;
                float h = Octile(nx - gx, ny - gy);
                heap.push_back({ng + h, h, nb});
                std::push_heap(heap.begin(), heap.end(), Later);
            }
    }
    path.clear();
    if (!found) return false;
    for (int c = goal; c >= 0; c = parent_[c]) path.push_back(c);
    std::reverse(path.begin(), path.end());
    return true;
}

NavPath NavGrid::FindPath(Vec2 from, Vec2 to) const {
    NavPath path;
    if (empty()) return path;
    path.corners.push_back(from);
    Vec2 startPt = from;
    int s = CellAt(from);
    if (!Walkable(s)) {
        s = NearestCell(from, -1, startPt);
        path.corners.push_back(startPt);
    }
    Vec2 goalPt = to;
    int goal = CellAt(to);
    path.status = NavPathStatus::Complete;
    if (!Walkable(goal) || comp_[goal] != comp_[s]) {
        goal = NearestCell(to, comp_[s], goalPt);
        path.status = NavPathStatus::Partial;
    }
    std::vector<int> cells;
    if (goal != s && !Search(s, goal, cells)) {  // same component, so this cannot happen
        path.status = NavPathStatus::Invalid;
        path.corners.clear();
        return path;
    }
    std::vector<Vec2> raw{startPt};
    for (size_t i = 1; i + 1 < cells.size(); ++i) raw.push_back(CellCenter(cells[i]));
    raw.push_back(goalPt);

    // Pull the corners tight: from each corner go on while the next point is still in sight.
    if (raw.size() > 2 && LineOfSight(raw.front(), raw.back())) raw = {raw.front(), raw.back()};
    size_t anchor = 0;
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        if (LineOfSight(raw[anchor], raw[i + 1])) continue;
        path.corners.push_back(raw[i]);
        anchor = i;
    }
    path.corners.push_back(raw.back());
    return path;
}

}  // namespace eng
