// A curved path for movement tweens: cubic Bézier segments, sampled by arc length so that
// progress along the path is progress along its length (constant speed under a linear ease).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class PathType { CatmullRom, CubicBezier };

class Path {
  public:
    Path() = default;
    // Through every point, starting at points[0] (a Catmull-Rom spline, end tangents clamped).
    static Path CatmullRom(const std::vector<Vec3>& points);
    // From start through groups of three: (control 1, control 2, end point) per segment.
    // A trailing incomplete group is ignored.
    static Path CubicBezier(Vec3 start, const std::vector<Vec3>& controls);

    bool empty() const { return segs_.empty(); }
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The point at this fraction (0..1, clamped) of the length.
    Vec3 Evaluate(float t) const;

  private:
    struct Segment {
        Vec3 p0, c1, c2, p1;
        Vec3 At(float u) const;
    };
    void BuildTable();

    std::vector<Segment> segs_;
    std::vector<float> lengths_;  // cumulative length at each sample, kSamples per segment
};

}  // namespace eng
