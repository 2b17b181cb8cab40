#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Collider2D.h"

namespace eng {

float NavPath::Length() const {
    float len = 0;
    for (size_t i = 1; i < corners.size(); ++i) len += Vec2::Distance(corners[i - 1], corners[i]);
    return len;
}

namespace {

// Liang-Barsky: does the segment touch the box [lo, hi]?
bool SegmentTouchesBox(Vec2 a, Vec2 b, Vec2 lo, Vec2 hi) {
    // t0 to t1 is the part of the segment inside the sides handled so far. From (0,0) to (4,0)
    // against a box with x 1..2 and y -1..1, it enters at 0.25 and leaves at 0.5, so they touch.
    float t0 = 0, t1 = 1;
    Vec2 d = b - a;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - lo.x, hi.x - a.x, a.y - lo.y, hi.y - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so there is no crossing to divide by: it either lies outside or
        // is not limited here.
        if (std::fabs(p[i]) < 1e-12f) {
            if (q[i] < 0) return false;
            continue;
        }
        float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

void NavGrid::Build(const std::vector<NavPolygon>& walkable,
                    const std::vector<NavPolygon>& obstacles, float cellSize, float agentRadius) {
    // The reset drops old cells, labels and search scratch together; the search choice is a
    // setting and survives it.
    Search keep = search;
    *this = NavGrid{};
    search = keep;
    cs_ = cellSize > 1e-4f ? cellSize : 0.1f;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (auto& poly : walkable)
        for (Vec2 p : poly) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    // Still inverted means no walkable point was given: the grid stays 0 by 0, and CellAt answers
    // -1.
    if (lo.x > hi.x) return;
    origin_ = lo;
    // A cell size far too fine for the floor (a content slip) would eat the memory: coarsen it.
    constexpr double kMaxCells = 1e6;
    double cells = std::ceil((hi.x - lo.x) / cs_) * std::ceil((hi.y - lo.y) / cs_);
    if (cells > kMaxCells) {
        // The count falls with the square of the cell size, hence the root: 4 million cells at 0.1
        // become about 0.202. The extra 1% leaves room for rounding up.
        float fitted = cs_ * static_cast<float>(std::sqrt(cells / kMaxCells)) * 1.01f;
        Log::Error("NavGrid: cell size " + std::to_string(cs_) + " gives " +
                   std::to_string(static_cast<long long>(cells)) + " cells, using " +
                   std::to_string(fitted));
        cs_ = fitted;
    }
    w_ = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / cs_)));
    h_ = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / cs_)));
    cells_.assign(static_cast<size_t>(w_) * h_, 0);
    // Scanlines through the cell centres: fill between pairs of edge crossings (even-odd).
    std::vector<float> xs;
    // Polygons only ever set cells, so overlapping ones merge; even-odd applies within a single
    // polygon.
    for (auto& poly : walkable) {
        size_t n = poly.size();
        if (n < 3) continue;
        for (int y = 0; y < h_; ++y) {
            float cy = origin_.y + (y + 0.5f) * cs_;
            xs.clear();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                Vec2 a = poly[i], b = poly[j];
                // The half-open test skips horizontal edges, which would divide by zero, and keeps
                // the crossings paired when a vertex lies on the scanline.
                if ((a.y > cy) != (b.y > cy))
                    xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // The cells whose centre x lies in [xs[k], xs[k + 1]).
                int x0 = static_cast<int>(std::ceil((xs[k] - origin_.x) / cs_ - 0.5f));
                // With origin 0 and cell size 1, crossings at 0.5 and 2.5 fill cells 0 and 1; the
                // centre at 2.5 is left to whatever starts there.
                int x1 = static_cast<int>(std::ceil((xs[k + 1] - origin_.x) / cs_ - 0.5f)) - 1;
                x0 = std::max(0, x0);
                x1 = std::min(w_ - 1, x1);
                for (int x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y) * w_ + x] = 1;
            }
        }
    }

    // An obstacle blocks every cell it touches, grown by the agent radius: walkable cells are
    // then wholly clear of it.
    float m = cs_ * 0.5f + std::max(0.0f, agentRadius);
    for (auto& poly : obstacles) {
        if (poly.size() < 3) continue;
        Vec2 plo = poly[0], phi = poly[0];
        for (Vec2 p : poly) {
            plo = {std::min(plo.x, p.x), std::min(plo.y, p.y)};
            phi = {std::max(phi.x, p.x), std::max(phi.y, p.y)};
        }
        // Only cells whose grown box can reach the polygon's bounds are tested. An obstacle off
        // the floor gives an empty range.
        int x0 = std::max(0, static_cast<int>(std::floor((plo.x - m - origin_.x) / cs_)));
        int x1 = std::min(w_ - 1, static_cast<int>(std::floor((phi.x + m - origin_.x) / cs_)));
        int y0 = std::max(0, static_cast<int>(std::floor((plo.y - m - origin_.y) / cs_)));
        int y1 = std::min(h_ - 1, static_cast<int>(std::floor((phi.y + m - origin_.y) / cs_)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                int i = y * w_ + x;
                if (!cells_[i]) continue;
                Vec2 c = CellCenter(i);
                // The centre test catches cells deep inside a large obstacle, which no edge
                // touches; the edge tests catch its rim and thin obstacles.
                bool hit = PolygonContains(poly, c);
                for (size_t k = 0, j = poly.size() - 1; !hit && k < poly.size(); j = k++)
                    hit = SegmentTouchesBox(poly[j], poly[k], c - Vec2{m, m}, c + Vec2{m, m});
                if (hit) cells_[i] = 0;
            }
    }
    for (uint8_t c : cells_) walkableCount_ += c;
    // Cell (x, y) lands one row and one column further in, at the index IsOpen computes.
    padded_.assign(static_cast<size_t>(w_ + 2) * (h_ + 2), 0);
    for (int y = 0; y < h_; ++y)
        std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(y) * w_, w_,
                    padded_.begin() + static_cast<std::ptrdiff_t>(y + 1) * (w_ + 2) + 1);
    LabelComponents();
}

