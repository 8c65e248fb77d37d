// Random: a small seeded generator (PCG32) whose draws are the same for a seed on every
// platform and standard library. Not thread-safe: one instance per thread; shared() is for
// the main thread.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 0x5eed);
    void seed(uint32_t seed);

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
    // Works for the full int range (no overflow, no modulo bias).
    int range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends reachable. Swapped bounds are fine.
    float range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both 0 and 1 possible.
    float value();

    // The raw 32-bit draw everything above is built on.
    uint32_t next();

    // Maps a raw draw to [0, 1]: the top 24 bits over 2^24 - 1, so 0 and 0xffffffff give exactly 0 and 1.
    static float unitFromBits(uint32_t bits);
    // Maps a raw draw below 'span' to an int in [minInclusive, minInclusive + span).
    static int offsetInRange(int minInclusive, uint32_t offset);

    static Random& shared();

private:
    uint64_t state_ = 0;
    static constexpr uint64_t kIncrement = 1442695040888963407ull;  // any odd constant
};

}  // namespace engine
