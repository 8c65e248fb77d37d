// Screen <-> rect-local conversions for widgets that follow the pointer (slider, scroll view,
// drag gestures). Screen points are pixels, y-down; local points are in the object's own space.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {

class GameObject;

// The screen point in obj's local space (through its canvas), or nullopt when not on a canvas.
std::optional<Vec2> screenToLocal(const GameObject& obj, Vec2 screenPx);
// A world (canvas-space) point of obj's canvas to screen pixels.
std::optional<Vec2> worldToScreen(const GameObject& obj, Vec2 world);
// The corners of `obj`'s rect in `space`'s local space as a bounding box.
Rect rectIn(const GameObject& obj, const GameObject& space);

}  // namespace engine
