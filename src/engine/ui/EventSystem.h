// EventSystem: turns the engine's InputQueue into UI events (FramePhase::Input).
// Raycast order is drawing order reversed: canvas layers by sortingOrder (highest first; equal
// orders: later first), inside a canvas the last sibling first and children above their parent.
// A graphic is hit when it is active and enabled, raycastTarget is on, the point is inside its
// rect (tested in its local space, so rotation and scale count) and inside every RectMask above
// it, no CanvasGroup above blocks raycasts and its canvas receives taps.
// Dispatch: PointerDown / PointerUp / PointerClick / drag / scroll go to the nearest handler up
// from the hit object. A drag starts once the pointer moved dragThreshold screen pixels from
// the press; a click needs the release over the same click handler and no drag.
// Add it with engine.addSystem<EventSystem>(engine); the mouse is pointer 0.
#pragma once

#include <map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;

struct RaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // root canvas of the hit
    explicit operator bool() const { return object != nullptr; }
};

class EventSystem : public EngineSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    void onPhase(FramePhase phase) override;
    void onComponentDestroyed(Component& c) override;
    // Handles one event now (the Input phase does this for every queued event).
    void processEvent(const InputEvent& e);

    // Topmost raycast target under a screen point (pixels, y-down), or an empty hit.
    RaycastHit raycast(Vec2 screenPx) const;
    // Every target under the point, topmost first.
    std::vector<RaycastHit> raycastAll(Vec2 screenPx) const;

    // Keyboard focus (a text field while editing). nullptr when none.
    GameObject* currentSelected() const { return selected_.get(); }
    void setSelected(GameObject* obj);

    float dragThreshold = 10;  // screen px

    // --- pointer state for gesture code (the primary pointer is 0) ------------------------
    bool isPointerDown(int pointerId = 0) const;
    Vec2 pointerPosition(int pointerId = 0) const;
    // During this frame's Input phase the pointer went down / up (cleared at the next one).
    bool pointerWentDownThisFrame(int pointerId = 0) const;
    bool pointerWentUpThisFrame(int pointerId = 0) const;
    // The event being dispatched right now (nullptr outside dispatch): layout-bound handlers
    // without arguments read the touch from here.
    const PointerEventData* currentEvent() const { return current_; }
    // True while any pointer drags something.
    bool isDragging() const;

    // The nearest object from obj upwards with an enabled component implementing I (and, when
    // it has an EventFilter, accepting kind), or nullptr.
    template <class I>
    static GameObject* handlerFor(GameObject* obj, UiEventKind kind);

private:
    struct Pointer {
        bool down = false;
        Vec2 position;
        PointerEventData data;
        Handle<GameObject> clickTarget;
        bool wentDown = false, wentUp = false;
    };
    std::vector<RaycastHit> raycastImpl(Vec2 screenPx, bool firstOnly) const;
    void pointerDown(const InputEvent& e);
    void pointerMove(const InputEvent& e);
    void pointerUp(const InputEvent& e);
    void wheel(const InputEvent& e);
    void keyEvent(const InputEvent& e);
    void fillCanvasPosition(PointerEventData& d, GameObject* target) const;
    template <class I, class F>
    void send(GameObject* target, PointerEventData& d, F&& call);

    Engine& engine_;
    std::map<int, Pointer> pointers_;
    Handle<GameObject> selected_;
    const PointerEventData* current_ = nullptr;
};

// --- template definitions -----------------------------------------------------------------

template <class I>
GameObject* EventSystem::handlerFor(GameObject* obj, UiEventKind kind) {
    for (GameObject* o = obj; o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (!dynamic_cast<I*>(c.get())) continue;
            if (auto* f = dynamic_cast<EventFilter*>(c.get()); f && !f->handlesEvent(kind)) continue;
            return o;
        }
    }
    return nullptr;
}

}  // namespace engine
