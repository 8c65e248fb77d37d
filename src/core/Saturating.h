// Saturating: counters and times that stop at the ends of their range instead of wrapping.
// A stored value the player never reaches in practice (a session count near two billion, a
// doll counter edited by hand) must not turn negative or into undefined arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Saturating {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// a + b, held at the nearest end of int's range.
constexpr int add(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(sum, kMin, kMax));
}

constexpr int clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace Saturating
