/*
 * Turns a pointer position into a value and the value into anchor positions. A press or drag goes
 * through followPointer, which measures the pointer along the slider's own rect and hands a 0..1
 * share to setNormalizedValue; setValue then limits it, stores it, moves the fill and handle and
 * tells the listeners. Writing minValue, maxValue or direction redraws nothing by itself, so
 * updateVisuals has to be called afterwards.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/HandleRemap.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

Slider::Slider(const Slider& o)
    : Selectable(o), DragHandler(o), BeginDragHandler(o), minValue(o.minValue), maxValue(o.maxValue),
      wholeNumbers(o.wholeNumbers), direction(o.direction), fillRect(o.fillRect), handleRect(o.handleRect),
      persistentCalls(o.persistentCalls), value_(o.value_) {}

void Slider::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    Selectable::remapHandles(map);
    remapHandle(fillRect, map);
    remapHandle(handleRect, map);
    for (auto& c : persistentCalls) remapHandle(c.target, map);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float n, bool notify) { setValue(lerpf(minValue, maxValue, clamp01(n)), notify); }

void Slider::setValue(float v, bool notify) {
    // std::clamp needs its bounds in order, while minValue may be the larger one: a range of 10 to
    // 0 still limits to 0..10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // An unchanged value sends no event, but the fill and handle are placed again in case the
        // range or direction was edited.
        updateVisuals();
        return;
    }
    value_ = v;
    updateVisuals();
    if (!notify) return;
    // A persistent call may destroy this slider, so the handle is checked before the member event
    // is touched.
    Handle<Slider> self(this);
    invokeAll(persistentCalls, *gameObject(), v);
    if (self) onValueChanged.invoke(v);
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vec2 v, float x) { return axis == 0 ? Vec2{x, v.y} : Vec2{v.x, x}; };
    if (GameObject* f = fillRect.get()) {
        Transform& t = f->transform();
        Vec2 mn = t.anchorMin(), mx = t.anchorMax();
        if (reversed) {
            // The fill grows from the far end: at n = 0.25 it spans 0.75 to 1, and the handle sits
            // at 0.75.
            mn = setAxis(mn, 1 - n);
            mx = setAxis(mx, 1);
        } else {
            mn = setAxis(mn, 0);
            mx = setAxis(mx, n);
        }
        t.setAnchors(mn, mx);
    }
    if (GameObject* h = handleRect.get()) {
        Transform& t = h->transform();
        const float at = reversed ? 1 - n : n;
        t.setAnchors(setAxis(t.anchorMin(), at), setAxis(t.anchorMax(), at));
    }
}

void Slider::followPointer(Vec2 screenPx) {
    auto local = screenToLocal(*gameObject(), screenPx);
    if (!local) return;
    const Rect r = transform().localRect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // With r.x = -50 and r.w = 100, a pointer at local x 25 gives 0.75; a rect without size gives
    // 0 instead of dividing by zero.
    float n = vertical ? (r.h > 0 ? (local->y - r.y) / r.h : 0) : (r.w > 0 ? (local->x - r.x) / r.w : 0);
    n = clamp01(n);
    setNormalizedValue(reversed ? 1 - n : n);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) followPointer(e.position);
}

void Slider::onBeginDrag(PointerEventData& e) {
    if (isInteractable()) followPointer(e.position);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) followPointer(e.position);
}

}  // namespace engine
