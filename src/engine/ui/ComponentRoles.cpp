/*
 * Answers role questions with a bit mask that is worked out by dynamic_cast on the first lookup
 * and read back from the component afterwards. An object's mask is the union over its components,
 * so callers can rule out an object with one test before they search it.
 */
#include "engine/ui/ComponentRoles.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectMask.h"

namespace engine::roles {

namespace {
// One component can hold several bits: a layout group gets 2 for its own role and 8 as a
// controller.
uint16_t classify(const Component& c) {
    uint16_t r = 0;
    if (dynamic_cast<const LayoutElement*>(&c)) r |= kLayoutElement;
    if (dynamic_cast<const LayoutGroup*>(&c)) r |= kLayoutGroup | kLayoutController;
    if (dynamic_cast<const ContentSizeFitter*>(&c)) r |= kSizeFitter | kLayoutController;
    if (dynamic_cast<const LayoutController*>(&c)) r |= kLayoutController;
    if (dynamic_cast<const Graphic*>(&c)) r |= kGraphic;
    if (dynamic_cast<const Canvas*>(&c)) r |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) r |= kCanvasGroup;
    if (dynamic_cast<const RectMask*>(&c)) r |= kRectMask;
    return r;
}
}  // namespace

uint16_t of(const Component& c) {
    // Kept on the component itself: thousands of lookups a frame in long lists.
    const uint16_t known = c.cachedRoles();
    if (known != Component::kRolesUnknown) return known;
    const uint16_t r = classify(c);
    c.setCachedRoles(r);
    return r;
}

void forget(const Component& c) { c.setCachedRoles(Component::kRolesUnknown); }

// Disabled components count too, so callers must test the enabled state themselves.
uint16_t onObject(const GameObject& obj) {
    uint16_t r = 0;
    for (auto& c : obj.components()) r |= of(*c);
    return r;
}

}  // namespace engine::roles
