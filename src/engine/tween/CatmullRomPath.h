// CatmullRomPath: a smooth 2D curve through every given point (uniform Catmull-Rom), walked
// at an even speed: pointAt(u) with u in [0,1] is measured along the
// approximate arc length, so a path tween does not rush through short segments.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec2> points);

    const std::vector<Vec2>& points() const { return points_; }
    float length() const { return total_; }
    // u is clamped to [0,1]; pointAt(0) is the first point and pointAt(1) exactly the last.
    Vec2 pointAt(float u) const;
    // The curve inside segment i (points i -> i+1) at local s in [0,1].
    Vec2 segmentPoint(size_t i, float s) const;

private:
    static constexpr int kSamplesPerSegment = 16;
    std::vector<Vec2> points_;
    std::vector<float> cumulative_;  // arc length at each sample, (segments * samples + 1) entries
    float total_ = 0;
};

}  // namespace engine
