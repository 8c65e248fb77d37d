// The touch maths of placed objects: scale limits, the rotate handle's offset, flips.
#include <gtest/gtest.h>

#include <cmath>

#include "decoration/DecoreGesture.h"

using namespace DecoreGesture;
using engine::Vec2;

TEST(DecoreGesture, ScaleHandleAtTheMinimumPointGivesTheMinimum) {
    const Vec2 object{500, 800}, touch{700, 800};
    const Vec2 minPos = MinScalePosition(object, touch, 1.0f);
    // The point lies on the line towards the object, (1 - 0.35) / 0.001 px from the touch.
    EXPECT_NEAR(minPos.x, 700 - 650, 1e-3);
    EXPECT_NEAR(minPos.y, 800, 1e-3);
    auto atMin = ScaleFor(minPos, minPos);
    ASSERT_TRUE(atMin);
    EXPECT_FLOAT_EQ(*atMin, MIN_ZOOM_SCALE);
    // Holding the handle where it was pressed keeps the starting scale.
    auto same = ScaleFor(touch, minPos);
    ASSERT_TRUE(same);
    EXPECT_NEAR(*same, 1.0f, 1e-4);
}

TEST(DecoreGesture, ScaleStopsJustBelowTheMaximumAndGrowsAgainPastTheMinimumPoint) {
    const Vec2 minPos{0, 0};
    struct Case {
        float distance;
        bool changes;
        float expected;
    } cases[] = {{0, true, 0.35f}, {500, true, 0.85f}, {1149, true, 1.499f}, {1150, false, 0}, {5000, false, 0}};
    for (const auto& c : cases) {
        auto s = ScaleFor({c.distance, 0}, minPos);
        EXPECT_EQ(bool(s), c.changes) << c.distance;
        if (s) {
            EXPECT_NEAR(*s, c.expected, 1e-4) << c.distance;
        }
    }
    // Past the minimum point (the other side of the centre line) the distance grows again.
    auto beyond = ScaleFor({-200, 0}, minPos);
    ASSERT_TRUE(beyond);
    EXPECT_NEAR(*beyond, 0.55f, 1e-4);
}

TEST(DecoreGesture, ScaleStartOnTheObjectCentreUsesNoDirection) {
    const Vec2 p{300, 300};
    const Vec2 minPos = MinScalePosition(p, p, 0.8f);
    EXPECT_EQ(minPos, p);
}

TEST(DecoreGesture, RotationFollowsTheTouchWithTheHandleOffset) {
    const Vec2 o{100, 100};
    struct Case {
        Vec2 touch;
        float expected;
    } cases[] = {
        {{100 + std::cos(130 * engine::kDeg2Rad) * 50, 100 + std::sin(130 * engine::kDeg2Rad) * 50}, 0},
        {{200, 100}, -130},  // straight right
        {{100, 200}, -40},   // straight up
        {{100, 100}, -130},  // on the centre: no direction
    };
    for (const auto& c : cases) EXPECT_NEAR(RotationFor(o, c.touch), c.expected, 1e-3);
}

TEST(DecoreGesture, FlipKeepsTheSizeAndChangesTheSign) {
    EXPECT_EQ(FlippedScale({0.8f, 0.8f, 1}, -1), (engine::Vec3{-0.8f, 0.8f, 1}));
    EXPECT_EQ(FlippedScale({-0.8f, 0.8f, 1}, 1), (engine::Vec3{0.8f, 0.8f, 1}));
    EXPECT_EQ(FlippedScale({-0.5f, 0.7f, 1}, -1), (engine::Vec3{-0.5f, 0.7f, 1}));
}
