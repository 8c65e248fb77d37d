/*
 * Relates canvas units to screen pixels. pixelRect gives the area covered, scaleFactor the pixels
 * per unit, and canvasSize divides one by the other. Nested canvases take area and scale from the
 * topmost canvas, so a tree shares one mapping. These values are worked out on each call, but the
 * root transform follows a changed screen or setting only when refresh runs again.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

void Canvas::setReferenceResolution(Vec2 r) {
    // At least 1 on each axis, because scaleFactor divides by both.
    reference_ = {std::max(1.0f, r.x), std::max(1.0f, r.y)};
}

void Canvas::setMatchWidthOrHeight(float m) {
    match_ = clamp01(m);
    // Choosing a weight also ends Auto mode, which would ignore it.
    matchMode_ = MatchMode::Weight;
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return !p || !p->getComponentInParent<Canvas>();
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    // Climbs to the very top instead of stopping at the first canvas, so the last one found wins.
    for (const GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent())
        if (const auto* up = p->getComponent<Canvas>()) c = up;
    return c;
}

Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->rootCanvas()); }

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->pixelRect();
    const float w = float(Screen::width());
    const float top = coversReservedStrips_ ? 0.0f : Screen::reservedTop();
    // The floor of one pixel keeps the height positive for the logarithm in scaleFactor, even if
    // the strips take the whole screen.
    const float h = std::max(1.0f, float(Screen::height()) - top - (coversReservedStrips_ ? 0.0f : Screen::reservedBottom()));
    if (renderMode_ == RenderMode::Overlay) return {0, top, w, h};
    const Rect c = cameraRect_;
    return {c.x * w, top + c.y * h, std::max(1.0f, c.w * w), std::max(1.0f, c.h * h)};
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1.0f;
    const Rect px = pixelRect();
    float m = match_;
    // 0 follows the width, 1 the height. With a 1000 x 2000 reference, a 1000 x 2500 screen is
    // taller in shape, so the width decides: scale 1, canvas 1000 x 2500.
    if (matchMode_ == MatchMode::Auto) m = (px.h / px.w > reference_.y / reference_.x) ? 0.0f : 1.0f;
    const float lw = std::log2(px.w / reference_.x), lh = std::log2(px.h / reference_.y);
    // Blending logarithms gives a geometric mean: ratios 1 and 4 at weight 0.5 give 2, not 2.5.
    return std::exp2(lerpf(lw, lh, m));
}

Vec2 Canvas::canvasSize() const {
    const Rect px = pixelRect();
    const float s = scaleFactor();
    return {px.w / s, px.h / s};
}

Affine2 Canvas::canvasToScreenMatrix() const {
    const Canvas* root = rootCanvas();
    const Rect px = root->pixelRect();
    const float s = root->scaleFactor();
    // Canvas y grows upwards and screen y downwards, hence -s and an origin at the bottom edge of
    // the area.
    const Affine2 toScreen{s, 0, 0, -s, px.x, px.y + px.h};
    return toScreen * root->transform().worldToLocal();
}

Vec2 Canvas::canvasToScreen(Vec2 p) const { return canvasToScreenMatrix().apply(p); }
Vec2 Canvas::screenToCanvas(Vec2 p) const { return canvasToScreenMatrix().inverse().apply(p); }

void Canvas::refresh() {
    // Only a root is resized; a nested canvas keeps its own rect.
    if (!gameObject() || !isRootCanvas()) return;
    Transform& t = transform();
    t.setRect(true);
    t.setAnchors({0, 0}, {0, 0});
    t.setPivot({0, 0});
    t.setAnchoredPosition({0, 0});
    t.setLocalRotation(0);
    t.setLocalScale(Vec3::one());
    t.setSizeDelta(canvasSize());
}

}  // namespace engine
