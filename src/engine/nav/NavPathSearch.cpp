// The path search of NavGrid: A* over the cells, then corners pulled tight.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Bits.h"
#include "engine/nav/NavGrid.h"

namespace eng {

namespace {

constexpr float kDiag = 1.41421356f;

struct Open {
    float f, h;
    int cell;
};
// A min-heap on f, nearer the goal first on ties, then the lower cell: deterministic.
// A function object, not a function pointer, so the heap operations inline it.
struct Later {
    bool operator()(const Open& a, const Open& b) const {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.cell > b.cell;
    }
};

float Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return static_cast<float>(dx + dy) + (kDiag - 2) * static_cast<float>(std::min(dx, dy));
}

}  // namespace

void NavGrid::PrepareScratch() const {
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
}

// The best-first core of both searches: an open list ordered by cost so far plus the octile
// estimate (ties toward the goal); `successors(cell, relax)` offers each next cell with the
// cost of the step to it. The way back is left in parent_.
template <class Successors>
bool NavGrid::BestFirst(int start, int goal, Successors&& successors) const {
    PrepareScratch();
    const int gx = goal % w_, gy = goal / w_;
    thread_local std::vector<Open> heap;
    heap.clear();
    g_[start] = 0;
    parent_[start] = -1;
    seen_[start] = stamp_;
    float h0 = Octile(start % w_ - gx, start / w_ - gy);
    heap.push_back({h0, h0, start});
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        Open cur = heap.back();
        heap.pop_back();
        int c = cur.cell;
        if (closed_[c] == stamp_) continue;
        closed_[c] = stamp_;
        if (c == goal) return true;
        successors(c, [&](int nb, float step) {
            if (closed_[nb] == stamp_) return;
            float ng = g_[c] + step;
            if (seen_[nb] == stamp_ && ng >= g_[nb]) return;
            seen_[nb] = stamp_;
            g_[nb] = ng;
            parent_[nb] = c;
            float h = Octile(nb % w_ - gx, nb / w_ - gy);
            heap.push_back({ng + h, h, nb});
            std::push_heap(heap.begin(), heap.end(), Later{});
        });
    }
    return false;
}

bool NavGrid::SearchAStar(int start, int goal, std::vector<int>& path) const {
    bool found = BestFirst(start, goal, [this](int c, auto&& relax) {
        int x = c % w_, y = c / w_;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                int nb = ny * w_ + nx;
                if (!cells_[nb]) continue;
                if (dx && dy && (!cells_[y * w_ + nx] || !cells_[ny * w_ + x])) continue;
                relax(nb, (dx && dy) ? kDiag : 1.0f);
            }
    });
    path.clear();
    if (!found) return false;
    for (int c = goal; c >= 0; c = parent_[c]) path.push_back(c);
    std::reverse(path.begin(), path.end());
    return true;
}

// Jump point search for grids where a diagonal step needs both cells beside it open: from
// each expanded cell only the directions that can start a shorter path are followed, and a
// run goes on until it meets the goal or a cell where the way can turn (a jump point).
int NavGrid::Jump(int x, int y, int dx, int dy, int goal) const {
    const int gx = goal % w_, gy = goal / w_;
    for (;;) {
        x += dx;
        y += dy;
        if (!IsOpen(x, y)) return -1;
        if (x == gx && y == gy) return y * w_ + x;
        if (dx && dy) {
            // A diagonal run stops where one of its straight runs finds something.
            if (Jump(x, y, dx, 0, goal) >= 0 || Jump(x, y, 0, dy, goal) >= 0) return y * w_ + x;
        } else if (dx) {
            if ((IsOpen(x, y - 1) && !IsOpen(x - dx, y - 1)) ||
                (IsOpen(x, y + 1) && !IsOpen(x - dx, y + 1)))
                return y * w_ + x;
        } else {
            if ((IsOpen(x - 1, y) && !IsOpen(x - 1, y - dy)) ||
                (IsOpen(x + 1, y) && !IsOpen(x + 1, y - dy)))
                return y * w_ + x;
        }
        if (!IsOpen(x + dx, y) || !IsOpen(x, y + dy))
            return -1;  // the next step would cut a corner
    }
}

