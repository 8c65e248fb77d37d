/*
 * Flips a checkmark on click and lets a group keep at most one member on. setIsOn stores the new
 * state first, then the group switches the other members off, and last the toggle's own listeners
 * are told. The group holds handles to its members, added by awake or setGroup and removed by
 * onDestroy or a change of group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ClickSound.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/ui/HandleRemap.h"

namespace engine {

// group_ is copied, but the group's list is not touched here; the copy joins it in its own awake.
Toggle::Toggle(const Toggle& o)
    : Selectable(o), PointerClickHandler(o), graphic(o.graphic), persistentCalls(o.persistentCalls),
      clickSound(o.clickSound), isOn_(o.isOn_), group_(o.group_) {}

void Toggle::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    Selectable::remapHandles(map);
    remapHandle(graphic, map);
    remapHandle(group_, map);
    for (auto& c : persistentCalls) remapHandle(c.target, map);
}

void Toggle::awake() {
    Selectable::awake();
    if (group_) group_->registerToggle(this);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showCheckmark();
}

void Toggle::onDestroy() {
    if (group_) group_->unregisterToggle(this);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (group_) group_->unregisterToggle(this);
    group_ = g;
    if (g) {
        g->registerToggle(this);
        // A toggle that joins while on takes over: the other members go off, with events.
        if (isOn_) g->notifyToggleOn(this, true);
    }
}

void Toggle::showCheckmark() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        showCheckmark();  // the checkmark may have been attached since
        return;
    }
    // The last one on in a group that needs one stays on.
    if (!on && group_ && !group_->allowSwitchOff && group_->isActiveAndEnabled()) {
        const auto active = group_->activeToggles();
        // Leaves with nothing changed and no event; with two on, either may still go off.
        if (active.size() == 1 && active.front() == this) return;
    }
    isOn_ = on;
    showCheckmark();
    // Switching the others off can run handlers that destroy this toggle, hence the check after
    // the group call and again after the persistent calls.
    Handle<Toggle> self(this);
    if (on && group_) group_->notifyToggleOn(this, notify);
    if (!self) return;
    if (notify) {
        invokeAll(persistentCalls, *gameObject(), on);
        if (self) onValueChanged.invoke(on);
    }
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    playClickSound(engine(), clickSound);
    setIsOn(!isOn_);
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (h && h->isOn()) out.push_back(h.get());
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, as the last toggle on would otherwise refuse to go off; the old setting
    // comes back afterwards.
    allowSwitchOff = true;
    // Loops over a copy, since a handler may register or unregister toggles and change toggles_
    // meanwhile.
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (h) h->setIsOn(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::registerToggle(Toggle* t) {
    for (auto& h : toggles_)
        if (h.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    // Also drops handles whose toggle is gone.
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::notifyToggleOn(Toggle* on, bool notify) {
    const bool old = allowSwitchOff;
    allowSwitchOff = true;  // turning the others off must not be refused
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (h && h.get() != on) h->setIsOn(false, notify);
    allowSwitchOff = old;
}

}  // namespace engine
