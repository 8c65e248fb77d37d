// Easing curves: exact end points, known midpoints, overshoot of the back curves, and the
// in/out mirror relation the curves are built on.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// Checks evaluate(ease, t) at its ends, at hand-computed points and by sampling whole curves. This
// list feeds the end-point test, so a new curve has to be added here to be covered by it; the
// other tests choose their own curves. The peak and trough helpers scan a curve to show how far it
// leaves the 0 to 1 range, which the back and elastic curves do on purpose.
const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InQuad,    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,    Ease::InOutQuart, Ease::InSine,     Ease::OutSine,
    Ease::InOutSine, Ease::InExpo,    Ease::OutExpo,     Ease::InOutExpo,  Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,   Ease::InOutBounce, Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic,
};

// Samples t = 0, 0.001 and so on up to 1 and keeps the largest value. A maximum between two
// samples reads slightly low, so exact overshoots are compared with a tolerance.
float peak(Ease e) {
    float best = -1e9f;
    for (int i = 0; i <= 1000; ++i) best = std::max(best, evaluate(e, i / 1000.0f));
    return best;
}

float trough(Ease e) {
    float best = 1e9f;
    for (int i = 0; i <= 1000; ++i) best = std::min(best, evaluate(e, i / 1000.0f));
    return best;
}

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(easeName(e));
        EXPECT_EQ(evaluate(e, 0.0f), 0.0f);
        // Compared exactly, without a tolerance: a formula that only comes close, such as 1 -
        // 2^-10 for OutExpo at t = 1, would fail here.
        EXPECT_EQ(evaluate(e, 1.0f), 1.0f);
        // Progress outside [0,1] (a late frame, a negative delay rounding) clamps.
        EXPECT_EQ(evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(evaluate(e, 1.5f), 1.0f);
        // NaN compares false with everything, so range checks like t < 0 and t > 1 both let it
        // through; it has to come out as 0 all the same.
        EXPECT_EQ(evaluate(e, std::nanf("")), 0.0f);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InBack is t * t * ((s + 1) * t - s). With s = 1.70158 and t = 0.5 that is 0.25 * (1.35079 -
    // 1.70158), about -0.0877, and OutBack gives about 1.0877.
    const float s = kBackOvershoot;
    // The quad and cubic InOut curves are also probed at 0.25, because 0.5 is their symmetry point
    // and says little about the shape of each half: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::OutBack, 0.5f, 1.0f - 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // first touch down
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticCurvesOvershoot) {
    EXPECT_GT(peak(Ease::OutBack), 1.0f);
    EXPECT_NEAR(peak(Ease::OutBack), 1.0998f, 1e-3f);  // the familiar ~10% overshoot of 1.70158
    // Follows from the mirror relation: a highest point of 1.0998 in OutBack means a lowest point
    // of 1 - 1.0998 = -0.0998 in InBack.
    EXPECT_NEAR(trough(Ease::InBack), -0.0998f, 1e-3f);
    EXPECT_GT(peak(Ease::InOutBack), 1.0f);
    EXPECT_LT(trough(Ease::InOutBack), 0.0f);
    EXPECT_GT(peak(Ease::OutElastic), 1.0f);
    // Bounce never goes past its end.
    EXPECT_LE(peak(Ease::OutBounce), 1.0f);
    EXPECT_GE(trough(Ease::OutBounce), 0.0f);
}

TEST(Ease, OutCurvesMirrorInCurves) {
    const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},     {Ease::InCubic, Ease::OutCubic},
                                           {Ease::InQuart, Ease::OutQuart},   {Ease::InSine, Ease::OutSine},
                                           {Ease::InExpo, Ease::OutExpo},     {Ease::InBack, Ease::OutBack},
                                           {Ease::InBounce, Ease::OutBounce}, {Ease::InElastic, Ease::OutElastic}};
    for (auto [in, out] : pairs) {
        SCOPED_TRACE(easeName(out));
        // For the quad pair at t = 0.1 the right side is 1 - 0.9 * 0.9 = 0.19, which OutQuad must
        // also give.
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) EXPECT_NEAR(evaluate(out, t), 1.0f - evaluate(in, 1.0f - t), 1e-4f);
    }
}

// Back and elastic curves cannot be listed here, since they overshoot, nor can bounce, which falls
// back between its touch downs.
TEST(Ease, PolynomialAndSineCurvesRiseMonotonically) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
        SCOPED_TRACE(easeName(e));
        float prev = 0;
        for (int i = 1; i <= 100; ++i) {
            const float v = evaluate(e, i / 100.0f);
            EXPECT_GE(v, prev);
            prev = v;
        }
    }
}