void NavGrid::LabelComponents() {
    // A diagonal step needs both cells beside it open, so it never joins what two straight
    // steps do not: the parts are those of straight steps. Each row's runs of open cells are
    // joined to the runs they touch in the row below; a part is numbered in the order of its
    // first cell in scan order, which is the first cell of its first run.
    struct Run {
        int y, x0, x1;  // x0..x1 inclusive
    };
    std::vector<Run> runs;
    std::vector<int> up;  // union-find over runs
    auto root = [&up](int r) {
        while (up[r] != r) r = up[r] = up[up[r]];
        return r;
    };
    size_t below = 0;  // the first run of the previous row
    for (int y = 0; y < h_; ++y) {
        const size_t first = runs.size();
        const uint8_t* row = cells_.data() + static_cast<size_t>(y) * w_;
        for (int x = 0; x < w_;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int x0 = x;
            while (x < w_ && row[x]) ++x;
            const int r = static_cast<int>(runs.size());
            runs.push_back({y, x0, x - 1});
            up.push_back(r);
            for (size_t b = below; b < first; ++b) {
                if (runs[b].x1 < x0) continue;
                if (runs[b].x0 > x - 1) break;
                int ra = root(r), rb = root(static_cast<int>(b));
                if (ra != rb) up[std::max(ra, rb)] = std::min(ra, rb);
            }
        }
        below = first;
    }
    comp_.assign(cells_.size(), -1);
    std::vector<int> number(runs.size(), -1);
    int next = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        int& n = number[root(static_cast<int>(r))];
        if (n < 0) n = next++;
        std::fill_n(comp_.begin() + static_cast<std::ptrdiff_t>(runs[r].y) * w_ + runs[r].x0,
                    runs[r].x1 - runs[r].x0 + 1, n);
    }
}

int NavGrid::CellAt(Vec2 p) const {
    if (w_ == 0) return -1;
    float fx = (p.x - origin_.x) / cs_, fy = (p.y - origin_.y) / cs_;
    // Tested before the casts, which would truncate -0.5 to 0 and place an outside point in the
    // first column. The negated form rejects NaN too.
    if (!(fx >= 0 && fy >= 0 && fx < w_ && fy < h_)) return -1;
    return static_cast<int>(fy) * w_ + static_cast<int>(fx);
}

// In a grid 5 wide, index 7 is column 2, row 1: with origin 0 and cell size 0.1 its centre is
// (0.25, 0.15).
Vec2 NavGrid::CellCenter(int i) const {
    return {origin_.x + (i % w_ + 0.5f) * cs_, origin_.y + (i / w_ + 0.5f) * cs_};
}

