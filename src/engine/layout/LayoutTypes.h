// Small value types shared by the layout groups: inner margins and where children sit when
// they do not fill the group. Axis 0 is horizontal, axis 1 vertical; units are canvas units.
#pragma once

#include "engine/Math.h"

namespace engine {

inline float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 = start (left / top), 0.5 = centre, 1 = end (right / bottom).
inline float alignmentOnAxis(ChildAlignment a, int axis) {
    const int v = static_cast<int>(a);
    return axis == 0 ? (v % 3) * 0.5f : (v / 3) * 0.5f;
}

}  // namespace engine