// A run's outcome depends on the goal only where the goal lies on it, so everything else is
// made once per floor, each cell from the one after it: a sweep against each direction.
bool NavGrid::PrepareRuns() const {
    if (runsMade_) return !runs_[0].empty();  // empty: the floor is too large for them
    runsMade_ = true;
    // A run is at most one grid side long; past int16 the runs stay walked cell by cell.
    if (w_ >= 32000 || h_ >= 32000) return false;
    const int pw = w_ + 2;
    const size_t n = padded_.size();
    auto open = [this](int q) { return padded_[q] != 0; };
    auto dir = [](int dx, int dy) { return (dy + 1) * 3 + dx + 1; };
    auto sweep = [&](int dx, int dy, auto&& step) {
        std::vector<int16_t>& r = runs_[dir(dx, dy)];
        r.assign(n, 0);
        const int off = dy * pw + dx;
        for (int iy = 0; iy < h_; ++iy) {
            const int y = dy > 0 ? h_ - 1 - iy : iy;
            for (int ix = 0; ix < w_; ++ix) {
                const int x = dx > 0 ? w_ - 1 - ix : ix;
                const int q = (y + 1) * pw + x + 1, next = q + off;
                int v;
                if (!open(next))
                    v = 0;
                else if (step(next))
                    v = 1;  // the next cell stops the run
                else if (int after = r[next]; after > 0)
                    v = after + 1;
                else
                    v = after - 1;
                r[q] = static_cast<int16_t>(v);
            }
        }
    };
    // Straight runs stop where a wall beside them ends (a forced neighbour) and never die
    // early: the next cell blocked is the end.
    for (int dx : {-1, 1})
        sweep(dx, 0, [&](int q) {
            return (open(q - pw) && !open(q - pw - dx)) || (open(q + pw) && !open(q + pw - dx));
        });
    for (int dy : {-1, 1})
        sweep(0, dy, [&](int q) {
            return (open(q - 1) && !open(q - 1 - dy * pw)) ||
                   (open(q + 1) && !open(q + 1 - dy * pw));
        });
    // A diagonal run stops where one of its straight runs does, and dies after a cell whose
    // next step would cut a corner: that cell is still looked at, so it counts.
    for (int dy : {-1, 1})
        for (int dx : {-1, 1}) {
            const std::vector<int16_t>& sx = runs_[dir(dx, 0)];
            const std::vector<int16_t>& sy = runs_[dir(0, dy)];
            std::vector<int16_t>& r = runs_[dir(dx, dy)];
            r.assign(n, 0);
            const int off = dy * pw + dx;
            for (int iy = 0; iy < h_; ++iy) {
                const int y = dy > 0 ? h_ - 1 - iy : iy;
                for (int ix = 0; ix < w_; ++ix) {
                    const int x = dx > 0 ? w_ - 1 - ix : ix;
                    const int q = (y + 1) * pw + x + 1, next = q + off;
                    int v;
                    if (!open(next))
                        v = 0;
                    else if (sx[next] > 0 || sy[next] > 0)
                        v = 1;
                    else if (!open(next + dx) || !open(next + dy * pw))
                        v = -1;
                    else if (int after = r[next]; after > 0)
                        v = after + 1;
                    else
                        v = after - 1;
                    r[q] = static_cast<int16_t>(v);
                }
            }
        }
    return true;
}

int NavGrid::JumpByRuns(int x, int y, int dx, int dy, int goal) const {
    const int gx = goal % w_, gy = goal / w_;
    const int pw = w_ + 2;
    auto run = [&](int rx, int ry, int ex, int ey) {
        return static_cast<int>(runs_[(ey + 1) * 3 + ex + 1][(ry + 1) * pw + rx + 1]);
    };
    const int v = run(x, y, dx, dy);
    if (!dx || !dy) {
        // The goal ahead within the run's reach is met first; otherwise the jump point, if any.
        int k = dx ? (gy == y ? (gx - x) * dx : 0) : (gx == x ? (gy - y) * dy : 0);
        if (k >= 1 && k <= std::abs(v)) return goal;
        return v > 0 ? (y + v * dy) * w_ + x + v * dx : -1;
    }
    // Along the diagonal, the goal counts at the first cell whose straight run meets it: the
    // cell on the goal's row or column (or the goal itself), if the run gets that far.
    const int reach = std::abs(v);
    int best = v > 0 ? v : reach + 1;
    if (int k = (gy - y) * dy; k >= 1 && k < best) {
        int j = (gx - (x + k * dx)) * dx;
        if (j == 0 || (j >= 1 && j <= std::abs(run(x + k * dx, gy, dx, 0)))) best = k;
    }
    if (int k = (gx - x) * dx; k >= 1 && k < best) {
        int j = (gy - (y + k * dy)) * dy;
        if (j == 0 || (j >= 1 && j <= std::abs(run(gx, y + k * dy, 0, dy)))) best = k;
    }
    return best <= reach ? (y + best * dy) * w_ + x + best * dx : -1;
}

