/*
 * Converts the screen's safe area into anchor fractions of the root canvas's pixel rect, leaving
 * the transform untouched when the two don't overlap.
 */
#include "engine/render/SafeArea.h"

#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace engine {

void SafeArea::apply() {
    const Canvas* c = gameObject()->getComponentInParent<Canvas>();
    if (!c) return;
    const Rect px = c->rootCanvas()->pixelRect();
    const Rect safe = Rect::intersect(Screen::safeArea(), px);
    if (safe.w <= 0 || safe.h <= 0) return;
    // Canvas anchors are y-up; the safe area is y-down.
    Vec2 mn{(safe.x - px.x) / px.w, (px.y + px.h - (safe.y + safe.h)) / px.h};
    // On a 1080x1920 canvas at the origin, a safe area {0, 96, 1080, 1824} gives mn.y = 0 and mx.y
    // = 1824 / 1920 = 0.95.
    Vec2 mx{(safe.x + safe.w - px.x) / px.w, (px.y + px.h - safe.y) / px.h};
    if (!fitLeft) mn.x = 0;
    if (!fitBottom) mn.y = 0;
    if (!fitRight) mx.x = 1;
    if (!fitTop) mx.y = 1;
    Transform& t = transform();
    t.setRect(true);
    t.setAnchors(mn, mx);
    t.setAnchoredPosition({0, 0});
    t.setSizeDelta({0, 0});
}

}  // namespace engine
