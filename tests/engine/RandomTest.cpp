// The seeded generator: fixed sequences per seed, range edge cases, the [0,1] mapping.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

using engine::Random;

// Checks that Random replays the same sequence for the same seed, that its results stay within
// their bounds, and that they spread evenly. Raw 32-bit draws come from next(), bounded ones from
// range() and value(), while the static helpers offsetInRange and unitFromBits are called directly
// so that extreme inputs need no lucky draw. Integer ranges exclude their upper bound; float
// ranges may return either bound. The seeds are fixed, so the statistical limits give the same
// outcome on each run.
TEST(RandomTest, SameSeedSameSequenceAcrossInstancesAndReseeding) {
    Random a(1234), b(1234), c(99);
    std::vector<uint32_t> first;
    for (int i = 0; i < 100; ++i) first.push_back(a.next());
    for (int i = 0; i < 100; ++i) EXPECT_EQ(b.next(), first[i]);
    bool differs = false;
    for (int i = 0; i < 100; ++i) differs |= c.next() != first[i];
    EXPECT_TRUE(differs);
    // c has already drawn 100 numbers, so reseeding must replace its whole state to match a fresh
    // instance.
    c.seed(1234);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(c.next(), first[i]);
}

TEST(RandomTest, SequenceIsPinnedSoSavedSeedsReplayTheSameOnEveryPlatform) {
    // If these change, every recorded seed (daily battle, shop rolls) replays differently.
    Random r;  // the default seed 0x5eed
    const uint32_t expected[] = {3360793142u, 2276201150u, 35739956u, 3020466416u, 2713753971u};
    for (uint32_t v : expected) EXPECT_EQ(r.next(), v);
    // Ranges are pinned separately: a new mapping from draws to a range would change replays even
    // if the raw sequence stayed the same.
    Random ranges(2024);
    const int expectedInts[] = {38, -42, 27, 4, 0, 29, -23, -2};
    for (int v : expectedInts) EXPECT_EQ(ranges.range(-50, 50), v);
}

TEST(RandomTest, IntRangeStaysInBoundsForEdgeCases) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {
        {0, 1},       {0, 2},     {-5, 5},           {-1, 0},           {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 1},
        {INT_MAX - 1, INT_MAX},   {INT_MIN, 0},      {0, INT_MAX},      {-1000000, 7},      {1, 1000000007},
    };
    Random r(5);
    for (const auto& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int v = r.range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            // The upper bound is exclusive, so {0, 1} can only give 0 and {INT_MIN, INT_MIN + 1}
            // only INT_MIN.
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesMin) {
    Random r;
    // A reversed pair is not swapped: {5, 2} gives 5.
    for (const auto& [min, max] : {std::pair{3, 3}, {5, 2}, {INT_MAX, INT_MIN}, {0, -1}, {INT_MIN, INT_MIN}})
        EXPECT_EQ(r.range(min, max), min) << min << ".." << max;
}

TEST(RandomTest, IntRangeHitsEveryValueOfSmallRangesFairly) {
    Random r(77);
    std::array<int, 6> counts{};
    constexpr int kDraws = 60000;
    // The draws are -2 to 3, and adding 2 turns them into indices 0 to 5.
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(r.range(-2, 4) + 2)];
    for (int c : counts) {
        // The expected count is 10000, so the limits are 9000 and 11000. The standard deviation is
        // about 91, which leaves a wide margin.
        EXPECT_GT(c, kDraws / 6 * 9 / 10);
        EXPECT_LT(c, kDraws / 6 * 11 / 10);
    }
    // The whole-int range reaches both halves (an overflowing span would collapse it).
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = r.range(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, OffsetMappingWrapsWithoutOverflow) {
    EXPECT_EQ(Random::offsetInRange(INT_MIN, 0), INT_MIN);
    // The widest range has offsets 0 to 0xfffffffe because its maximum is excluded: -2147483648 +
    // 4294967294 = 2147483646.
    EXPECT_EQ(Random::offsetInRange(INT_MIN, 0xfffffffeu), INT_MAX - 1);
    EXPECT_EQ(Random::offsetInRange(-3, 5), 2);
    EXPECT_EQ(Random::offsetInRange(INT_MAX - 1, 0), INT_MAX - 1);
}

TEST(RandomTest, UnitMappingReachesBothEndsExactlyAndIsMonotonic) {
    EXPECT_EQ(Random::unitFromBits(0), 0.0f);
    EXPECT_EQ(Random::unitFromBits(0xffffffffu), 1.0f);
    // The lowest 8 bits make no difference at the top: 0xffffff00 already gives 1, while
    // 0xfffffeff, whose upper 24 bits are one lower, must stay below it.
    EXPECT_EQ(Random::unitFromBits(0xffffff00u), 1.0f);
    EXPECT_LT(Random::unitFromBits(0xfffffeffu), 1.0f);
    EXPECT_GT(Random::unitFromBits(0x100u), 0.0f);
    EXPECT_NEAR(Random::unitFromBits(0x80000000u), 0.5f, 1e-6f);
    float previous = -1;
    // The counter is 64 bits wide because a 32-bit one could never exceed the limit and the loop
    // would not end. Each step raises the upper 24 bits by at least 0x10000, so the results must
    // grow strictly.
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 0x10000ff) {
        const float v = Random::unitFromBits(static_cast<uint32_t>(bits));
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_GT(v, previous);
        previous = v;
    }
}

TEST(RandomTest, FloatRangeStaysInsideIncludingHugeAndSwappedBounds) {
    struct Case {
        float a, b;
    };
    const float big = std::numeric_limits<float>::max();
    // The span from -big to big overflows a float to infinity, and 100 to 100.0001f covers only a
    // few representable values, so rounding could step past a bound.
    const Case cases[] = {{0, 1}, {-1, 1}, {2.5f, 2.5f}, {10, -10}, {-big, big}, {1e-30f, 2e-30f}, {100, 100.0001f}};
    Random r(11);
    for (const auto& c : cases) {
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        for (int i = 0; i < 5000; ++i) {
            const float v = r.range(c.a, c.b);
            ASSERT_TRUE(std::isfinite(v)) << c.a << ".." << c.b;
            ASSERT_GE(v, lo) << c.a << ".." << c.b;
            ASSERT_LE(v, hi) << c.a << ".." << c.b;
        }
    }
}

TEST(RandomTest, ValueSpreadsOverTheUnitInterval) {
    Random r(3);
    std::array<int, 10> buckets{};
    double sum = 0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        // value() may return exactly 1, which would give index 10; the clamp puts it into the last
        // bucket.
        ++buckets[std::min<size_t>(static_cast<size_t>(v * 10), 9)];
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    for (int b : buckets) EXPECT_NEAR(b, kDraws / 10, kDraws / 100);
}

TEST(RandomTest, SharedIsOneInstance) {
    EXPECT_EQ(&Random::shared(), &Random::shared());
}
