// PointerEventData: what a pointer handler receives. Screen positions are pixels, y-down (as the
// platform reports them); canvasPosition is the same point in the target's root canvas units
// (y-up). delta is the movement since the previous event of this pointer, in screen pixels.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Canvas;
class EventSystem;
class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;        // screen px
    Vec2 canvasPosition;  // root canvas units of the object receiving the event
    Vec2 delta;           // screen px since the previous event of this pointer
    Vec2 pressPosition;   // screen px where the pointer went down
    Vec2 scrollDelta;     // wheel lines (Scroll only)
    bool dragging = false;
    Handle<GameObject> pointerPress;  // the object that took PointerDown
    Handle<GameObject> pointerDrag;   // the object receiving drag events
    Handle<GameObject> hit;           // topmost object under the pointer at press, release, scroll
    EventSystem* eventSystem = nullptr;

    // The point in another canvas's units (a drag handler placing things on its own canvas).
    Vec2 positionOn(const Canvas& canvas) const;
};

}  // namespace engine
