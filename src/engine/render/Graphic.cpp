/*
 * Holds the shared state and hit test of drawable components; colour changes, alpha included, go
 * through setColor, which marks the graphic dirty only when the value differs.
 */
#include "engine/render/Graphic.h"

#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectMask.h"

namespace engine {

void Graphic::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    setDirty();
}

void Graphic::setAlpha(float a) {
    Color c = color_;
    c.a = clamp01(a);
    setColor(c);
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr; }

Rect Graphic::rect() const { return transform().localRect(); }

bool Graphic::containsScreenPoint(Vec2 screenPx) const {
    const Canvas* c = canvas();
    if (!c) return false;
    const Vec2 world = c->screenToCanvas(screenPx);
    const Vec2 local = transform().inverseTransformPoint(world);
    // The rect is tested in local space, so rotation and scale count, while the masks take the
    // original screen point.
    return rect().contains(local) && RectMask::passes(*gameObject(), screenPx);
}

}  // namespace engine