bool NavGrid::SearchJumpPoint(int start, int goal, std::vector<int>& path) const {
    const bool byRuns = search != Search::JumpPointScan && PrepareRuns();
    bool found = BestFirst(start, goal, [this, goal, byRuns](int c, auto&& relax) {
        int dirs[8][2];
        int x = c % w_, y = c / w_;
        int nd = 0;
        if (parent_[c] < 0) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) {
                        dirs[nd][0] = dx;
                        dirs[nd][1] = dy;
                        ++nd;
                    }
        } else {
            int p = parent_[c];
            int dx = (x > p % w_) - (x < p % w_), dy = (y > p / w_) - (y < p / w_);
            auto add = [&](int ax, int ay) {
                dirs[nd][0] = ax;
                dirs[nd][1] = ay;
                ++nd;
            };
            if (dx && dy) {
                add(dx, 0);
                add(0, dy);
                add(dx, dy);
            } else if (dx) {
                add(dx, 0);
                add(0, 1);
                add(0, -1);
                add(dx, 1);
                add(dx, -1);
            } else {
                add(0, dy);
                add(1, 0);
                add(-1, 0);
                add(1, dy);
                add(-1, dy);
            }
        }
        for (int k = 0; k < nd; ++k) {
            int dx = dirs[k][0], dy = dirs[k][1];
            if (!IsOpen(x + dx, y + dy)) continue;
            if (dx && dy && (!IsOpen(x + dx, y) || !IsOpen(x, y + dy))) continue;
            int j = byRuns ? JumpByRuns(x, y, dx, dy, goal) : Jump(x, y, dx, dy, goal);
            if (j >= 0) relax(j, Octile(j % w_ - x, j / w_ - y));
        }
    });
    path.clear();
    if (!found) return false;
    // Fill in the cells between jump points, so the corner pulling has every cell to aim at.
    for (int c = goal; c >= 0; c = parent_[c]) {
        path.push_back(c);
        int p = parent_[c];
        if (p < 0) break;
        int x = c % w_, y = c / w_;
        int dx = (p % w_ > x) - (p % w_ < x), dy = (p / w_ > y) - (p / w_ < y);
        for (x += dx, y += dy; y * w_ + x != p; x += dx, y += dy) path.push_back(y * w_ + x);
    }
    std::reverse(path.begin(), path.end());
    return true;
}

size_t NavGrid::PathKeyHash::operator()(const PathKey& k) const {
    uint64_t h = static_cast<uint64_t>(k.search) + 0x9e3779b97f4a7c15ull;
    for (uint32_t b : k.bits) h = (h ^ b) * 0x100000001b3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

NavPath NavGrid::FindPath(Vec2 from, Vec2 to) const {
    // Bits, not values: -0 and 0 are equal floats but not the same corner.
    const PathKey key{
        {eng::BitsOf(from.x), eng::BitsOf(from.y), eng::BitsOf(to.x), eng::BitsOf(to.y)}, search};
    if (auto it = paths_.find(key); it != paths_.end()) return it->second;
    NavPath path = SearchPath(from, to);
    constexpr size_t kKeptPaths = 256;  // a floor's stations and seats pairwise, with room
    if (paths_.size() >= kKeptPaths) paths_.clear();
    paths_.emplace(key, path);
    return path;
}

NavPath NavGrid::SearchPath(Vec2 from, Vec2 to) const {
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
    bool found = goal == s                 ? (cells = {s}, true)
                 : search == Search::AStar ? SearchAStar(s, goal, cells)
                                           : SearchJumpPoint(s, goal, cells);
    if (!found) {  // same component, so this cannot happen
        path.status = NavPathStatus::Invalid;
        path.corners.clear();
        return path;
    }
    std::vector<Vec2> raw{startPt};
    for (size_t i = 1; i + 1 < cells.size(); ++i) raw.push_back(CellCenter(cells[i]));
    raw.push_back(goalPt);

    // Pull the corners tight: from each corner go on while the next point is still in sight.
    if (raw.size() > 2 && LineOfSight(raw.front(), raw.back())) raw = {raw.front(), raw.back()};
    std::vector<Vec2> pulled{raw.front()};
    size_t anchor = 0;
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        if (LineOfSight(raw[anchor], raw[i + 1])) continue;
        pulled.push_back(raw[i]);
        anchor = i;
    }
    pulled.push_back(raw.back());
    Tighten(pulled);
    path.corners.insert(path.corners.end(), pulled.begin() + 1, pulled.end());
    return path;
}

// Corners pulled from cell centres sit where the grid path happened to run, which depends on
// how its ties were broken. Sliding each corner towards the chord of its neighbours, as far as
// both sides stay in sight, brings them to the obstacles' corners. Every accepted move keeps
// both segments clear, so the path stays as safe as before, only shorter.
void NavGrid::Tighten(std::vector<Vec2>& c) const {
    for (int pass = 0; pass < 4 && c.size() > 2; ++pass) {
        bool moved = false;
        for (size_t i = 1; i + 1 < c.size();) {
            Vec2 a = c[i - 1], b = c[i + 1], p = c[i];
            if (LineOfSight(a, b)) {
                c.erase(c.begin() + static_cast<std::ptrdiff_t>(i));
                moved = true;
                continue;
            }
            Vec2 ab = b - a;
            float t =
                std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-12f), 0.0f, 1.0f);
            Vec2 q = a + ab * t;  // the chord's point nearest the corner
            float lo = 0, hi = 1;
            for (int k = 0; k < 10; ++k) {
                float mid = (lo + hi) * 0.5f;
                Vec2 m = Vec2::Lerp(p, q, mid);
                if (LineOfSight(a, m) && LineOfSight(m, b))
                    lo = mid;
                else
                    hi = mid;
            }
            if (lo > 0) {
                Vec2 np = Vec2::Lerp(p, q, lo);
                moved = moved || Vec2::Distance(np, p) > cs_ * 0.05f;
                c[i] = np;
            }
            ++i;
        }
        if (!moved) break;
    }
}

}  // namespace eng
