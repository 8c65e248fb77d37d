#include "engine/Random.h"

#include <algorithm>

namespace engine {

Random::Random(uint32_t s) { seed(s); }

void Random::seed(uint32_t s) {
    // Standard PCG32 seeding: step, add the seed, step.
    state_ = 0;
    next();
    state_ += s;
    next();
}

uint32_t Random::next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::offsetInRange(int minInclusive, uint32_t offset) {
    // Unsigned arithmetic wraps; the conversion back to int is modular in C++20.
    return static_cast<int>(static_cast<uint32_t>(minInclusive) + offset);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    // Reject the low values that would make the modulo uneven.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = next();
    while (r < threshold) r = next();
    return offsetInRange(minInclusive, r % span);
}

float Random::unitFromBits(uint32_t bits) {
    return static_cast<float>(bits >> 8) / 16777215.0f;  // both exact below 2^24: 1 is exactly 1
}

float Random::value() { return unitFromBits(next()); }

float Random::range(float minInclusive, float maxInclusive) {
    const float t = value();
    // Written as a blend so that huge opposite bounds do not overflow to infinity.
    float v = minInclusive * (1.0f - t) + maxInclusive * t;
    if (t == 0.0f) v = minInclusive;
    if (t == 1.0f) v = maxInclusive;
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(v, lo, hi);
}

Random& Random::shared() {
    static Random instance;
    return instance;
}

}  // namespace engine
