/*
 * Gives a mask's bounds in screen pixels and tests a point against the enabled masks above an
 * object.
 */
#include "engine/render/RectMask.h"

#include "engine/GameObject.h"
#include "engine/render/Canvas.h"

namespace engine {

Rect RectMask::screenRect() const {
    const Canvas* c = gameObject()->getComponentInParent<Canvas>();
    if (!c) return {};
    Vec2 w[4];
    transform().worldCorners(w);
    const Affine2 m = c->canvasToScreenMatrix();
    Vec2 p = m.apply(w[0]);
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    // Rotation or a flip can make any corner the extreme one, so all four are compared; a rotated
    // mask gets a box larger than itself.
    for (int i = 1; i < 4; ++i) {
        p = m.apply(w[i]);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectMask::passes(const GameObject& obj, Vec2 screenPx) {
    for (const GameObject* o = obj.parent(); o; o = o->parent()) {
        const auto* m = o->getComponent<RectMask>();
        if (m && m->enabled() && !m->screenRect().contains(screenPx)) return false;
    }
    return true;
}

}  // namespace engine
