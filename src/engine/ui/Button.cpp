/*
 * Turns an accepted tap into a sound and handler calls, and passes id remapping on to the targets
 * of the layout-bound calls.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/HandleRemap.h"

namespace engine {

bool Button::hasHandler(std::string_view handler) const {
    for (auto& c : persistentCalls)
        if (c.handler == handler) return true;
    return false;
}

void Button::press() {
    if (!isInteractable()) return;
    playClickSound(engine(), clickSound);
    // A layout call may destroy this button, so the handle is tested before onClick is touched.
    Handle<Button> self(this);
    invokeAll(persistentCalls, *gameObject());
    if (self) onClick.invoke();
}

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    Selectable::remapHandles(map);
    for (auto& c : persistentCalls) remapHandle(c.target, map);
}

}  // namespace engine