Vec2 NavGrid::ClosestInCell(int i, Vec2 p) const {
    // Kept a hair inside, so the point maps back to this cell.
    float e = cs_ * 1e-3f;
    Vec2 lo{origin_.x + (i % w_) * cs_ + e, origin_.y + (i / w_) * cs_ + e};
    Vec2 hi{lo.x + cs_ - 2 * e, lo.y + cs_ - 2 * e};
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

// Searches square rings of growing radius r around p's cell, which may lie outside the grid. The
// point is written only when a cell is found.
int NavGrid::NearestCell(Vec2 p, int comp, Vec2& point) const {
    if (empty()) return -1;
    int px = static_cast<int>(std::floor((p.x - origin_.x) / cs_));
    int py = static_cast<int>(std::floor((p.y - origin_.y) / cs_));
    int best = -1;
    float bestD2 = std::numeric_limits<float>::max();
    auto visit = [&](int x, int y) {
        int i = y * w_ + x;
        if (!cells_[i] || (comp >= 0 && comp_[i] != comp)) return;
        Vec2 q = ClosestInCell(i, p);
        float d2 = (q - p).SqrLength();
        if (d2 < bestD2) {
            bestD2 = d2;
            best = i;
            point = q;
        }
    };
    // The first hit need not be the nearest: from a cell's centre, the diagonal cell of ring 3 is
    // 3.54 cells away but the straight one of ring 4 only 3.5. So rings go on until none can be
    // closer.
    for (int r = 0;; ++r) {
        // Every cell of ring r is at least r - 1 cells away from p.
        if (best >= 0 && std::sqrt(bestD2) <= (r - 1) * cs_) break;
        int xa = std::max(0, px - r), xb = std::min(w_ - 1, px + r);
        // The side columns leave out the ring's corners, which the rows already visit.
        int ya = std::max(0, py - r + 1), yb = std::min(h_ - 1, py + r - 1);
        if (py - r >= 0 && py - r < h_)
            for (int x = xa; x <= xb; ++x) visit(x, py - r);
        if (r > 0 && py + r >= 0 && py + r < h_)
            for (int x = xa; x <= xb; ++x) visit(x, py + r);
        if (px - r >= 0 && px - r < w_)
            for (int y = ya; y <= yb; ++y) visit(px - r, y);
        if (r > 0 && px + r >= 0 && px + r < w_)
            for (int y = ya; y <= yb; ++y) visit(px + r, y);
        if (px - r < 0 && px + r >= w_ && py - r < 0 && py + r >= h_) break;  // grid covered
    }
    return best;
}

bool NavGrid::NearestWalkable(Vec2 p, Vec2& out) const {
    if (IsWalkable(p)) {
        out = p;
        return true;
    }
    return NearestCell(p, -1, out) >= 0;
}

// Compares component labels, so no path is searched. On an empty grid both cells are -1 and the
// labels are not read.
bool NavGrid::Connected(Vec2 a, Vec2 b) const {
    Vec2 pa, pb;
    int ca = Walkable(CellAt(a)) ? CellAt(a) : NearestCell(a, -1, pa);
    int cb = Walkable(CellAt(b)) ? CellAt(b) : NearestCell(b, -1, pb);
    return ca >= 0 && cb >= 0 && comp_[ca] == comp_[cb];
}

bool NavGrid::LineOfSight(Vec2 a, Vec2 b) const {
    int ia = CellAt(a), ib = CellAt(b);
    if (!Walkable(ia) || !Walkable(ib)) return false;
    float ax = (a.x - origin_.x) / cs_, ay = (a.y - origin_.y) / cs_;
    float dx = (b.x - a.x) / cs_, dy = (b.y - a.y) / cs_;
    int x = ia % w_, y = ia / w_, ex = ib % w_, ey = ib / w_;
    int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float tdx = dx != 0 ? std::fabs(1 / dx) : kInf, tdy = dy != 0 ? std::fabs(1 / dy) : kInf;
    float tmx = dx != 0 ? ((x + (sx > 0 ? 1 : 0)) - ax) / dx : kInf;
    float tmy = dy != 0 ? ((y + (sy > 0 ? 1 : 0)) - ay) / dy : kInf;
    // The walk is followed by its cell's index in the padded floor: it stops at the first
    // closed cell, so it never steps past the blocked ring.
    const uint8_t* open = padded_.data();
    const int pw = w_ + 2, stepX = sx, stepY = sy * pw;
    int at = (y + 1) * pw + x + 1;
    const int end = (ey + 1) * pw + ex + 1;
    for (int guard = std::abs(ex - x) + std::abs(ey - y) + 2; at != end && guard > 0; --guard) {
        if (std::fabs(tmx - tmy) < 1e-6f) {
            // Through a corner: both cells beside it must be open, as for a diagonal step.
            if (!open[at + stepX] || !open[at + stepY]) return false;
            at += stepX + stepY;
            tmx += tdx;
            tmy += tdy;
        } else if (tmx < tmy) {
            at += stepX;
            tmx += tdx;
        } else {
            at += stepY;
            tmy += tdy;
        }
        if (!open[at]) return false;
    }
    return at == end;
}

}  // namespace eng
