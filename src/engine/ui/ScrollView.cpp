/*
 * Moves a content object inside a view rectangle by dragging, wheel, inertia and spring-back. Drag
 * and wheel events set the content position directly; lateUpdate moves it when no drag runs, and
 * during a drag measures the velocity used after release. Edge handling rests on calculateOffset,
 * which tells how far the content must shift to cover the view again. lateUpdate is also the place
 * where onValueChanged fires, after the frame's movement.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/HandleRemap.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

namespace {
// Turns the distance pulled past an edge into the smaller distance shown, which approaches
// viewSize but does not reach it. With a view of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400,
// about 48. The sign follows overStretching.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Spring towards target (critically damped, like a smooth follow); velocity is updated.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower bound keeps omega finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step went past the target from either side; landing on it and dropping the
    // velocity prevents oscillation.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

// Drag state, velocity_ and onValueChanged are left out, so a copy does not inherit a running
// motion or the source's listeners.
ScrollView::ScrollView(const ScrollView& o)
    : Component(o), PointerDownHandler(o), BeginDragHandler(o), DragHandler(o), EndDragHandler(o), ScrollHandler(o),
      content(o.content), viewport(o.viewport), horizontal(o.horizontal), vertical(o.vertical),
      movementType(o.movementType), elasticity(o.elasticity), inertia(o.inertia),
      decelerationRate(o.decelerationRate), scrollSensitivity(o.scrollSensitivity) {}

void ScrollView::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    remapHandle(content, map);
    remapHandle(viewport, map);
}

GameObject* ScrollView::viewObject() const { return viewport ? viewport.get() : gameObject(); }

Rect ScrollView::viewBounds() const {
    GameObject* v = viewObject();
    return v->transform().localRect();
}

// The result is in the view object's local space, the same space as viewBounds, so the two can be
// compared directly.
Rect ScrollView::contentBounds() const {
    GameObject* c = content.get();
    if (!c) return viewBounds();
    Rect b = rectIn(*c, *viewObject());
    // Content smaller than the view is treated as view-sized around its pivot.
    const Rect v = viewBounds();
    // The missing size is split by the pivot: content 100 wide in a view of 300 lacks 200, and
    // with pivot.x 0.5 its left edge moves 100 to the left.
    const Vec2 pivot = c->transform().pivot();
    if (b.w < v.w) {
        const float d = v.w - b.w;
        b.x -= d * pivot.x;
        b.w = v.w;
    }
    if (b.h < v.h) {
        const float d = v.h - b.h;
        b.y -= d * pivot.y;
        b.h = v.h;
    }
    return b;
}

// Gives the correction needed after the content has moved by delta. With a view from 0 to 400 and
// content from 0 to 1000, delta 50 opens a gap at the left and returns -50, while delta -700 puts
// the right edge at 300 and returns 100. As contentBounds is at least view-sized, a gap opens on
// one side of an axis at a time. The 0.001 margin ignores rounding noise.
Vec2 ScrollView::calculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect c = contentBounds(), v = viewBounds();
    if (horizontal) {
        const float mn = c.x + delta.x, mx = c.x + c.w + delta.x;
        const float minOffset = v.x - mn, maxOffset = (v.x + v.w) - mx;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        const float mn = c.y + delta.y, mx = c.y + c.h + delta.y;
        const float maxOffset = (v.y + v.h) - mx, minOffset = v.y - mn;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollView::setContentAnchoredPosition(Vec2 p) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2 cur = c->transform().anchoredPosition();
    // A locked axis keeps its present value, so callers may pass a full 2D position.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->transform().setAnchoredPosition(p);
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect c = contentBounds(), v = viewBounds();
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        // Without hidden content the division would be by zero or nearly so, hence a plain 0 or 1.
        // Otherwise content of 1000 starting 150 before a view of 400 gives 150 / 600 = 0.25;
        // overstretched content gives values outside 0 to 1.
        if (cSize <= vSize + 0.001f) return vMin > cMin ? 1.0f : 0.0f;
        return (vMin - cMin) / (cSize - vSize);
    };
    return {axis(c.x, c.w, v.x, v.w), axis(c.y, c.h, v.y, v.h)};
}

void ScrollView::setNormalizedPosition(Vec2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
}

void ScrollView::setHorizontalNormalizedPosition(float x) {
    GameObject* c = content.get();
    if (!c) return;
    const Rect cb = contentBounds(), v = viewBounds();
    const float hidden = cb.w - v.w;
    // Inverse of normalizedPosition: x 0.25 with 600 hidden puts the content's left edge 150
    // before the view's. x is not limited to 0..1, and the write below bypasses the axis lock of
    // setContentAnchoredPosition.
    const float wantedMin = v.x - x * hidden;
    Vec2 ap = c->transform().anchoredPosition();
    ap.x += wantedMin - cb.x;
    c->transform().setAnchoredPosition(ap);
    velocity_.x = 0;
}

void ScrollView::setVerticalNormalizedPosition(float y) {
    GameObject* c = content.get();
    if (!c) return;
    const Rect cb = contentBounds(), v = viewBounds();
    const float hidden = cb.h - v.h;
    // Since y points up, 0 aligns the bottom edges and 1 the top edges.
    const float wantedMin = v.y - y * hidden;
    Vec2 ap = c->transform().anchoredPosition();
    ap.y += wantedMin - cb.y;
    c->transform().setAnchoredPosition(ap);
    // Leftover velocity would carry the content away from the position just set.
    velocity_.y = 0;
}

void ScrollView::onPointerDown(PointerEventData&) { velocity_ = {}; }

void ScrollView::onBeginDrag(PointerEventData& e) {
    if (!content) return;
    auto local = screenToLocal(*viewObject(), e.position);
    // If the point cannot be converted, dragging_ stays false and onDrag ignores the gesture.
    if (!local) return;
    pointerStartLocal_ = *local;
    contentStartPosition_ = content->transform().anchoredPosition();
    prevPosition_ = contentStartPosition_;
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::onDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    auto local = screenToLocal(*viewObject(), e.position);
    if (!local) return;
    // Measured from the drag's start rather than added up per event, so errors do not accumulate
    // and the content returns with the pointer.
    Vec2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    const Vec2 offset = calculateOffset(position - content->transform().anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect v = viewBounds();
        // offset has already put the content back on the edge; this lets out the damped part. 100
        // too far right in a view of 400 gives offset -100, and subtracting about -48 leaves it 48
        // past the edge.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, v.w);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, v.h);
    }
    setContentAnchoredPosition(position);
}

void ScrollView::onEndDrag(PointerEventData&) {
    dragging_ = false;
    afterRelease();
}

void ScrollView::onScroll(PointerEventData& e) {
    if (!content) return;
    Vec2 delta = e.scrollDelta;
    // A view that scrolls on one axis also accepts the wheel's other axis when its own is 0.
    if (vertical && !horizontal) delta = {0, delta.y != 0 ? delta.y : delta.x};
    if (horizontal && !vertical) delta = {delta.x != 0 ? delta.x : delta.y, 0};
    // Wheel away from the user moves the content down the list (up the screen).
    Vec2 position = content->transform().anchoredPosition() + Vec2{-delta.x, -delta.y} * scrollSensitivity;
    // Only Clamped stops at the edge here; Elastic may pass it and is pulled back by lateUpdate.
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content->transform().anchoredPosition());
    setContentAnchoredPosition(position);
    velocity_ = {};
}

void ScrollView::lateUpdate() {
    GameObject* c = content.get();
    if (!c) return;
    const float dt = engine().time().unscaledDeltaTime();
    if (!dragging_ && dt > 0 && !controlsMotion()) {
        const Vec2 offset = calculateOffset({});
        Vec2 position = c->transform().anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? position.x : position.y;
            float& vel = axis == 0 ? velocity_.x : velocity_.y;
            const float off = axis == 0 ? offset.x : offset.y;
            // Out-of-bounds content springs to the edge, pos + off, and this takes precedence over
            // inertia on that axis. Speeds below 1 unit per second are cut to 0 so the motion
            // ends.
            if (movementType == MovementType::Elastic && off != 0) {
                pos = smoothDamp(pos, pos + off, vel, elasticity, dt);
                if (std::fabs(vel) < 1) vel = 0;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, independent of
                // frame rate: at 0.5, 1000 becomes 500.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                pos += vel * dt;
            } else {
                vel = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vec2 clampOff = calculateOffset(position - c->transform().anchoredPosition());
            position += clampOff;
            // Stops the glide on the axis that hit an edge and leaves the other running.
            if (clampOff.x != 0) velocity_.x = 0;
            if (clampOff.y != 0) velocity_.y = 0;
        }
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vec2 now = c->transform().anchoredPosition();
        const Vec2 newVelocity = (now - prevPosition_) / dt;
        // Blends in the newest speed by dt * 10, 0.2 for a 0.02 s frame and fully from 0.1 s on.
        // One jerky frame thus counts little, and holding still before release lets the speed
        // fade.
        velocity_ = Vec2::lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    // Stored after the movement above, so the next frame's difference covers just what happened
    // since.
    prevPosition_ = c->transform().anchoredPosition();
    const Vec2 n = normalizedPosition();
    if (!(n == lastNormalized_)) {
        // Stored before the call, so the same position is not reported again next frame.
        lastNormalized_ = n;
        onValueChanged.invoke(n);
    }
}

}  // namespace engine
