/*
 * Turns touch positions into scale, rotation and flip values; MinScalePosition fixes a reference
 * point when a scale starts, and ScaleFor measures later touches from it.
 */
#include "decoration/DecoreGesture.h"

#include <cmath>

namespace DecoreGesture {

namespace {
// Avoids dividing by a near-zero length when both points coincide.
engine::Vec2 unitOrZero(engine::Vec2 v) {
    const float len = v.length();
    return len <= 1e-5f ? engine::Vec2{0, 0} : v / len;
}
}  // namespace

// Object at (0, 0), touch at (300, 0), scale 1: the point lies 0.65 / 0.001 = 650 pixels along, at
// (-350, 0). ScaleFor at the same touch gives 0.35 + 0.65 = 1, so the scale starts without a jump.
engine::Vec2 MinScalePosition(engine::Vec2 objectScreen, engine::Vec2 touch, float absScaleX) {
    const engine::Vec2 u = unitOrZero(objectScreen - touch);
    const float d = absScaleX - MIN_ZOOM_SCALE;
    return touch + u * (d / SCALE_SPEED);
}

std::optional<float> ScaleFor(engine::Vec2 touch, engine::Vec2 minScalePosition) {
    const float s = MIN_ZOOM_SCALE + SCALE_SPEED * engine::Vec2::distance(touch, minScalePosition);
    if (s >= MAX_ZOOM_SCALE) return std::nullopt;
    return s;
}

float RotationFor(engine::Vec2 objectWorld, engine::Vec2 touchWorld) {
    const engine::Vec2 v = unitOrZero(touchWorld - objectWorld);
    return std::atan2(v.y, v.x) * engine::kRad2Deg - ROTATE_OFFSET;
}

engine::Vec3 FlippedScale(engine::Vec3 scale, float newXFlip) {
    return {newXFlip * std::fabs(scale.x), scale.y, 1};
}

}  // namespace DecoreGesture
