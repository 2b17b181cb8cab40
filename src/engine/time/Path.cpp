/*
 * Builds Bézier segments from either kind of input and measures them into a table of cumulative
 * lengths, which Evaluate searches to turn a fraction of the length into a segment and its
 * parameter. A builder that adds segments must end with BuildTable, since Evaluate then relies on
 * lengths_.
 */
#include "engine/time/Path.h"

#include <algorithm>

namespace eng {

namespace {
constexpr int kSamples = 24;  // per segment: enough for even speed on the game's short curves
}

Vec3 Path::Segment::At(float u) const {
    float v = 1 - u;
    return p0 * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + p1 * (u * u * u);
}

Path Path::CatmullRom(const std::vector<Vec3>& pts) {
    Path p;
    if (pts.empty()) return p;
    if (pts.size() == 1) {
        p.segs_.push_back({pts[0], pts[0], pts[0], pts[0]});
    } else {
        const size_t n = pts.size();
        // A Bézier control lies a third of the tangent from its end point, hence the division by
        // 6.
        for (size_t i = 0; i + 1 < n; ++i) {
            // At the ends the missing neighbour is the end point itself.
            Vec3 prev = pts[i == 0 ? 0 : i - 1];
            Vec3 next = pts[std::min(i + 2, n - 1)];
            // The Catmull-Rom tangent at a point is half the chord of its neighbours.
            p.segs_.push_back({pts[i], pts[i] + (pts[i + 1] - prev) / 6.0f,
                               pts[i + 1] - (next - pts[i]) / 6.0f, pts[i + 1]});
        }
    }
    p.BuildTable();
    return p;
}

Path Path::CubicBezier(Vec3 start, const std::vector<Vec3>& controls) {
    Path p;
    Vec3 from = start;
    for (size_t i = 0; i + 2 < controls.size(); i += 3) {
        p.segs_.push_back({from, controls[i], controls[i + 1], controls[i + 2]});
        from = controls[i + 2];
    }
    // With no complete group the path is a single point, so Evaluate returns start.
    if (p.segs_.empty()) p.segs_.push_back({start, start, start, start});
    p.BuildTable();
    return p;
}

// Entry 0 is length 0 and entry i the length after i samples, counted across all segments.
void Path::BuildTable() {
    lengths_.clear();
    lengths_.reserve(segs_.size() * kSamples + 1);
    lengths_.push_back(0);
    float total = 0;
    for (const Segment& s : segs_) {
        Vec3 last = s.p0;
        for (int k = 1; k <= kSamples; ++k) {
            Vec3 q = s.At(static_cast<float>(k) / kSamples);
            total += Vec3::Distance(last, q);
            lengths_.push_back(total);
            last = q;
        }
    }
}

Vec3 Path::Evaluate(float t) const {
    if (segs_.empty()) return {};
    t = Clamp01(t);
    const float total = Length();
    size_t sample;  // global sample index of the interval's end
    float frac;
    if (total <= 1e-6f) {
        // A path of no length: go by parameter.
        float g = t * static_cast<float>(segs_.size() * kSamples);
        sample = std::min(static_cast<size_t>(g) + 1, lengths_.size() - 1);
        frac = g - static_cast<float>(sample - 1);
    } else {
        float target = t * total;
        // Searching from the second entry keeps sample at least 1, so sample - 1 is valid even for
        // t = 0.
        auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), target);
        if (it == lengths_.end()) --it;
        sample = static_cast<size_t>(it - lengths_.begin());
        float a = lengths_[sample - 1], b = lengths_[sample];
        frac = b > a ? (target - a) / (b - a) : 0;
    }
    // Sample 25 ends the first interval of the second segment: 24 / 24 = 1 and k = 0.
    size_t seg = (sample - 1) / kSamples;
    int k = static_cast<int>((sample - 1) % kSamples);
    float u = (static_cast<float>(k) + Clamp01(frac)) / kSamples;
    return segs_[seg].At(u);
}

}  // namespace eng
