/*
 * Keeps two sets of handlers by event kind, the public persistentCalls and the listeners_ added in
 * code, and runs them when a pointer event arrives. EventSystem::handlerFor asks handlesEvent
 * first, so a kind without entries here passes on to a parent object. The pointer overrides lead
 * to fire, which runs the persistent calls before the listeners.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/GameObject.h"
#include "engine/ui/HandleRemap.h"

namespace engine {

ListenerToken EventTrigger::add(UiEventKind kind, std::function<void(PointerEventData&)> fn) {
    return listeners_[kind].addListener(std::move(fn));
}

bool EventTrigger::remove(UiEventKind kind, ListenerToken token) {
    auto it = listeners_.find(kind);
    return it != listeners_.end() && it->second.removeListener(token);
}

bool EventTrigger::handlesEvent(UiEventKind kind) const {
    // A kind whose list is empty counts as unhandled, so a leftover map entry does not swallow the
    // event.
    if (auto it = persistentCalls.find(kind); it != persistentCalls.end() && !it->second.empty()) return true;
    if (auto it = listeners_.find(kind); it != listeners_.end() && it->second.listenerCount() > 0) return true;
    return false;
}

void EventTrigger::fire(UiEventKind kind, PointerEventData& e) {
    // A persistent call may destroy this trigger; the handle then turns empty and listeners_ must
    // not be touched.
    Handle<EventTrigger> self(this);
    if (auto it = persistentCalls.find(kind); it != persistentCalls.end()) invokeAll(it->second, *gameObject());
    if (!self) return;
    if (auto it = listeners_.find(kind); it != listeners_.end()) it->second.invoke(e);
}

void EventTrigger::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    for (auto& [k, calls] : persistentCalls)
        for (auto& c : calls) remapHandle(c.target, map);
}

const char* EventTrigger::kindName(UiEventKind kind) {
    switch (kind) {
        case UiEventKind::PointerDown: return "PointerDown";
        case UiEventKind::PointerUp: return "PointerUp";
        case UiEventKind::PointerClick: return "PointerClick";
        case UiEventKind::BeginDrag: return "BeginDrag";
        case UiEventKind::Drag: return "Drag";
        case UiEventKind::EndDrag: return "EndDrag";
        case UiEventKind::Scroll: return "Scroll";
        case UiEventKind::Select: return "Select";
    }
    return "";
}

}  // namespace engine
