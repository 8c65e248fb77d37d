// EventTrigger: binds pointer events of its object to handlers without a widget: a placed
// sticker's drag area calls "DecoreObject.OnDragged" on Drag, its scale handle
// "DecoreObject.OnScale"... It only takes the events it has entries for, so a trigger with only
// a click entry inside a scroll view leaves the drags to the scroll view. Handlers read the touch
// from EventSystem::currentEvent().
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Component,
                     public EventFilter,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
    PD_COMPONENT(EventTrigger)
public:
    EventTrigger() = default;

    std::map<UiEventKind, std::vector<PersistentCall>> persistentCalls;
    ListenerToken add(UiEventKind kind, std::function<void(PointerEventData&)> fn);
    bool remove(UiEventKind kind, ListenerToken token);

    bool handlesEvent(UiEventKind kind) const override;
    void onPointerDown(PointerEventData& e) override { fire(UiEventKind::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { fire(UiEventKind::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { fire(UiEventKind::PointerClick, e); }
    void onBeginDrag(PointerEventData& e) override { fire(UiEventKind::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { fire(UiEventKind::Drag, e); }
    void onEndDrag(PointerEventData& e) override { fire(UiEventKind::EndDrag, e); }
    void onScroll(PointerEventData& e) override { fire(UiEventKind::Scroll, e); }
    void remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) override;

    // "PointerDown", "Drag"... (layout keys); nullopt-like Select for unknown names.
    static const char* kindName(UiEventKind kind);

protected:
    EventTrigger(const EventTrigger& o)
        : Component(o), EventFilter(o), PointerDownHandler(o), PointerUpHandler(o), PointerClickHandler(o),
          BeginDragHandler(o), DragHandler(o), EndDragHandler(o), ScrollHandler(o), persistentCalls(o.persistentCalls) {}

private:
    void fire(UiEventKind kind, PointerEventData& e);
    std::map<UiEventKind, UiEvent<PointerEventData&>> listeners_;
};

}  // namespace engine
