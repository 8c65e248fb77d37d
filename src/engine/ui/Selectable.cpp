/*
 * Keeps one state for a pressable widget and shows it by tinting a graphic. Pointer events and
 * setInteractable change the flags, computeState turns them into normal, pressed or disabled, and
 * refreshState stores the result and hands it to applyTint. update compares the stored state with
 * a fresh one, so a CanvasGroup changed higher up is noticed without a call from it.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/HandleRemap.h"

namespace engine {

Selectable::Selectable(const Selectable& o)
    : Component(o),
      PointerDownHandler(o),
      PointerUpHandler(o),
      targetGraphic(o.targetGraphic),
      transition(o.transition),
      colors(o.colors),
      interactable_(o.interactable_) {}

void Selectable::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    remapHandle(targetGraphic, map);
}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A press still held is forgotten, so switching back on shows Normal and not Pressed.
    if (!on) pressed_ = false;
    refreshState();
}

namespace {
// CanvasGroup::isInteractable, cheap enough for every button every frame.
bool groupsAllow(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent()) {
        if (!(roles::onObject(*o) & roles::kCanvasGroup)) continue;
        for (auto& c : o->components()) {
            if (!(roles::of(*c) & roles::kCanvasGroup) || !c->enabled()) continue;
            auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!g->interactable()) return false;
            // Groups are read from the nearest upwards; one that ignores its parents ends the
            // walk, so a blocking group above it no longer counts.
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}
}  // namespace

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && groupsAllow(*gameObject());
}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = gameObject()->getComponent<Graphic>();
}

void Selectable::onEnable() {
    pressed_ = false;
    refreshState();
}

void Selectable::onDisable() {
    pressed_ = false;
    // Only the graphic changes here: state_ keeps its old value until onEnable works it out again.
    applyTint(SelectionState::Normal);
}

void Selectable::update() {
    if (computeState() != state_) refreshState();
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
    refreshState();
}

SelectionState Selectable::computeState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::refreshState() {
    state_ = computeState();
    applyTint(state_);
}

void Selectable::applyTint(SelectionState s) {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    // Someone else set the colour since our last tint: that is the new base.
    if (!tinted_ || !(g->color() == lastApplied_)) baseColor_ = g->color();
    const Color tint = s == SelectionState::Pressed ? colors.pressed
                       : s == SelectionState::Disabled ? colors.disabled : colors.normal;
    // The tint multiplies the saved base and not the last result, so it does not pile up: with the
    // default colours a base red of 0.5 shows 0.39 while pressed and 0.5 again afterwards.
    lastApplied_ = baseColor_ * tint;
    tinted_ = true;
    g->setColor(lastApplied_);
}

}  // namespace engine
