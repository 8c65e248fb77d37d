/*
 * Converts points and rectangles between screen pixels, canvas space and an object's local space,
 * going through the root canvas where screen pixels are involved.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Canvas.h"

namespace engine {

std::optional<Vec2> screenToLocal(const GameObject& obj, Vec2 screenPx) {
    const Canvas* c = obj.getComponentInParent<Canvas>();
    if (!c) return std::nullopt;
    const Canvas* root = c->rootCanvas();
    // A nested canvas hands over to its root; c itself serves when rootCanvas gives null.
    const Vec2 world = (root ? root : c)->screenToCanvas(screenPx);
    return obj.transform().inverseTransformPoint(world);
}

std::optional<Vec2> worldToScreen(const GameObject& obj, Vec2 world) {
    const Canvas* c = obj.getComponentInParent<Canvas>();
    if (!c) return std::nullopt;
    const Canvas* root = c->rootCanvas();
    return (root ? root : c)->canvasToScreen(world);
}

// Turned rects still give an upright box, because all four corners are mapped before the extremes
// are taken. No canvas is needed.
Rect rectIn(const GameObject& obj, const GameObject& space) {
    Vec2 corners[4];
    obj.transform().worldCorners(corners);
    const Affine2 toSpace = space.transform().worldToLocal();
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vec2 c : corners) {
        const Vec2 p = toSpace.apply(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

}  // namespace engine
