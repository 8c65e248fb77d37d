// DecoreGesture: the touch maths of a placed object (scale handle, rotate handle, flip), kept
// apart from the component so it can be checked on its own. Screen points are pixels; world
// points canvas units; angles degrees about z.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace DecoreGesture {

constexpr float MIN_ZOOM_SCALE = 0.35f;
constexpr float MAX_ZOOM_SCALE = 1.5f;
constexpr float SCALE_SPEED = 0.001f;  // scale units per screen pixel
// A touch this many degrees from the canvas x axis, seen from the object's centre, means
// no rotation: the rotate handle sits there.
constexpr float ROTATE_OFFSET = 130.0f;

// The screen point on the line from the touch towards the object's centre at which the scale
// would reach MIN_ZOOM_SCALE. objectScreen: the object's screen position; absScaleX: |x scale|.
engine::Vec2 MinScalePosition(engine::Vec2 objectScreen, engine::Vec2 touch, float absScaleX);

// The scale for a touch while the handle is held, or nullopt when it would reach
// MAX_ZOOM_SCALE (the object keeps its last scale).
std::optional<float> ScaleFor(engine::Vec2 touch, engine::Vec2 minScalePosition);

// World rotation (degrees) that makes the rotate handle follow a touch.
float RotationFor(engine::Vec2 objectWorld, engine::Vec2 touchWorld);

// Local scale after a flip: x keeps its size and takes the new sign.
engine::Vec3 FlippedScale(engine::Vec3 scale, float newXFlip);

}  // namespace DecoreGesture
