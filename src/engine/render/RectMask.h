// RectMask: clips the drawing of everything below it (not itself) to its own rect. The clip is
// the axis-aligned screen bounds of the rect, intersected with any mask above. Scroll views use it.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class RectMask : public Component {
    PD_COMPONENT(RectMask)
public:
    RectMask() = default;

    // Clip rectangle in screen pixels (y-down) of this mask alone.
    Rect screenRect() const;
    // False when an enabled RectMask above obj (not obj itself) hides the screen point.
    static bool passes(const GameObject& obj, Vec2 screenPx);
};

}  // namespace engine
