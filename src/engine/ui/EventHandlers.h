// Pointer and keyboard handler interfaces. A component implements the ones it reacts to; the
// event system sends each event to the nearest object, from the hit object up through its
// parents, that has an enabled component implementing the interface.
#pragma once

#include <string>

#include "engine/InputEvent.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class UiEventKind { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll, Select };

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEventData& e) = 0;
};
// Takes the keyboard focus (EventSystem::currentSelected) when pressed; loses it when another
// object is pressed or setSelected() moves it.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
    virtual void onDeselect() = 0;
};
// Keyboard and IME events while selected.
struct TextInputHandler {
    virtual ~TextInputHandler() = default;
    virtual void onTextInput(const std::string& utf8) = 0;
    virtual void onTextEditing(const std::string& composition) = 0;
    virtual void onKeyDown(Key key) = 0;
};
// Optional: a component implementing many interfaces (EventTrigger) says which it really wants,
// so that it does not swallow, say, drags meant for a scroll view above it.
struct EventFilter {
    virtual ~EventFilter() = default;
    virtual bool handlesEvent(UiEventKind kind) const = 0;
};

}  // namespace engine
