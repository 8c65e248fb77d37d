/*
 * Samples a Catmull-Rom curve 16 times per segment on construction and stores the running length
 * at each sample. pointAt() uses that table to turn a fraction of the length into a segment and
 * local position, which segmentPoint() evaluates.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec2> points) : points_(std::move(points)) {
    // The table stays empty here; pointAt() returns before reading it for fewer than two points.
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    cumulative_.reserve(segments * kSamplesPerSegment + 1);
    cumulative_.push_back(0);
    Vec2 prev = points_.front();
    for (size_t i = 0; i < segments; ++i) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Vec2 p = segmentPoint(i, static_cast<float>(k) / kSamplesPerSegment);
            total_ += Vec2::distance(prev, p);
            cumulative_.push_back(total_);
            prev = p;
        }
    }
}

Vec2 CatmullRomPath::segmentPoint(size_t i, float s) const {
    const size_t n = points_.size();
    const Vec2 p1 = points_[i];
    const Vec2 p2 = points_[std::min(i + 1, n - 1)];
    // Beyond the ends the curve continues as if mirrored, so it leaves and arrives straight.
    const Vec2 p0 = i > 0 ? points_[i - 1] : p1 * 2.0f - p2;
    const Vec2 p3 = i + 2 < n ? points_[i + 2] : p2 * 2.0f - p1;
    const float s2 = s * s, s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

Vec2 CatmullRomPath::pointAt(float u) const {
    if (points_.empty()) return {};
    // Written as a negation so that NaN also gives the first point.
    if (points_.size() == 1 || !(u > 0.0f)) return points_.front();
    if (u >= 1.0f) return points_.back();
    if (total_ <= 0.0f) return points_.front();
    const float want = u * total_;
    // The first entry is 0 and want is above 0, so hi is at least 1 and hi - 1 is valid.
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), want);
    const size_t hi = std::min(static_cast<size_t>(it - cumulative_.begin()), cumulative_.size() - 1);
    const size_t lo = hi - 1;
    const float span = cumulative_[hi] - cumulative_[lo];
    const float frac = span > 0 ? (want - cumulative_[lo]) / span : 0.0f;
    // For lo = 20 and frac = 0.5 the sample is 20.5, which is segment 1 at local 4.5 / 16 =
    // 0.28125.
    const float sample = static_cast<float>(lo) + frac;  // in samples from the start
    const size_t segment = std::min(static_cast<size_t>(sample / kSamplesPerSegment), points_.size() - 2);
    const float local = (sample - static_cast<float>(segment * kSamplesPerSegment)) / kSamplesPerSegment;
    return segmentPoint(segment, std::clamp(local, 0.0f, 1.0f));
}

}  // namespace engine
